/*
 * Checks which cards count as valid and when a line counts as complete. Most tests start from the
 * numbers 1 to 24 laid out around the free centre, then change one thing or ask about one line.
 * The bad cells are a parameterised suite, so each kind of fault is reported as its own test.
 */
#include <gtest/gtest.h>

#include <array>
#include <numeric>
#include <ostream>
#include <set>

#include "draw/card.h"

namespace zantie {
namespace {

std::array<Cell, 24> one_to_24() {
    std::array<Cell, 24> cells{};
    std::iota(cells.begin(), cells.end(), 1);
    return cells;
}

TEST(Card, DefaultCardIsEmptyAroundFreeAndNotValid) {
    const Card card = empty_card();
    EXPECT_EQ(card[2][2], FREE);
    EXPECT_EQ(card[0][0], EMPTY_CELL);
    EXPECT_EQ(card[4][4], EMPTY_CELL);
    EXPECT_FALSE(valid(card));
}

TEST(Card, AnyTwentyFourDistinctBallsMakeAValidCard) {
    EXPECT_TRUE(valid(card_from_cells(one_to_24())));
    std::array<Cell, 24> high{};
    std::iota(high.rbegin(), high.rend(), 52);  // 75 down to 52, in no column order
    EXPECT_TRUE(valid(card_from_cells(high)));
}

struct BadCell {
    const char* name;
    std::size_t index;
    Cell value;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// BadCell.
void PrintTo(const BadCell& bad, std::ostream* out) {
    *out << bad.name;
}

class InvalidCard : public ::testing::TestWithParam<BadCell> {};

TEST_P(InvalidCard, IsRefused) {
    std::array<Cell, 24> cells = one_to_24();
    // Only one cell differs from a valid card, so a refusal can come from nothing else. In the
    // duplicate row, index 23 changes from 24 to 1, which index 0 already holds.
    cells[GetParam().index] = GetParam().value;
    EXPECT_FALSE(valid(card_from_cells(cells)));
}

INSTANTIATE_TEST_SUITE_P(Card, InvalidCard,
                         ::testing::Values(BadCell{"duplicate", 23, 1},
                                           BadCell{"empty_cell", 10, EMPTY_CELL},
                                           BadCell{"zero", 0, 0}, BadCell{"above_75", 5, 76},
                                           BadCell{"negative", 12, -7}),
                         [](const auto& row) { return row.param.name; });

TEST(Card, NumberInTheCentreIsRefused) {
    Card card = card_from_cells(one_to_24());
    // 25 is in range and not on the card yet, so only its position can make the card invalid.
    card[2][2] = 25;
    EXPECT_FALSE(valid(card));
}

TEST(Card, FreeLinesNeedFourNumbersOthersFive) {
    const Lines all = lines(card_from_cells(one_to_24()));
    const Line& row_2 = all[2];  // 11 12 FREE 13 14
    const Line& row_0 = all[0];  // 1 2 3 4 5
    const auto holds = [](std::set<int> numbers) {
        // The set is captured by copy because the parameter is gone by the time the returned
        // predicate runs.
        return [numbers](Cell cell) { return numbers.count(cell) > 0; };
    };
    EXPECT_TRUE(has_free(row_2));
    EXPECT_FALSE(has_free(row_0));
    EXPECT_TRUE(complete_for(row_2, holds({11, 12, 13, 14})));
    EXPECT_FALSE(complete_for(row_2, holds({11, 12, 13})));
    // The 60 is not on the row, which shows that extra drawn numbers do no harm.
    EXPECT_TRUE(complete_for(row_0, holds({1, 2, 3, 4, 5, 60})));
    EXPECT_FALSE(complete_for(row_0, holds({1, 2, 3, 4})));
}

}  // namespace
}  // namespace zantie
