// The state that every window of Talvek shares, in one owned struct.
#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <variant>

#include "model/message_texts.h"

namespace talvek {

/// A failure of the computation: division by zero, a root or fractional power of a
/// negative, a null value where a number is needed, a 16-bit overflow.
class ComputationFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A stand outside the model's range: the program shows the box and ends.
struct ModelRangeStop {
    std::string text;
    std::string title;
};

/// m2/ha: a stand above this basal area leaves the model's range.
inline constexpr double kMaxBasalArea = 45;

/// One shared cell: empty (never assigned), null (cleared), a 16-bit whole number,
/// a double or a text. Empty computes as 0; null makes a number fail.
class SharedValue {
public:
    enum class Kind { Empty, Null, Whole, Number, Text };

    SharedValue() = default;
    SharedValue(double v) : v_(v) {}                    // NOLINT: assignment from numbers
    SharedValue(std::string t) : v_(std::move(t)) {}    // NOLINT
    SharedValue(const char* t) : v_(std::string(t)) {}  // NOLINT

    static SharedValue null() {
        SharedValue s;
        s.v_ = NullTag{};
        return s;
    }
    /// A 16-bit whole number; throws ComputationFailure outside -32768..32767.
    static SharedValue whole(long long v);

    Kind kind() const { return static_cast<Kind>(v_.index()); }
    bool isEmpty() const { return kind() == Kind::Empty; }
    bool isNull() const { return kind() == Kind::Null; }
    bool isSet() const { return !isEmpty() && !isNull(); }
    bool isText() const { return kind() == Kind::Text; }

    /// Empty gives 0, null throws, a text must read as a number (point notation).
    double toNumber() const;
    /// The text as shown unformatted: empty gives "", null throws, numbers in the
    /// general format (only the decimals needed: 2006, 22.5).
    std::string toText() const;
    /// For comparisons: a comparison with null is false, so callers test this first.
    bool equals(double x) const { return !isNull() && toNumber() == x; }

private:
    struct EmptyTag {};
    struct NullTag {};
    std::variant<EmptyTag, NullTag, std::int16_t, double, std::string> v_;
};

/// Formats a double in the general format used for unformatted numbers.
std::string generalNumberText(double x);

inline constexpr int kTotalRows = 36;   ///< rows of the record table
inline constexpr int kTotalCells = 11;  ///< cells of one record row
inline constexpr int kTotalLimit = 34;  ///< rows that receive records

/// The 27 shared variables, in declaration order.
struct SharedState {
    // StandState and options
    SharedValue gAno;       ///< year: typed text until the first projection, a number after
    SharedValue gNdesb;     ///< 1 never thinned (not thinned from below since), 0 otherwise
    SharedValue gIcasca;    ///< 1 volumes with bark, 0 without
    SharedValue gDmin;      ///< cm, timber top diameter
    SharedValue gDdesp;     ///< cm, small-wood top diameter
    SharedValue gCmin;      ///< m, minimum timber log length (stored only)
    SharedValue gAltcorte;  ///< m, stump height
    SharedValue gA;         ///< cm, Weibull location
    SharedValue gB;         ///< cm, Weibull scale
    SharedValue gC;         ///< Weibull shape
    SharedValue gDapMin;    ///< cm, minimum diameter
    SharedValue gSI;        ///< m, site index at base age 50
    SharedValue gSa;        ///< years, age
    SharedValue gHtdc;      ///< m, dominant height
    SharedValue gBA;        ///< m2/ha, basal area
    SharedValue gTS;        ///< trees/ha, live trees
    SharedValue gTP;        ///< trees/ha, planted trees
    // StandStateR: the stand just after the pending thinning
    SharedValue gBAr;  ///< m2/ha
    SharedValue gAr;   ///< cm
    SharedValue gBr;   ///< cm
    SharedValue gCr;   ///< shape
    SharedValue gTSr;  ///< trees/ha
    // Report file, record table, run flags
    std::string gFichSim;  ///< bare name of the report file in the program's folder
    std::array<std::array<SharedValue, kTotalCells>, kTotalRows> gTotais{};
    int gNTotais = 0;         ///< index of the last recording attempt; -1 when empty
    std::string gNovaSim;     ///< "Sim" once a new simulation was started in this run
    std::string gProjectado;  ///< "sim" once the simulation was projected
};

}  // namespace talvek
