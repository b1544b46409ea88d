#include "draw/bingo_state.h"

#include <algorithm>
#include <bitset>
#include <cstddef>

namespace zantie {

namespace {

// A plan serves only the game it was built for: it must start with the numbers drawn so far.
bool plan_continues(const Plan& plan, const std::vector<int>& drawn) {
    return plan.size() == static_cast<std::size_t>(MAX_NUMBER) &&
           std::equal(drawn.begin(), drawn.end(), plan.begin());
}

}  // namespace

int BingoState::choose_next() {
    if (special_enabled && valid()) {
        // Normally only an empty plan is rebuilt; a plan left over from a different history
        // would hand out numbers already drawn, so it is rebuilt as well.
        if (!plan_continues(special_plan, drawn)) {
            make_plan();
        }
        return special_plan[drawn.size()];
    }
    return random_.choice(undrawn());
}

void BingoState::make_plan() {
    special_plan = zantie::make_plan(card, special_mode, target(), drawn, random_);
}

void BingoState::apply(const SpecialSettings& settings) {
    special_enabled = settings.enabled;
    special_mode = settings.mode;
    participants = settings.participants;
    card = settings.card;
    special_plan.clear();
}

void BingoState::clear_game() {
    drawn.clear();
    special_plan.clear();
}

std::vector<int> BingoState::undrawn() const {
    std::bitset<MAX_NUMBER + 1> taken;
    for (int number : drawn) {
        taken.set(static_cast<std::size_t>(number));
    }
    std::vector<int> result;
    result.reserve(static_cast<std::size_t>(MAX_NUMBER));
    for (int number = 1; number <= MAX_NUMBER; ++number) {
        if (!taken.test(static_cast<std::size_t>(number))) {
            result.push_back(number);
        }
    }
    return result;
}

}  // namespace zantie
