/*
 * Holds the leave question and the figure test used by the stand entries.
 */
#include "app/entry_questions.h"

#include "shell/app_context.h"
#include "shell/message_boxes.h"
#include "shell/message_titles.h"
#include "shell/regional.h"

namespace talvek {

bool askToLeave(AppContext& ctx, const QString& question) {
    const QString title = QString::fromUtf8(kTitleMissingData);
    if (ctx.boxes.question(title, question)) return true;
    ctx.boxes.question(title, QStringLiteral("Para continuar necessita de preencher todos os requesitos."));
    return false;
}

// The order matters: toNumber sees only text that already reads as a number. "0" passes, "-1" does
// not.
bool readsAsNonNegative(const QString& text) { return readsAsNumber(text) && toNumber(text) >= 0; }

}  // namespace talvek
