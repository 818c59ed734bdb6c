/*
 * Builds icon-only buttons; the caption is not set as text, so tooltip, accessible name and
 * shortcut are each derived from it.
 */
#include "simulation/picture_button.h"

#include "shell/print_picture.h"

#include <QKeySequence>

namespace talvek {

QPushButton* pictureButton(QWidget* parent, const char* name, const QIcon& picture, const QString& caption) {
    auto* b = new QPushButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setIcon(picture);
    b->setIconSize(QSize(24, 24));
    // Removal works in place, hence the copy: "&Imprimir" gives the tooltip "Imprimir", while the
    // untouched caption still yields Alt+I.
    const QString plain = QString(caption).remove(QLatin1Char('&'));
    b->setToolTip(plain);
    b->setAccessibleName(plain);
    b->setShortcut(QKeySequence::mnemonic(caption));  // what a caption's '&' would give
    return b;
}

QPushButton* makePrintButton(QWidget* parent, const QString& caption) {
    return pictureButton(parent, "cmdImprimir", printerPicture(), caption);
}

}  // namespace talvek
