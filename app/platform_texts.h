// Qt's own texts (standard buttons, print and file dialogs) in European Portuguese.
#pragma once

#include <QString>

class QCoreApplication;
class QTranslator;

namespace talvek {

/// Where Qt keeps its translations.
QString qtTranslationsFolder();

/// Installs Qt's European Portuguese catalogue from folder on app (which owns it); nullptr
/// when it is missing or unreadable, and the program then runs with Qt's English texts.
QTranslator* installPortugueseQtTexts(QCoreApplication& app, const QString& folder = qtTranslationsFolder());

}  // namespace talvek
