#include "app/chkdec.h"

#include "app/app_context.h"
#include "app/message_boxes.h"
#include "app/program_end.h"
#include "app/regional.h"

namespace talvek {

const char* const kDecimalSymbolTitle = "Erro";
const char* const kDecimalSymbolText =
    "O símbolo separador decimal deve ser o ponto!\r\n"
    "Com a configuração actual o programa não corre correctamente. \r\n"
    "Utilize as Definições Regionais do Painel de Controlo para alterar estas definições.";

bool CHKDEC(AppContext& ctx, const QLocale& locale) {
    const QString half = QStringLiteral("0.5");
    if (!readsAsNumber(half, locale)) return true;  // a check that cannot be made lets the start go on
    if (static_cast<float>(toNumber(half, locale)) == 0.5f) return true;
    ctx.boxes.exclamation(QString::fromUtf8(kDecimalSymbolTitle), QString::fromUtf8(kDecimalSymbolText));
    ctx.end.endProgram();
    return false;
}

} // namespace talvek
