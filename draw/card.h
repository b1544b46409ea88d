#pragma once

#include <array>

namespace zantie {

inline constexpr int MAX_NUMBER = 75;  // balls are numbered 1 to MAX_NUMBER
inline constexpr int CARD_SIZE = 5;

// A cell holds a ball number (1..75), EMPTY_CELL, or FREE at the centre.
using Cell = int;
inline constexpr Cell FREE = 0;
inline constexpr Cell EMPTY_CELL = -1;

using Row = std::array<Cell, CARD_SIZE>;
using Card = std::array<Row, CARD_SIZE>;  // card[y][x]: row y from the top, column x from the left
using Line = std::array<Cell, CARD_SIZE>;
using Lines = std::array<Line, 12>;

// Every ordinary cell empty, FREE at the centre.
Card empty_card();

// A card from its 24 ordinary cells in reading order (row by row, the centre left out).
Card card_from_cells(const std::array<Cell, 24>& cells);

// The 12 lines, in this order: rows top to bottom, columns left to right,
// the main diagonal, then the anti-diagonal from the top-right corner.
Lines lines(const Card& card);

// True when the line goes through the centre.
bool has_free(const Line& line);

// True when every entry of the line is FREE or satisfies contains(entry).
template <class Set>
bool complete_for(const Line& line, const Set& contains) {
    for (Cell cell : line) {
        if (cell != FREE && !contains(cell)) {
            return false;
        }
    }
    return true;
}

// True when all 24 ordinary cells hold distinct numbers from 1 to 75.
bool valid(const Card& card);

}  // namespace zantie
