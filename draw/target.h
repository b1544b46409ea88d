#pragma once

#include <array>
#include <string>
#include <string_view>

#include "draw/random_source.h"

namespace zantie {

// The special-draw modes, stored and compared as these exact texts.
inline constexpr std::string_view MODE_NATURAL = "自然";  // target from the participant count
inline constexpr std::string_view MODE_BLATANT = "露骨";  // 8 to 12 balls
inline constexpr std::string_view MODE_KING = "王様";     // 4 balls: a line through the centre

// CARD_BINGO_CDF[t - CDF_FIRST_BALL]: the probability that one card has a complete line
// once t balls are drawn, for t = 4..40 (estimated from two million simulated games).
inline constexpr int CDF_FIRST_BALL = 4;
inline constexpr int CDF_LAST_BALL = 40;
extern const std::array<double, CDF_LAST_BALL - CDF_FIRST_BALL + 1> CARD_BINGO_CDF;

// The base of the natural target before its random offset and clamps.
int natural_base(int participants);

// The target of mode "自然" for this many participants.
int natural_target(int participants, RandomSource& random);

// The target ball count for the mode; each call draws fresh random numbers.
int target(std::string_view mode, int participants, RandomSource& random);

}  // namespace zantie
