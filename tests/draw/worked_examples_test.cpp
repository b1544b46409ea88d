#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <functional>
#include <numeric>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "draw/card.h"
#include "draw/special_plan.h"

namespace zantie {
namespace {

// The worked examples of the card's lines and of the spreading arithmetic, each reduced to a
// list of numbers so that they share one table.
struct WorkedExample {
    std::string name;
    std::function<std::vector<int>()> actual;
    std::vector<int> expected;
};

std::vector<int> line_of_1_to_24(std::size_t index) {
    std::array<Cell, 24> cells{};
    std::iota(cells.begin(), cells.end(), 1);
    const Line line = lines(card_from_cells(cells))[index];
    return {line.begin(), line.end()};
}

// {ideal, first, last} of the window.
std::vector<int> window(int drawn_count, int target, int need, int i) {
    const TurnWindow w = spread_window(drawn_count, target, need, i);
    return {w.ideal, w.first, w.last};
}

WorkedExample line_row(const char* name, std::size_t index, std::vector<int> expected) {
    return {name, [index] { return line_of_1_to_24(index); }, std::move(expected)};
}

WorkedExample window_row(const char* name, int drawn_count, int target, int need, int i,
                         std::vector<int> expected) {
    return {name, [=] { return window(drawn_count, target, need, i); }, std::move(expected)};
}

// Failures name the row rather than dump its bytes.
void PrintTo(const WorkedExample& example, std::ostream* out) {
    *out << example.name;
}

class WorkedExamples : public ::testing::TestWithParam<WorkedExample> {};

TEST_P(WorkedExamples, Match) {
    EXPECT_EQ(GetParam().actual(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Draw, WorkedExamples,
    ::testing::Values(
        // The card 1..24 in reading order: all twelve lines, in their order.
        line_row("row_0", 0, {1, 2, 3, 4, 5}), line_row("row_1", 1, {6, 7, 8, 9, 10}),
        line_row("row_2", 2, {11, 12, FREE, 13, 14}), line_row("row_3", 3, {15, 16, 17, 18, 19}),
        line_row("row_4", 4, {20, 21, 22, 23, 24}), line_row("column_0", 5, {1, 6, 11, 15, 20}),
        line_row("column_1", 6, {2, 7, 12, 16, 21}), line_row("column_2", 7, {3, 8, FREE, 17, 22}),
        line_row("column_3", 8, {4, 9, 13, 18, 23}), line_row("column_4", 9, {5, 10, 14, 19, 24}),
        line_row("main_diagonal", 10, {1, 7, FREE, 18, 24}),
        line_row("anti_diagonal", 11, {5, 9, FREE, 16, 20}),
        // Target 10, four numbers: 2.25, 4.5 and 6.75; the tie goes down to the even 4.
        window_row("target_10_of_4_first", 0, 10, 4, 1, {2, 1, 4}),
        window_row("target_10_of_4_tie", 0, 10, 4, 2, {4, 2, 6}),
        window_row("target_10_of_4_third", 0, 10, 4, 3, {7, 5, 9}),
        // Target 13, five numbers: ideals 2, 5, 7, 10.
        window_row("target_13_of_5_first", 0, 13, 5, 1, {2, 1, 4}),
        window_row("target_13_of_5_second", 0, 13, 5, 2, {5, 3, 7}),
        window_row("target_13_of_5_third", 0, 13, 5, 3, {7, 5, 9}),
        window_row("target_13_of_5_fourth", 0, 13, 5, 4, {10, 8, 12}),
        // The shortest spread: windows clipped to the turns before the target.
        window_row("target_4_of_4_last", 0, 4, 4, 3, {2, 1, 3}),
        // Two drawn, target 13, four left: 2 + 2.5, 2 + 5, 2 + 7.5, with 2.5 down to 2 and 7.5 up
        // to 8; no window reaches back into the draws already made.
        window_row("after_2_of_4_first", 2, 13, 4, 1, {4, 3, 6}),
        window_row("after_2_of_4_second", 2, 13, 4, 2, {7, 5, 9}),
        window_row("after_2_of_4_third", 2, 13, 4, 3, {10, 8, 12})),
    [](const auto& row) { return row.param.name; });

}  // namespace
}  // namespace zantie
