// The options dialog's texts as typed, which the simulation windows show beside their tables.
#pragma once

#include <QString>

namespace talvek {

class OptionTexts {
public:
    virtual ~OptionTexts() = default;
    /// The year box as typed, confirmed or not (the charts' year label).
    virtual QString typedYear() = 0;
    /// The stump-height box as typed, confirmed or not (the tables' volume captions).
    virtual QString typedStumpHeight() = 0;
};

}  // namespace talvek
