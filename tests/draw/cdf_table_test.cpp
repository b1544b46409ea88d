#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "draw/card.h"
#include "draw/target.h"

namespace zantie {
namespace {

// Each line of a card as a mask of the 24 ordinary cells it covers (the centre counts as drawn).
std::array<std::uint32_t, 12> line_cell_masks() {
    std::array<Cell, 24> cells{};
    for (std::size_t i = 0; i < cells.size(); ++i) {
        cells[i] = static_cast<Cell>(i) + 1;
    }
    const Lines all = lines(card_from_cells(cells));
    std::array<std::uint32_t, 12> masks{};
    for (std::size_t i = 0; i < all.size(); ++i) {
        for (Cell cell : all[i]) {
            if (cell != FREE) {
                masks[i] |= std::uint32_t{1} << (cell - 1);
            }
        }
    }
    return masks;
}

// C(75 - u, t - u) / C(75, t): the chance that u given balls are among the first t of 75.
double all_drawn_by(int u, int t) {
    double probability = 1.0;
    for (int i = 0; i < u; ++i) {
        probability *= static_cast<double>(t - i) / static_cast<double>(MAX_NUMBER - i);
    }
    return probability;
}

// Inclusion-exclusion over every non-empty set of the 12 lines.
double exact_line_probability(int t) {
    const std::array<std::uint32_t, 12> masks = line_cell_masks();
    double probability = 0.0;
    for (unsigned subset = 1; subset < (1u << masks.size()); ++subset) {
        std::uint32_t cells = 0;
        for (std::size_t i = 0; i < masks.size(); ++i) {
            if (subset & (1u << i)) {
                cells |= masks[i];
            }
        }
        const double sign = std::popcount(subset) % 2 == 1 ? 1.0 : -1.0;
        probability += sign * all_drawn_by(std::popcount(cells), t);
    }
    return probability;
}

// The table is an estimate from two million games, so each entry may stray from the exact value
// by its sampling error; four standard errors leave room for that but not for a wrong digit.
TEST(CardBingoCdf, EveryEntryAgreesWithTheExactProbability) {
    constexpr double TRIALS = 2'000'000.0;
    for (int t = CDF_FIRST_BALL; t <= CDF_LAST_BALL; ++t) {
        const double exact = exact_line_probability(t);
        const double standard_error = std::sqrt(exact * (1.0 - exact) / TRIALS);
        const double table = CARD_BINGO_CDF[static_cast<std::size_t>(t - CDF_FIRST_BALL)];
        EXPECT_NEAR(table, exact, 4.0 * standard_error) << "ball " << t;
    }
}

// A slip in a small entry can hide inside its sampling error, but it still shows when it breaks
// the order: more balls never make a line less likely.
TEST(CardBingoCdf, RisesWithEveryBall) {
    for (std::size_t i = 1; i < CARD_BINGO_CDF.size(); ++i) {
        EXPECT_LT(CARD_BINGO_CDF[i - 1], CARD_BINGO_CDF[i])
            << "balls " << i - 1 + CDF_FIRST_BALL << " and " << i + CDF_FIRST_BALL;
    }
}

}  // namespace
}  // namespace zantie
