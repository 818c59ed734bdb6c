#include "app/chkdec.h"

#include "model/number_text.h"
#include "shell/app_context.h"
#include "shell/message_boxes.h"
#include "shell/program_end.h"

#include <optional>

namespace talvek {

const char* const kDecimalSymbolTitle = "Erro";
const char* const kDecimalSymbolText =
    "O símbolo separador decimal deve ser o ponto!\r\n"
    "Com a configuração actual o programa não corre correctamente. \r\n"
    "Utilize as Definições Regionais do Painel de Controlo para alterar estas definições.";

namespace {

/// The text as the regional settings convert it: their group separator is dropped and their
/// decimal symbol read as the point; where the point is no decimal symbol it only groups digits.
/// This check alone reads through the regional settings: every other reader takes the point.
std::optional<double> regionalNumber(const QString& text, const QLocale& locale) {
    const QString dec = locale.decimalPoint();
    const QString grp = locale.groupSeparator();
    QString t = text.trimmed();
    if (!grp.isEmpty() && grp != dec) t.remove(grp);
    if (dec != QLatin1String(".")) {
        t.remove(QLatin1Char('.'));
        t.replace(dec, QLatin1String("."));
    }
    return readNumber(t.toStdString());
}

}  // namespace

bool CHKDEC(AppContext& ctx, const QLocale& locale) {
    const std::optional<double> half = regionalNumber(QStringLiteral("0.5"), locale);
    if (!half) return true;  // a check that cannot be made lets the start go on
    if (static_cast<float>(*half) == 0.5f) return true;
    ctx.boxes.exclamation(QString::fromUtf8(kDecimalSymbolTitle), QString::fromUtf8(kDecimalSymbolText));
    ctx.endProgram();
    return false;
}

}  // namespace talvek
