/*
 * Runs a handler and turns what it throws into a critical box followed by the end of the program;
 * the exit status tells a model-range stop from other failures.
 */
#include "shell/guard.h"

#include "shell/app_context.h"
#include "shell/message_boxes.h"
#include "shell/message_titles.h"
#include "shell/program_end.h"
#include "shell/run_time_error.h"

namespace talvek {

void stopProgram(AppContext& ctx, const char* title, const char* text) {
    // The box comes first because in production endProgram does not return.
    ctx.boxes.critical(QString::fromUtf8(title), QString::fromUtf8(text));
    ctx.endProgram();
}

void runGuarded(AppContext& ctx, const std::function<void()>& handler) {
    try {
        handler();
    } catch (const ModelRangeStop& stop) {
        stopProgram(ctx, stop.title.c_str(), stop.text.c_str());
    } catch (const std::exception& failure) {
        // Every other failure, the computation's or the library's, is a run-time error.
        ctx.boxes.critical(QString::fromUtf8(kApplicationTitle), runTimeErrorText(failure));
        // An exception thrown from inside a catch clause is not caught by its neighbours, so a
        // throwing test double reaches the test.
        ctx.endProgram(ExitStatus::RunTimeError);
    }
}

}  // namespace talvek
