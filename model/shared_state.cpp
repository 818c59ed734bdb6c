/*
 * Converts shared cells to numbers or text by the kind they hold: null fails either way, while
 * empty yields 0 or an empty string. Text becomes a number through numberFromText, and numbers
 * become text through generalNumberText.
 */
#include "model/shared_state.h"

#include "model/number_text.h"
#include "model/whole_number.h"

#include <array>
#include <charconv>
#include <cmath>
#include <system_error>

namespace talvek {

SharedValue SharedValue::whole(long long v) {
    SharedValue s;
    // A huge v may round in the cast, but it stays far outside 16 bits, so toWhole still throws.
    s.v_ = toWhole(static_cast<double>(v));
    return s;
}

double SharedValue::toNumber() const {
    switch (kind()) {
    case Kind::Empty: return 0.0;
    case Kind::Null: throw ComputationFailure("Invalid use of Null");
    case Kind::Whole: return std::get<std::int16_t>(v_);
    case Kind::Number: return std::get<double>(v_);
    case Kind::Text: break;
    }
    return numberFromText(std::get<std::string>(v_));
}

std::string generalNumberText(double x) {
    if (!std::isfinite(x)) throw ComputationFailure("Overflow");
    std::array<char, 64> buf{};
    // Fifteen significant digits hide binary noise: 0.1 + 0.2 reads 0.3.
    auto [p, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), x, std::chars_format::general, 15);
    std::string s(buf.data(), p);
    if (s == "-0") s = "0";
    return s;
}

std::string SharedValue::toText() const {
    switch (kind()) {
    case Kind::Empty: return {};
    case Kind::Null: throw ComputationFailure("Invalid use of Null");
    case Kind::Whole: return generalNumberText(std::get<std::int16_t>(v_));
    case Kind::Number: return generalNumberText(std::get<double>(v_));
    case Kind::Text: return std::get<std::string>(v_);
    }
    return {};
}

}  // namespace talvek
