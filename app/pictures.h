// The program's own pictures, painted in code: button icons, the splash and the about logos.
#pragma once

#include <QIcon>
#include <QPixmap>

namespace talvek {

QIcon optionsIcon();
QIcon simulationIcon();
QIcon helpIcon();
QIcon exitIcon();

/// A stand of even-aged pines under a morning sky, with the program's name.
QPixmap splashPicture();

/// The about window's four logos (index 0..3), square, of the given side in pixels.
QPixmap logoPicture(int index, int side);

}  // namespace talvek
