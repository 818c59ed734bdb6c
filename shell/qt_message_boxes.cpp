/*
 * Shows every kind of box through one helper that blocks until the user answers; the methods
 * differ in icon and buttons, and question alone uses the result.
 */
#include "shell/qt_message_boxes.h"

#include <QApplication>
#include <QMessageBox>

namespace talvek {

namespace {
int showBox(QMessageBox::Icon icon, const QString& title, const QString& text, QMessageBox::StandardButtons buttons) {
    // activeWindow() is null when no window of the program is active; the box then has no parent.
    QMessageBox box(icon, title, text, buttons, QApplication::activeWindow());
    return box.exec();
}
}  // namespace

void QtMessageBoxes::critical(const QString& title, const QString& text) {
    showBox(QMessageBox::Critical, title, text, QMessageBox::Ok);
}
void QtMessageBoxes::exclamation(const QString& title, const QString& text) {
    showBox(QMessageBox::Warning, title, text, QMessageBox::Ok);
}
void QtMessageBoxes::information(const QString& title, const QString& text) {
    showBox(QMessageBox::Information, title, text, QMessageBox::Ok);
}
bool QtMessageBoxes::question(const QString& title, const QString& text) {
    // Escape or the close button counts as No, since No is the box's reject choice.
    return showBox(QMessageBox::NoIcon, title, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

}  // namespace talvek
