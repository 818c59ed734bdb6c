// Baseline: a bare Qt Widgets program that shows one window and leaves once it is shown.
#include <QApplication>
#include <QTimer>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget w;
    w.resize(800, 600);
    w.show();
    QTimer::singleShot(0, &app, &QApplication::quit);  // runs once the show has been processed
    return app.exec();
}
