// One run of Talvek with every shell service replaced by a double and a temporary program folder.
#pragma once

#include "shell/app_context.h"
#include "shell/doubles.h"
#include "shell/forms.h"

#include <QTemporaryDir>

#include <type_traits>

namespace talvek::testing {

/// A run whose layer above the simulation windows is `Above`: the app's links, which reach its
/// windows through the window collection, or a double that loads none.
template <class Above> struct Session {
    Session() { forms.setContext(&ctx); }
    ~Session() { forms.closeAllExcept(nullptr); }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    QTemporaryDir dir;
    SharedState state;
    Forms forms;
    RecordingMessageBoxes boxes;
    RecordingProgramEnd end;
    RecordingPrinter printer;
    ScriptedFileDialogs dialogs;
    Above links = aboveOf(forms);
    AppContext ctx{state, forms, boxes, end, printer, dialogs, links, links, dir.path()};

private:
    static Above aboveOf(Forms& forms) {
        if constexpr (std::is_constructible_v<Above, Forms&>) return Above(forms);
        else return Above();
    }
};

/// A run of the shell alone: no window above the simulation is ever loaded.
using ShellSession = Session<NoWindowsAbove>;

}  // namespace talvek::testing
