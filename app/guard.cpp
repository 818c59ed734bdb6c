/*
 * Runs a handler and turns the model's two exception types into a critical message followed by the
 * program's end. Exceptions of other types pass through to the caller.
 */
#include "app/guard.h"

#include "app/app_context.h"
#include "app/message_boxes.h"
#include "app/program_end.h"

namespace talvek {

void stopProgram(AppContext& ctx, const char* title, const char* text) {
    // The message comes first, because endProgram need not return.
    ctx.boxes.critical(QString::fromUtf8(title), QString::fromUtf8(text));
    ctx.end.endProgram();
}

void runGuarded(AppContext& ctx, const std::function<void()>& handler) {
    try {
        handler();
    } catch (const ModelRangeStop& stop) {
        stopProgram(ctx, stop.title.c_str(), stop.text.c_str());
    } catch (const ComputationFailure& failure) {
        const std::string text = std::string("Erro de execução: ") + failure.what();
        stopProgram(ctx, "Talvek", text.c_str());
    }
}

} // namespace talvek
