#include "draw/special_plan.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cstddef>
#include <iterator>

#include "draw/target.h"

namespace zantie {

namespace {

// Bit n stands for ball n; masks keep the line tests of a whole plan within microseconds.
using NumberSet = std::bitset<MAX_NUMBER + 1>;

std::size_t bit(int number) {
    return static_cast<std::size_t>(number);
}

int count(const std::vector<int>& items) {
    return static_cast<int>(items.size());
}

NumberSet numbers_of(const Line& line) {
    NumberSet set;
    for (Cell cell : line) {
        if (cell != FREE) {
            set.set(bit(cell));
        }
    }
    return set;
}

// Inline: it runs for every candidate of every turn before the target.
inline bool complete_for(const NumberSet& line_numbers, const NumberSet& set) {
    return (line_numbers & ~set).none();
}

// Integer arithmetic keeps the ties exact, so 4.5 rounds to 4 without any doubt.
int round_half_even(int numerator, int denominator) {
    const int quotient = numerator / denominator;
    const int twice_remainder = 2 * (numerator % denominator);
    const bool round_up =
        twice_remainder > denominator || (twice_remainder == denominator && quotient % 2 != 0);
    return round_up ? quotient + 1 : quotient;
}

std::vector<int> open_lines(const Lines& all_lines, const NumberSet& drawn_set) {
    std::vector<int> open;
    for (std::size_t i = 0; i < all_lines.size(); ++i) {
        if (!complete_for(numbers_of(all_lines[i]), drawn_set)) {
            open.push_back(static_cast<int>(i));
        }
    }
    return open;
}

std::vector<int> free_among(const Lines& all_lines, const std::vector<int>& indices) {
    std::vector<int> result;
    std::ranges::copy_if(indices, std::back_inserter(result),
                         [&](int i) { return has_free(all_lines[static_cast<std::size_t>(i)]); });
    return result;
}

// Lines through the centre need one number fewer, so they weigh 4 against 1 (and are the only
// choice of mode "王様" while one is open).
int weighted_line_choice(const std::vector<int>& open, const std::vector<int>& open_free, bool king,
                         RandomSource& random) {
    if (king) {
        return random.choice(open_free.empty() ? open : open_free);
    }
    std::vector<int> weighted;
    for (int copy = 0; copy < 3; ++copy) {
        weighted.insert(weighted.end(), open_free.begin(), open_free.end());
    }
    weighted.insert(weighted.end(), open.begin(), open.end());
    return random.choice(weighted);
}

std::vector<int> undrawn_numbers(const Line& line, const NumberSet& drawn_set) {
    std::vector<int> numbers;
    for (Cell cell : line) {
        if (cell != FREE && !drawn_set.test(bit(cell))) {
            numbers.push_back(cell);
        }
    }
    return numbers;
}

struct TargetLine {
    int index;
    std::vector<int> nums;  // its numbers not drawn yet, in line order
};

// Picks the target line among the open ones. When its numbers left would fill every turn up to
// the target, the choice is made again among the open lines through the centre, which are
// shorter. Once the target lies behind the draws no choice can meet it: the raised target makes
// room instead, and the weights stay as they are.
TargetLine choose_target_line(const Lines& all_lines, const std::vector<int>& open,
                              const NumberSet& drawn_set, int first_turn, int target, bool king,
                              RandomSource& random) {
    const std::vector<int> open_free = free_among(all_lines, open);
    const auto line_at = [&](int i) -> const Line& {
        return all_lines[static_cast<std::size_t>(i)];
    };
    int index = weighted_line_choice(open, open_free, king, random);
    std::vector<int> nums = undrawn_numbers(line_at(index), drawn_set);
    const int turns_to_target = target - first_turn + 1;
    if (turns_to_target > 0 && count(nums) >= turns_to_target && !open_free.empty()) {
        index = random.choice(open_free);
        nums = undrawn_numbers(line_at(index), drawn_set);
    }
    return {index, nums};
}

std::vector<int> unused_turns(int first, int last, const std::vector<int>& taken) {
    std::vector<int> turns;
    for (int turn = first; turn <= last; ++turn) {
        if (std::ranges::find(taken, turn) == taken.end()) {
            turns.push_back(turn);
        }
    }
    return turns;
}

// The turns of the target line's numbers: all but the last near their evenly spread ideals,
// the last exactly at the target.
std::vector<int> spread_turns(int drawn_count, int target, int need, RandomSource& random) {
    std::vector<int> positions;
    for (int i = 1; i < need; ++i) {
        const TurnWindow window = spread_window(drawn_count, target, need, i);
        std::vector<int> opts = unused_turns(window.first, window.last, positions);
        if (opts.empty()) {
            // Unreachable with five numbers at most; kept so a full window can never stall.
            opts = unused_turns(drawn_count + 1, target - 1, positions);
        }
        positions.push_back(random.choice(opts));
    }
    std::ranges::sort(positions);
    positions.push_back(target);
    return positions;
}

std::vector<int> consecutive_turns(int first, int amount) {
    std::vector<int> turns;
    for (int turn = first; turn < first + amount; ++turn) {
        turns.push_back(turn);
    }
    return turns;
}

std::vector<int> numbers_outside(const NumberSet& set) {
    std::vector<int> numbers;
    for (int number = 1; number <= MAX_NUMBER; ++number) {
        if (!set.test(bit(number))) {
            numbers.push_back(number);
        }
    }
    return numbers;
}

}  // namespace

TurnWindow spread_window(int drawn_count, int target, int need, int i) {
    const int ideal = drawn_count + round_half_even(i * (target - 1 - drawn_count), need);
    return {ideal, std::max(drawn_count + 1, ideal - 2), std::min(target - 1, ideal + 2)};
}

Plan make_plan(const Card& card, std::string_view mode, int target, const std::vector<int>& drawn,
               RandomSource& random) {
    const bool king = mode == MODE_KING;
    const Lines all_lines = lines(card);
    const int first_turn = count(drawn) + 1;

    Plan plan = drawn;
    NumberSet chosen;
    for (int number : drawn) {
        chosen.set(bit(number));
    }
    const std::vector<int> open = open_lines(all_lines, chosen);
    if (open.empty()) {
        // Every line is already complete: nothing left to steer.
        std::vector<int> rest = numbers_outside(chosen);
        random.shuffle(rest);
        plan.insert(plan.end(), rest.begin(), rest.end());
        return plan;
    }

    TargetLine target_line =
        choose_target_line(all_lines, open, chosen, first_turn, target, king, random);
    const Line line = all_lines[static_cast<std::size_t>(target_line.index)];
    const int need = count(target_line.nums);
    const int effective_target = std::max(target, first_turn - 1 + need);
    const std::vector<int> positions =
        king ? consecutive_turns(first_turn, need)
             : spread_turns(first_turn - 1, effective_target, need, random);

    random.shuffle(target_line.nums);
    std::array<int, MAX_NUMBER + 1> forced{};  // turn -> number; 0 where the pick is free
    for (std::size_t j = 0; j < positions.size(); ++j) {
        forced[static_cast<std::size_t>(positions[j])] = target_line.nums[j];
    }

    const NumberSet targetset = numbers_of(line);
    std::vector<NumberSet> other_lines;
    for (const Line& other : all_lines) {
        if (other != line) {
            other_lines.push_back(numbers_of(other));
        }
    }
    const auto accidental = [&](int x) {
        NumberSet test = chosen;
        test[bit(x)] = true;
        return std::ranges::any_of(
            other_lines, [&](const NumberSet& other) { return complete_for(other, test); });
    };

    // cand: the numbers a random pick may take, kept ascending as picks leave it.
    std::vector<int> cand = numbers_outside(chosen | targetset);
    std::vector<int> safe;
    for (int turn = first_turn; turn <= MAX_NUMBER; ++turn) {
        int pick = forced[static_cast<std::size_t>(turn)];
        if (pick == 0 || chosen[bit(pick)]) {
            safe.clear();
            if (turn < effective_target) {
                std::ranges::copy_if(cand, std::back_inserter(safe),
                                     [&](int x) { return !accidental(x); });
            }
            if (!safe.empty()) {
                pick = random.choice(safe);
            } else if (!cand.empty()) {
                pick = random.choice(cand);
            } else {
                pick = random.choice(numbers_outside(chosen));
            }
        }
        std::erase(cand, pick);
        plan.push_back(pick);
        chosen[bit(pick)] = true;
    }
    return plan;
}

}  // namespace zantie
