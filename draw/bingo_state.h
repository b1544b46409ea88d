#pragma once

#include <string>
#include <vector>

#include "draw/card.h"
#include "draw/random_source.h"
#include "draw/special_plan.h"
#include "draw/target.h"

namespace zantie {

// Everything the running caller knows, without any widget: the game in progress, the
// special-draw settings and the flags of the windows.
class BingoState {
  public:
    explicit BingoState(RandomSource& random) : random_(random) {}

    std::vector<int> drawn;  // this game's numbers, oldest first; at most 75
    bool special_enabled = false;
    std::string special_mode{MODE_NATURAL};
    int participants = 50;
    Card card = empty_card();
    Plan special_plan;  // empty, or 75 distinct numbers
    bool animating = false;
    bool fullscreen = false;
    std::vector<std::string> command_buffer;  // unlock keys matched so far

    // The number of the next draw; call only while fewer than 75 are drawn.
    int choose_next();

    Lines lines() const { return zantie::lines(card); }
    bool valid() const { return zantie::valid(card); }
    int target() { return zantie::target(special_mode, participants, random_); }
    int natural_target() { return zantie::natural_target(participants, random_); }
    void make_plan();

    // Appends a drawn number to the history.
    void commit_draw(int number) { drawn.push_back(number); }

    // Ends the game: history and plan go, the settings stay.
    void clear_game();

    // The numbers 1..75 not drawn yet, ascending.
    std::vector<int> undrawn() const;

    int remaining_count() const { return MAX_NUMBER - static_cast<int>(drawn.size()); }

    RandomSource& random() { return random_; }

  private:
    RandomSource& random_;
};

}  // namespace zantie
