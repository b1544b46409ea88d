/*
 * Checks how BingoState keeps its stored plan in step with the drawn history. The fixture supplies
 * a card and a mode, and each test decides when to switch the special draw on. The next
 * choose_next then builds a plan that continues the history; it is followed while the history
 * matches its start and replaced when it does not.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <numeric>
#include <vector>

#include "draw/bingo_state.h"
#include "plan_checks.h"

namespace zantie {
namespace {

using test::is_full_permutation;

class SpecialDraw : public ::testing::Test {
  protected:
    SpecialDraw() : state(random) {
        std::array<Cell, 24> cells{};
        std::iota(cells.begin(), cells.end(), 51);
        state.card = card_from_cells(cells);
        state.special_mode = MODE_BLATANT;
    }

    void draw(int times) {
        for (int i = 0; i < times; ++i) {
            state.commit_draw(state.choose_next());
        }
    }

    // Must stay above state: members are initialised in the order of their declaration, and state
    // is constructed from this source.
    RandomSource random{51};
    BingoState state;
};

TEST_F(SpecialDraw, FollowsOnePlanForTheWholeGame) {
    state.special_enabled = true;
    draw(1);
    const Plan plan = state.special_plan;
    ASSERT_EQ(plan.size(), 75u);
    draw(74);
    EXPECT_EQ(state.special_plan, plan);
    EXPECT_EQ(state.drawn, plan);
}

TEST_F(SpecialDraw, SwitchedOnMidGameContinuesWithoutRepeating) {
    draw(10);
    const std::vector<int> fair_draws = state.drawn;
    state.special_enabled = true;
    draw(65);
    EXPECT_TRUE(std::equal(fair_draws.begin(), fair_draws.end(), state.special_plan.begin()));
    EXPECT_TRUE(is_full_permutation(state.drawn));
}

TEST_F(SpecialDraw, PlanThatNoLongerMatchesTheHistoryIsReplaced) {
    state.special_enabled = true;
    draw(1);
    const int planned_second = state.special_plan[1];
    // The old plan has this number second, not first, so the history no longer matches its start
    // and the new plan must open with it.
    state.drawn = {planned_second};  // a history the plan was not built for
    const int next = state.choose_next();
    EXPECT_NE(next, planned_second);
    EXPECT_EQ(state.special_plan.front(), planned_second);
}

TEST_F(SpecialDraw, ClearingTheGameBuildsAFreshPlanAtTheNextDraw) {
    state.special_enabled = true;
    draw(5);
    state.clear_game();
    ASSERT_TRUE(state.special_plan.empty());
    const int first = state.choose_next();
    ASSERT_EQ(state.special_plan.size(), 75u);
    EXPECT_EQ(first, state.special_plan.front());
}

}  // namespace
}  // namespace zantie
