// The start-up check that the regional settings write decimals with a point.
#pragma once

#include <QLocale>

namespace talvek {

struct AppContext;

/// The message shown, title "Erro", when "0.5" does not read back as 0.5.
extern const char* const kDecimalSymbolTitle;
extern const char* const kDecimalSymbolText;

/// Returns true when the check passes or cannot be made; otherwise shows the message and
/// ends the program (a test double returns: false).
bool CHKDEC(AppContext& ctx, const QLocale& locale = QLocale::system());

}  // namespace talvek
