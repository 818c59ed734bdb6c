/*
 * Reads typed numbers and formats results. Reading and the general format rest on the model's
 * number functions, while formatFixed does its own rounding: it writes out the exact binary value,
 * looks for a tie after the last shown digit, and rounds ties by hand.
 */
#include "shell/regional.h"

#include "model/number_text.h"
#include "model/shared_state.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string>

namespace talvek {

bool readsAsNumber(const QString& text) { return readNumber(text.toStdString()).has_value(); }

double toNumber(const QString& text) { return numberFromText(text.toStdString()); }

QString formatFixed(double x, int decimals) {
    // Infinity and NaN have no decimal point in their text, so the split below needs a finite
    // value.
    if (!std::isfinite(x)) throw ComputationFailure("Overflow");
    // The exact binary value decides a tie, so look far past the last shown digit.
    std::array<char, 512> wide{};
    // The largest double has 309 digits before the point; with 62 decimals it still fits the
    // buffer.
    auto w =
        std::to_chars(wide.data(), wide.data() + wide.size(), std::fabs(x), std::chars_format::fixed, decimals + 60);
    std::string exact(wide.data(), w.ptr);
    const size_t dot = exact.find('.');
    const std::string tail = exact.substr(dot + 1 + decimals);
    // 0.125 at 2 decimals leaves 5000..., a tie; 0.15 at 1 decimal leaves 4999..., which is none.
    const bool tie = tail[0] == '5' && tail.find_first_not_of('0', 1) == std::string::npos;

    std::string digits;
    if (tie) {
        // Round away from zero: keep the shown digits and add one unit in the last place.
        digits = exact.substr(0, dot) + exact.substr(dot + 1, decimals);
        // The carry runs through nines: 9.5 at 0 decimals turns 9 into 0, and the inserted 1 makes
        // 10.
        int i = static_cast<int>(digits.size()) - 1;
        while (i >= 0 && digits[i] == '9') digits[i--] = '0';
        if (i < 0) digits.insert(digits.begin(), '1');
        else ++digits[i];
        // Counted from the right, so a carried digit does not shift the point: 0.125 gives 012,
        // then 013, then 0.13.
        if (decimals > 0) digits.insert(digits.size() - decimals, ".");
    } else {
        std::array<char, 512> buf{};
        auto r = std::to_chars(buf.data(), buf.data() + buf.size(), std::fabs(x), std::chars_format::fixed, decimals);
        digits.assign(buf.data(), r.ptr);
    }
    // Tested on the rounded digits, not on x: -0.04 at 1 decimal is already 0.0 here.
    const bool zero = digits.find_first_not_of("0.") == std::string::npos;
    if (x < 0 && !zero) digits.insert(digits.begin(), '-');
    return QString::fromStdString(digits);
}

QString formatGeneral(double x) { return QString::fromStdString(generalNumberText(x)); }

}  // namespace talvek
