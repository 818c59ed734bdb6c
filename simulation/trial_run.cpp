#include "simulation/trial_run.h"

#include "model/message_texts.h"
#include "shell/app_context.h"
#include "shell/message_boxes.h"

namespace talvek {

bool computesSoundly(const std::function<void()>& trial) {
    try {
        trial();
    } catch (const ComputationFailure&) {
        return false;
    } catch (const ModelRangeStop&) {}
    return true;
}

void refuseStep(AppContext& ctx, const QString& text) { ctx.boxes.critical(kInvalidData, text); }

}  // namespace talvek
