/*
 * Ties the windows and shell services into one shared context and opens the start window through
 * runGuarded.
 */
#include "app/application.h"

#include "app/start_window.h"
#include "shell/guard.h"
#include "shell/report_folder.h"

namespace talvek {

Application::Application() : ctx_{state_, forms_, boxes_, end_, printer_, dialogs_, links_, links_, programFolder()} {
    // Closes the circle: ctx_ refers to forms_, and forms_ needs ctx_.
    forms_.setContext(&ctx_);
}

void Application::start() {
    runGuarded(ctx_, [this] { forms_.showWithoutOwner<Entrada>(); });
}

}  // namespace talvek
