// The picture buttons of the simulation windows: a picture instead of a caption, and the
// caption's access key all the same.
#pragma once

#include <QIcon>
#include <QPushButton>
#include <QString>

namespace talvek {

/// A button that shows only its picture. Its caption marks the access key with '&' as text
/// buttons do; without the '&' it is the button's tooltip and accessible name.
QPushButton* pictureButton(QWidget* parent, const char* name, const QIcon& picture, const QString& caption);

/// The picture button "cmdImprimir" that prints; caption as for pictureButton.
QPushButton* makePrintButton(QWidget* parent, const QString& caption = QStringLiteral("&Imprimir"));

}  // namespace talvek
