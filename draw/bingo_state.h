#pragma once

#include <string>
#include <vector>

#include "draw/card.h"
#include "draw/random_source.h"
#include "draw/special_plan.h"
#include "draw/special_settings.h"
#include "draw/target.h"

namespace zantie {

// The game in progress and the special-draw settings: everything the caller knows that is not a
// window's.
class BingoState {
  public:
    explicit BingoState(RandomSource& random) : random_(random) {}

    std::vector<int> drawn;  // this game's numbers, oldest first; at most 75
    bool special_enabled = false;
    std::string special_mode{MODE_NATURAL};
    int participants = 50;
    Card card = empty_card();
    Plan special_plan;  // empty, or 75 distinct numbers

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

    SpecialSettings special_settings() const {
        return {special_enabled, special_mode, participants, card};
    }
    // Writes new settings. The plan is emptied, so the next special draw plans afresh for them.
    void apply(const SpecialSettings& settings);

    // The numbers 1..75 not drawn yet, ascending.
    std::vector<int> undrawn() const;

    int remaining_count() const { return MAX_NUMBER - static_cast<int>(drawn.size()); }

    RandomSource& random() { return random_; }

  private:
    RandomSource& random_;
};

}  // namespace zantie
