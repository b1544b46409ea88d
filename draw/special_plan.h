#pragma once

#include <string_view>
#include <vector>

#include "draw/card.h"
#include "draw/random_source.h"

namespace zantie {

// The planned draw order of a whole game: 75 distinct ball numbers, entry j for draw j + 1.
using Plan = std::vector<int>;

// Where the i-th (1 <= i < need) of the `need` undrawn numbers of the target line may fall when
// `drawn_count` balls are drawn and the line completes at turn `target`: `ideal` spreads them
// evenly over the turns in between (rounded half to even), and the window allows 2 turns either
// side of it without leaving drawn_count + 1 .. target - 1.
struct TurnWindow {
    int ideal;
    int first;
    int last;
};
TurnWindow spread_window(int drawn_count, int target, int need, int i);

// Plans a game in which one line of the (valid) card completes exactly at the target ball
// count (raised to fit when the draws so far leave too few turns), its numbers spread over the
// earlier turns, while the other picks avoid completing another line before it. The plan
// starts with `drawn`, in order, so it never repeats a number already drawn.
Plan make_plan(const Card& card, std::string_view mode, int target, const std::vector<int>& drawn,
               RandomSource& random);

}  // namespace zantie
