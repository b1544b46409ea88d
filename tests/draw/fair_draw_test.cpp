/*
 * Plays bingo games on BingoState and checks the fair draw, the clearing of a game and the writing
 * of settings. A draw takes two steps: choose_next names a number without recording it, and
 * commit_draw then puts it into the history, so the game loops call them in turn. Each test seeds
 * its own RandomSource and builds its state on it, which makes every run repeat the same draws.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <numeric>
#include <vector>

#include "draw/bingo_state.h"

namespace zantie {
namespace {

TEST(FairDraw, AWholeGameDrawsEveryNumberOnce) {
    RandomSource random(11);
    BingoState state(random);
    for (int draw = 0; draw < MAX_NUMBER; ++draw) {
        const int number = state.choose_next();
        // This has to come before commit_draw, because the number is in the history afterwards.
        ASSERT_EQ(std::ranges::count(state.drawn, number), 0) << "repeated " << number;
        ASSERT_GE(number, 1);
        ASSERT_LE(number, MAX_NUMBER);
        state.commit_draw(number);
    }
    EXPECT_EQ(state.remaining_count(), 0);
}

TEST(FairDraw, WithOneNumberLeftReturnsIt) {
    RandomSource random(12);
    for (int left = 1; left <= MAX_NUMBER; ++left) {
        BingoState state(random);
        for (int number = MAX_NUMBER; number >= 1; --number) {
            if (number != left) {
                // Commits need no choose_next before them. Each pass records 74 numbers by hand,
                // so only `left` can still come.
                state.commit_draw(number);
            }
        }
        EXPECT_EQ(state.choose_next(), left);
    }
}

// Chi-square over the 75 first draws of many games; the seed fixes the outcome, and the bound
// is the 0.999 quantile for 74 degrees of freedom, so a fair draw passes with room to spare.
TEST(FairDraw, FirstDrawIsUniform) {
    RandomSource random(13);
    constexpr int GAMES = 75 * 400;
    // One slot more than there are numbers, so that a ball number is its own index; slot 0 stays
    // at zero and the sum below starts at 1.
    std::array<int, MAX_NUMBER + 1> counts{};
    for (int game = 0; game < GAMES; ++game) {
        BingoState state(random);
        ++counts[static_cast<std::size_t>(state.choose_next())];
    }
    const double expected = static_cast<double>(GAMES) / MAX_NUMBER;
    double chi_square = 0.0;
    for (int number = 1; number <= MAX_NUMBER; ++number) {
        const double deviation = counts[static_cast<std::size_t>(number)] - expected;
        // Each number is expected 30000 / 75 = 400 times, so one drawn 420 times adds 20 * 20 /
        // 400 = 1.
        chi_square += deviation * deviation / expected;
    }
    EXPECT_LT(chi_square, 117.3);
}

TEST(FairDraw, InvalidCardKeepsTheDrawFairEvenWhenSpecialIsOn) {
    RandomSource random(14);
    BingoState state(random);
    // No card is assigned here, so the switch alone must not lead to a plan.
    state.special_enabled = true;
    for (int draw = 0; draw < 10; ++draw) {
        state.commit_draw(state.choose_next());
    }
    EXPECT_TRUE(state.special_plan.empty());
}

TEST(ClearGame, EmptiesHistoryAndPlanButKeepsSettings) {
    RandomSource random(15);
    BingoState state(random);
    std::array<Cell, 24> cells{};
    std::iota(cells.begin(), cells.end(), 1);
    const Card card = card_from_cells(cells);
    state.card = card;
    state.special_enabled = true;
    state.special_mode = MODE_KING;
    state.participants = 120;
    for (int draw = 0; draw < 5; ++draw) {
        state.commit_draw(state.choose_next());
    }
    // Without a plan at this point, the check for an empty one after clear_game would prove
    // nothing.
    ASSERT_FALSE(state.special_plan.empty());

    state.clear_game();

    EXPECT_TRUE(state.drawn.empty());
    EXPECT_TRUE(state.special_plan.empty());
    EXPECT_EQ(state.remaining_count(), MAX_NUMBER);
    EXPECT_TRUE(state.special_enabled);
    EXPECT_EQ(state.special_mode, MODE_KING);
    EXPECT_EQ(state.participants, 120);
    EXPECT_EQ(state.card, card);
}

TEST(ApplySettings, WritesThemAllAndEmptiesThePlan) {
    RandomSource random(16);
    BingoState state(random);
    std::array<Cell, 24> cells{};
    std::iota(cells.begin(), cells.end(), 1);
    state.apply({true, std::string(MODE_BLATANT), 50, card_from_cells(cells)});
    for (int draw = 0; draw < 5; ++draw) {
        state.commit_draw(state.choose_next());
    }
    ASSERT_EQ(state.special_plan.size(), 75u);

    // The cells become 40 to 63, and the switch, mode and participants differ from the first
    // settings too, so a value that apply left out would show up in the comparison.
    std::iota(cells.begin(), cells.end(), 40);
    const SpecialSettings saved{false, std::string(MODE_KING), 7, card_from_cells(cells)};
    state.apply(saved);

    EXPECT_EQ(state.special_settings(), saved);
    EXPECT_TRUE(state.special_plan.empty());
    EXPECT_EQ(state.drawn.size(), 5u);  // the game goes on
}

}  // namespace
}  // namespace zantie
