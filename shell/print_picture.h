// The picture of the print buttons, drawn so it needs no image file.
#pragma once

#include <QIcon>

namespace talvek {

QIcon printerPicture();

}  // namespace talvek
