#include "app/window_links.h"

#include "app/end_window.h"
#include "app/options_dialog.h"

namespace talvek {

// A dialog not loaded is loaded afresh, hidden, with its design texts.
QString WindowLinks::typedYear() { return forms_.get<Form1>()->txtAno->text(); }

QString WindowLinks::typedStumpHeight() { return forms_.get<Form1>()->txtAltcorte->text(); }

void WindowLinks::showEndWindowWithOwner() { forms_.showWithOwner<Terminar>(); }

void WindowLinks::showEndWindowWithoutOwner() { forms_.showWithoutOwner<Terminar>(); }

}  // namespace talvek
