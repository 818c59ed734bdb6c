// Talvek's own start-up, leaving as soon as the start window has been shown.
#include "app/about_window.h"
#include "app/application.h"
#include "shell/regional.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(talvek::kApplicationTitle));
    QApplication::setQuitOnLastWindowClosed(false);
    talvek::Application talvek;
    talvek.start();
    QTimer::singleShot(0, &app, &QApplication::quit);  // runs once the show has been processed
    return QApplication::exec();
}
