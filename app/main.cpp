// Talvek: the program ends only through its own exit, never when a window closes.
#include "app/about_window.h"
#include "app/application.h"
#include "app/platform_texts.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    talvek::installPortugueseQtTexts(app);
    QApplication::setApplicationName(QString::fromUtf8(talvek::kApplicationTitle));
    QApplication::setApplicationVersion(talvek::versionText());
    QApplication::setQuitOnLastWindowClosed(false);
    talvek::Application talvek;
    talvek.start();
    return QApplication::exec();
}
