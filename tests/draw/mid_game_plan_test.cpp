#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <numeric>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "draw/special_plan.h"
#include "draw/target.h"
#include "plan_checks.h"

namespace zantie {
namespace {

using test::follows_plan_rules;
using test::random_valid_card;

// `count` distinct numbers in random order, led by part of a line through the centre and one
// number of another line, so that plans start with lines partly drawn.
std::vector<int> partial_history(const Card& card, std::size_t count, RandomSource& random) {
    const Lines all = lines(card);
    const Line& free_line = all[static_cast<std::size_t>(random.choice(std::vector{2, 7, 10, 11}))];
    const Line& other_line = all[static_cast<std::size_t>(random.choice(std::vector{0, 4, 5, 9}))];
    std::vector<int> rest(MAX_NUMBER);
    std::iota(rest.begin(), rest.end(), 1);
    random.shuffle(rest);
    rest.insert(rest.begin(), {free_line[0], free_line[1], other_line[2]});
    std::vector<int> numbers;
    for (int number : rest) {
        if (std::ranges::find(numbers, number) == numbers.end()) {
            numbers.push_back(number);
        }
    }
    numbers.resize(count);
    random.shuffle(numbers);
    return numbers;
}

class MidGamePlan : public ::testing::TestWithParam<std::tuple<std::string_view, std::size_t>> {};

TEST_P(MidGamePlan, ContinuesTheHistoryAndCompletesALineAtItsRaisedTarget) {
    const auto [mode, drawn_count] = GetParam();
    RandomSource random(41 + drawn_count);
    for (int game = 0; game < 300; ++game) {
        const Card card = random_valid_card(random);
        const std::vector<int> drawn = partial_history(card, drawn_count, random);
        const int plan_target = target(mode, 50, random);
        const Plan plan = make_plan(card, mode, plan_target, drawn, random);
        ASSERT_TRUE(follows_plan_rules(card, mode, plan_target, drawn, plan)) << "game " << game;
    }
}

INSTANTIATE_TEST_SUITE_P(Draw, MidGamePlan,
                         ::testing::Combine(::testing::Values(MODE_NATURAL, MODE_BLATANT,
                                                              MODE_KING),
                                            ::testing::Values(0u, 1u, 10u, 40u, 74u)),
                         [](const auto& row) {
                             const std::string_view mode = std::get<0>(row.param);
                             const char* name = mode == MODE_NATURAL   ? "natural"
                                                : mode == MODE_BLATANT ? "blatant"
                                                                       : "king";
                             return name + std::string("_after_") +
                                    std::to_string(std::get<1>(row.param));
                         });

// After 74 draws one number is left; when it lies on the card its lines are still open and
// complete with the last ball, whatever the target said.
TEST(MidGamePlan, LastNumberOnTheCardCompletesItsLineAtBallSeventyFive) {
    std::array<Cell, 24> cells{};
    std::iota(cells.begin(), cells.end(), 1);
    const Card card = card_from_cells(cells);
    std::vector<int> drawn(MAX_NUMBER);
    std::iota(drawn.begin(), drawn.end(), 1);
    std::erase(drawn, 13);
    RandomSource random(46);
    for (std::string_view mode : {MODE_NATURAL, MODE_BLATANT, MODE_KING}) {
        const int plan_target = target(mode, 50, random);
        const Plan plan = make_plan(card, mode, plan_target, drawn, random);
        EXPECT_TRUE(follows_plan_rules(card, mode, plan_target, drawn, plan));
        EXPECT_EQ(plan.back(), 13);
    }
}

// With every line complete there is nothing to steer: the rest follows in random order.
TEST(MidGamePlan, EveryLineCompleteLeavesTheRestInRandomOrder) {
    std::array<Cell, 24> cells{};
    std::iota(cells.begin(), cells.end(), 1);
    const Card card = card_from_cells(cells);
    std::vector<int> drawn(24);
    std::iota(drawn.begin(), drawn.end(), 1);
    RandomSource random(47);
    std::set<int> next_numbers;
    for (int game = 0; game < 300; ++game) {
        const Plan plan = make_plan(card, MODE_KING, 4, drawn, random);
        ASSERT_TRUE(follows_plan_rules(card, MODE_KING, 4, drawn, plan));
        next_numbers.insert(plan[drawn.size()]);
    }
    EXPECT_EQ(next_numbers.size(), 51u);  // every undrawn number has come next in some game
}

}  // namespace
}  // namespace zantie
