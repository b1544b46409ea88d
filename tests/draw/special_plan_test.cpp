/*
 * Checks plans that start from an empty history, first against the planning rules on thousands of
 * random cards, then by counting which line each plan aims at. A plan does not name its target
 * line, so target_line_counts works it out with explaining_lines, and the counts are compared with
 * the expected shares. Fixed seeds make the statistics come out the same on every run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <numeric>
#include <set>
#include <string_view>
#include <vector>

#include "draw/special_plan.h"
#include "draw/target.h"
#include "plan_checks.h"

namespace zantie {
namespace {

using test::explaining_lines;
using test::follows_plan_rules;
using test::random_valid_card;

// Positions in the result of lines() of the middle row, the middle column and the two diagonals.
// They hold the free centre, so they need four numbers where the other eight lines need five.
constexpr std::array<int, 4> FREE_LINE_INDICES = {2, 7, 10, 11};

// The cells fill in reading order around the free centre, so the middle row reads 11, 12, FREE,
// 13, 14.
Card card_1_to_24() {
    std::array<Cell, 24> cells{};
    std::iota(cells.begin(), cells.end(), 1);
    return card_from_cells(cells);
}

class PlanProperties : public ::testing::TestWithParam<std::string_view> {};

// Participant counts from one to ten thousand give targets from 6 to 36.
TEST_P(PlanProperties, HoldForThousandsOfRandomCards) {
    const std::string_view mode = GetParam();
    RandomSource random(31);
    constexpr std::array<int, 6> PARTICIPANTS = {1, 2, 50, 200, 1000, 10000};
    for (int game = 0; game < 2000; ++game) {
        const Card card = random_valid_card(random);
        // The remainder cycles through the six counts, so each one gets 333 or 334 of the 2000
        // games.
        const int participants = PARTICIPANTS[static_cast<std::size_t>(game) % PARTICIPANTS.size()];
        const int plan_target = target(mode, participants, random);
        const Plan plan = make_plan(card, mode, plan_target, {}, random);
        ASSERT_TRUE(follows_plan_rules(card, mode, plan_target, {}, plan)) << "game " << game;
    }
}

INSTANTIATE_TEST_SUITE_P(Draw, PlanProperties,
                         ::testing::Values(MODE_NATURAL, MODE_BLATANT, MODE_KING),
                         [](const auto& row) {
                             // GoogleTest takes only letters, digits and underscores in these
                             // names, so they are spelled out rather than taken from the mode
                             // text.
                             return row.param == MODE_NATURAL   ? "natural"
                                    : row.param == MODE_BLATANT ? "blatant"
                                                                : "king";
                         });

TEST(KingPlan, OpensWithTheFourNumbersOfALineThroughTheCentreInAnyOrder) {
    const Card card = card_1_to_24();
    const Lines all = lines(card);
    RandomSource random(32);
    std::set<int> first_numbers;
    for (int game = 0; game < 500; ++game) {
        const Plan plan = make_plan(card, MODE_KING, 4, {}, random);
        // As a set the opening compares without regard to order, and a repeated number would leave
        // fewer than four and match no line.
        const std::set<int> opening(plan.begin(), plan.begin() + 4);
        const bool a_free_line = std::ranges::any_of(FREE_LINE_INDICES, [&](int i) {
            const Line& line = all[static_cast<std::size_t>(i)];
            std::set<int> numbers(line.begin(), line.end());
            numbers.erase(FREE);
            return numbers == opening;
        });
        ASSERT_TRUE(a_free_line) << "game " << game;
        // The four lines meet only in the free centre, so 4 * 4 = 16 different numbers can open a
        // game.
        first_numbers.insert(plan.front());
    }
    // Every number of every line through the centre has opened some game.
    EXPECT_EQ(first_numbers,
              (std::set<int>{1, 3, 5, 7, 8, 9, 11, 12, 13, 14, 16, 17, 18, 20, 22, 24}));
}

// With a target of 6 or less no other line can complete together with the target line, so the
// line that completes at the target is the one chosen.
std::array<int, 12> target_line_counts(std::string_view mode, int plan_target, int games) {
    RandomSource random(33);
    std::array<int, 12> counts{};
    for (int game = 0; game < games; ++game) {
        const Card card = random_valid_card(random);
        const Plan plan = make_plan(card, mode, plan_target, {}, random);
        const std::vector<int> chosen = explaining_lines(card, mode, plan_target, {}, plan);
        // An ASSERT here would not compile, because it returns without a value and this function
        // returns the counts. The test therefore goes on, and the condition below keeps front()
        // from being called on an empty list.
        EXPECT_EQ(chosen.size(), 1u) << "game " << game;
        if (chosen.size() == 1) {
            ++counts[static_cast<std::size_t>(chosen.front())];
        }
    }
    return counts;
}

// Each weight is a line's share of the games and must be above zero, since the expected count is a
// divisor. With 6000 games, a share of 1/24 expects 250, and 265 hits would add 15 * 15 / 250 =
// 0.9.
double chi_square(const std::array<int, 12>& counts, const std::array<double, 12>& weights,
                  int games) {
    double sum = 0.0;
    for (std::size_t i = 0; i < counts.size(); ++i) {
        const double expected = weights[i] * games;
        const double deviation = counts[i] - expected;
        sum += deviation * deviation / expected;
    }
    return sum;
}

// Bounds are the 0.999 quantiles of chi-square with 11 and 3 degrees of freedom.
TEST(TargetLineChoice, LinesThroughTheCentreWeighFourAgainstOne) {
    constexpr int GAMES = 6000;
    std::array<double, 12> weights{};
    // Eight lines of weight 1 and four of weight 4 make 8 + 16 = 24 parts, which gives 250 and
    // 1000 expected games out of 6000.
    weights.fill(1.0 / 24.0);
    for (int i : FREE_LINE_INDICES) {
        weights[static_cast<std::size_t>(i)] = 4.0 / 24.0;
    }
    EXPECT_LT(chi_square(target_line_counts(MODE_NATURAL, 6, GAMES), weights, GAMES), 31.26);
}

TEST(TargetLineChoice, KingChoosesOnlyAmongLinesThroughTheCentre) {
    constexpr int GAMES = 2000;
    const std::array<int, 12> counts = target_line_counts(MODE_KING, 4, GAMES);
    // chi_square() would divide by zero for the lines that must not occur, so those are checked
    // for a count of exactly 0 and only the four others, with 500 games expected each, enter the
    // sum.
    double sum = 0.0;
    for (std::size_t i = 0; i < counts.size(); ++i) {
        if (std::ranges::find(FREE_LINE_INDICES, static_cast<int>(i)) == FREE_LINE_INDICES.end()) {
            EXPECT_EQ(counts[i], 0) << "line " << i;
        } else {
            const double deviation = counts[i] - GAMES / 4.0;
            sum += deviation * deviation / (GAMES / 4.0);
        }
    }
    EXPECT_LT(sum, 16.27);
}

// A five-number line would need every turn up to a target of 5, so the choice falls back to
// the lines through the centre.
TEST(TargetLineChoice, TooSmallATargetTakesALineThroughTheCentre) {
    const std::array<int, 12> counts = target_line_counts(MODE_BLATANT, 5, 400);
    int through_centre = 0;
    for (int i : FREE_LINE_INDICES) {
        through_centre += counts[static_cast<std::size_t>(i)];
    }
    // A game adds at most one to the counts, so 400 here leaves none for the five-number lines.
    EXPECT_EQ(through_centre, 400);
}

}  // namespace
}  // namespace zantie
