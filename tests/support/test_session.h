// One run of Talvek with every shell service replaced by a double and a temporary program folder.
#pragma once

#include "app/window_links.h"
#include "shell/app_context.h"
#include "shell/doubles.h"
#include "shell/forms.h"

#include <QTemporaryDir>

namespace talvek::testing {

struct TestSession {
    TestSession() : ctx{state, forms, boxes, end, printer, dialogs, links, links, dir.path()} {
        forms.setContext(&ctx);
    }
    ~TestSession() { forms.closeAllExcept(nullptr); }
    TestSession(const TestSession&) = delete;
    TestSession& operator=(const TestSession&) = delete;

    QTemporaryDir dir;
    SharedState state;
    Forms forms;
    RecordingMessageBoxes boxes;
    RecordingProgramEnd end;
    RecordingPrinter printer;
    ScriptedFileDialogs dialogs;
    WindowLinks links{forms};
    AppContext ctx;
};

}  // namespace talvek::testing
