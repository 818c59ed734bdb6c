// Text as bytes of the Windows-1252 code page, the 8-bit character set of the report file.
#pragma once

#include <QByteArray>
#include <QString>

namespace talvek {

/// One byte per character; a character outside the code page becomes "?".
QByteArray toWindows1252(const QString& text);
QString fromWindows1252(const QByteArray& bytes);

}  // namespace talvek
