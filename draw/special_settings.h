#pragma once

#include <string>

#include "draw/card.h"
#include "draw/target.h"

namespace zantie {

// The special draw's settings as one value: what a settings window edits and what its Save
// applies, all at once.
struct SpecialSettings {
    bool enabled = false;
    std::string mode{MODE_NATURAL};  // one of MODE_NATURAL, MODE_BLATANT, MODE_KING
    int participants = 50;
    Card card = empty_card();

    bool operator==(const SpecialSettings&) const = default;
};

}  // namespace zantie
