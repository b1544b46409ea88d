/*
 * Judges from a finished plan alone whether it keeps the planning rules, without being told which
 * line was aimed at. The plan becomes a table from ball number to turn, and from it come the turns
 * of each line's undrawn numbers. A line explains the plan when those turns fit the mode and the
 * random picks before the target completed no other line needlessly. follows_plan_rules first
 * makes sure that the plan is a permutation starting with the history, since the table is only
 * meaningful then, and asks for an explaining line last.
 */
#include "plan_checks.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cstddef>
#include <numeric>
#include <sstream>

#include "draw/target.h"

namespace zantie::test {

namespace {

using NumberSet = std::bitset<MAX_NUMBER + 1>;
using TurnOf = std::array<int, MAX_NUMBER + 1>;  // ball number -> its turn in the plan, from 1

std::size_t bit(int number) {
    return static_cast<std::size_t>(number);
}

// FREE is left out because no ball carries it, so a line through the centre is complete with four
// numbers.
NumberSet numbers_of(const Line& line) {
    NumberSet set;
    for (Cell cell : line) {
        if (cell != FREE) {
            set.set(bit(cell));
        }
    }
    return set;
}

// Removes the set from the line and looks for a rest: 1 to 5 against a set of 1 to 4 leaves 5, so
// that line is still open.
bool complete(const NumberSet& line_numbers, const NumberSet& set) {
    return (line_numbers & ~set).none();
}

// A number missing from the plan would keep turn 0 and pass for already drawn, so callers need a
// full permutation.
TurnOf turns_in(const Plan& plan) {
    TurnOf turn_of{};
    for (std::size_t j = 0; j < plan.size(); ++j) {
        turn_of[bit(plan[j])] = static_cast<int>(j) + 1;
    }
    return turn_of;
}

// Turns at which the plan draws the numbers of the line that `drawn` lacks, ascending.
std::vector<int> turns_of_undrawn(const Line& line, const TurnOf& turn_of, int drawn_count) {
    std::vector<int> turns;
    for (Cell cell : line) {
        // Turns 1 to drawn_count belong to the history: after 10 draws, turn 10 is past and turn
        // 11 is still to come.
        if (cell != FREE && turn_of[bit(cell)] > drawn_count) {
            turns.push_back(turn_of[bit(cell)]);
        }
    }
    std::ranges::sort(turns);
    return turns;
}

// Needs ascending turns and at least one of them, because back() is read straight away;
// explaining_lines skips complete lines before calling it.
bool turns_fit(std::string_view mode, int drawn_count, int effective_target,
               const std::vector<int>& turns) {
    const int need = static_cast<int>(turns.size());
    if (turns.back() != effective_target) {
        return false;
    }
    if (mode == MODE_KING) {
        // King takes the missing numbers on the very next turns: two of them after 10 draws must
        // come on turns 11 and 12.
        std::vector<int> first_turns(turns.size());
        std::iota(first_turns.begin(), first_turns.end(), drawn_count + 1);
        return turns == first_turns;
    }
    // Windows rise with i, so sorted turns fit them in order whenever any assignment does.
    for (int i = 1; i < need; ++i) {
        // The last number is already tied to the target, so only the first need - 1 have windows.
        // With nothing drawn, target 10 and four numbers, the windows are 1 to 4, 2 to 6 and 5 to
        // 9: turns 3, 6, 8, 10 fit, but 5, 6, 8, 10 do not.
        const TurnWindow window = spread_window(drawn_count, effective_target, need, i);
        const int turn = turns[static_cast<std::size_t>(i - 1)];
        if (turn < window.first || turn > window.last) {
            return false;
        }
    }
    return true;
}

// Replays the turns before the target: a random pick (one off the target line) may complete
// another line only when every other pick would have done so too.
bool random_picks_avoid_other_lines(const Lines& all_lines, const Line& line, const Plan& plan,
                                    int drawn_count, int effective_target) {
    std::vector<NumberSet> others;
    for (const Line& other : all_lines) {
        if (other != line) {
            others.push_back(numbers_of(other));
        }
    }
    const NumberSet line_numbers = numbers_of(line);
    NumberSet so_far;
    // This also holds for any x once another line is complete in so_far, so from then on no pick
    // has an alternative that avoids it.
    const auto completes_another = [&](int x) {
        NumberSet test = so_far;
        test.set(bit(x));
        return std::ranges::any_of(others,
                                   [&](const NumberSet& other) { return complete(other, test); });
    };
    for (int turn = 1; turn < effective_target; ++turn) {
        const int pick = plan[static_cast<std::size_t>(turn - 1)];
        // Turns of the history and numbers of the target line are exempt, since neither was a
        // random pick of the plan.
        if (turn > drawn_count && !line_numbers.test(bit(pick)) && completes_another(pick)) {
            for (int x = 1; x <= MAX_NUMBER; ++x) {
                if (!so_far.test(bit(x)) && !line_numbers.test(bit(x)) && !completes_another(x)) {
                    return false;  // x was a safe pick
                }
            }
        }
        so_far.set(bit(pick));
    }
    return true;
}

}  // namespace

Card random_valid_card(RandomSource& random) {
    std::vector<int> numbers(MAX_NUMBER);
    std::iota(numbers.begin(), numbers.end(), 1);
    random.shuffle(numbers);
    std::array<Cell, 24> cells{};
    std::copy_n(numbers.begin(), cells.size(), cells.begin());
    return card_from_cells(cells);
}

bool is_full_permutation(const Plan& plan) {
    std::vector<int> sorted = plan;
    std::ranges::sort(sorted);
    std::vector<int> all(MAX_NUMBER);
    std::iota(all.begin(), all.end(), 1);
    // One comparison catches repeated, missing and out-of-range numbers as well as a wrong length.
    return sorted == all;
}

std::vector<int> explaining_lines(const Card& card, std::string_view mode, int target,
                                  const std::vector<int>& drawn, const Plan& plan) {
    const Lines all_lines = lines(card);
    const int drawn_count = static_cast<int>(drawn.size());
    const TurnOf turn_of = turns_in(plan);
    const auto is_open = [&](const Line& line) {
        return !turns_of_undrawn(line, turn_of, drawn_count).empty();
    };
    // King considers the other lines only when no line through the centre is open any more.
    const bool free_open = std::ranges::any_of(
        all_lines, [&](const Line& line) { return has_free(line) && is_open(line); });

    std::vector<int> result;
    for (std::size_t i = 0; i < all_lines.size(); ++i) {
        const Line& line = all_lines[i];
        if (!is_open(line) || (mode == MODE_KING && free_open && !has_free(line))) {
            continue;
        }
        const std::vector<int> turns = turns_of_undrawn(line, turn_of, drawn_count);
        // A line cannot complete sooner than its missing numbers allow: target 4 after 40 draws
        // with three missing becomes max(4, 43) = 43.
        const int effective_target = std::max(target, drawn_count + static_cast<int>(turns.size()));
        if (turns_fit(mode, drawn_count, effective_target, turns) &&
            random_picks_avoid_other_lines(all_lines, line, plan, drawn_count, effective_target)) {
            result.push_back(static_cast<int>(i));
        }
    }
    return result;
}

::testing::AssertionResult follows_plan_rules(const Card& card, std::string_view mode, int target,
                                              const std::vector<int>& drawn, const Plan& plan) {
    std::ostringstream plan_text;
    for (int number : plan) {
        plan_text << number << ' ';
    }
    if (!is_full_permutation(plan)) {
        return ::testing::AssertionFailure() << "not a permutation of 1..75: " << plan_text.str();
    }
    // This reads as many plan entries as there are drawn numbers, so it relies on the check above
    // having established all 75.
    if (!std::equal(drawn.begin(), drawn.end(), plan.begin())) {
        return ::testing::AssertionFailure() << "does not start with drawn: " << plan_text.str();
    }
    const TurnOf turn_of = turns_in(plan);
    const Lines all_lines = lines(card);
    // When every line is complete, explaining_lines has no candidates and returns nothing, so an
    // empty result counts as a failure only while a line is open.
    const bool any_open = std::ranges::any_of(all_lines, [&](const Line& line) {
        return !turns_of_undrawn(line, turn_of, static_cast<int>(drawn.size())).empty();
    });
    if (any_open && explaining_lines(card, mode, target, drawn, plan).empty()) {
        return ::testing::AssertionFailure()
               << "no line completes as planned (target " << target << "): " << plan_text.str();
    }
    return ::testing::AssertionSuccess();
}

}  // namespace zantie::test
