/*
 * Converts between UTF-16 text and single bytes through one 32-entry table, indexed directly when
 * decoding and searched when encoding, so both directions share the same pairs.
 */
#include "results/windows1252.h"

#include <array>

namespace talvek {

namespace {

// Bytes 0x80 to 0x9F; 0 where the code page leaves the byte undefined.
constexpr std::array<char16_t, 32> kHigh{0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                         0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                         0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                         0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char toByte(char16_t u) {
    // Outside 0x80 to 0x9F the code unit equals the byte, so just that range needs the table,
    // where U+20AC at index 0 becomes byte 0x80.
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return static_cast<char>(u);
    for (size_t i = 0; i < kHigh.size(); ++i)
        if (kHigh[i] != 0 && kHigh[i] == u) return static_cast<char>(0x80 + i);
    return '?';
}

}  // namespace

QByteArray toWindows1252(const QString& text) {
    QByteArray out;
    out.reserve(text.size());
    // A character beyond U+FFFF is two code units here and gives two question marks.
    for (QChar ch : text) out.append(toByte(ch.unicode()));
    return out;
}

QString fromWindows1252(const QByteArray& bytes) {
    QString out;
    out.reserve(bytes.size());
    for (char b : bytes) {
        const auto u = static_cast<unsigned char>(b);
        // An undefined byte such as 0x81 finds 0 and is kept as U+0081.
        const char16_t high = (u >= 0x80 && u < 0xA0) ? kHigh[u - 0x80] : 0;
        out.append(QChar(high != 0 ? high : char16_t(u)));
    }
    return out;
}

}  // namespace talvek
