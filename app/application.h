// One run of Talvek: the shared state, the windows and the real shell services.
#pragma once

#include "app/window_links.h"
#include "shell/app_context.h"
#include "shell/forms.h"
#include "shell/program_end.h"
#include "shell/qt_message_boxes.h"
#include "shell/qt_printing.h"

namespace talvek {

class Application {
public:
    Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    /// Loads and shows the start window, which runs the start-up of a simulation.
    void start();

private:
    SharedState state_;
    Forms forms_;
    QtMessageBoxes boxes_;
    QtProgramEnd end_;
    QtPrinterService printer_;
    QtFileDialogs dialogs_;
    WindowLinks links_{forms_};
    AppContext ctx_;
};

}  // namespace talvek
