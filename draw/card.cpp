/*
 * Builds 5 by 5 cards, reads their lines and checks their numbers. Both builders put FREE at the
 * centre, and valid() turns down the empty or out-of-range cells that cannot serve as bit indices
 * when a plan is made.
 */
#include "draw/card.h"

#include <algorithm>
#include <bitset>
#include <cstddef>

namespace zantie {

namespace {

constexpr std::size_t SIDE = CARD_SIZE;
constexpr std::size_t CENTRE = SIDE / 2;

bool is_centre(std::size_t y, std::size_t x) {
    return y == CENTRE && x == CENTRE;
}

}  // namespace

Card empty_card() {
    Card card{};
    for (Row& row : card) {
        row.fill(EMPTY_CELL);
    }
    card[CENTRE][CENTRE] = FREE;
    return card;
}

Card card_from_cells(const std::array<Cell, 24>& cells) {
    Card card = empty_card();
    auto next = cells.begin();
    for (std::size_t y = 0; y < SIDE; ++y) {
        for (std::size_t x = 0; x < SIDE; ++x) {
            // The iterator advances on ordinary cells only: cells[11] lands at card[2][1] and
            // cells[12] at card[2][3].
            if (!is_centre(y, x)) {
                card[y][x] = *next++;
            }
        }
    }
    return card;
}

Lines lines(const Card& card) {
    Lines result{};
    for (std::size_t i = 0; i < SIDE; ++i) {
        for (std::size_t j = 0; j < SIDE; ++j) {
            result[i][j] = card[i][j];         // row i
            result[SIDE + i][j] = card[j][i];  // column i
        }
        // The diagonals take indices 10 and 11; at i = 1 the second reads card[1][3].
        result[2 * SIDE][i] = card[i][i];
        result[2 * SIDE + 1][i] = card[i][SIDE - 1 - i];
    }
    return result;
}

bool has_free(const Line& line) {
    return std::ranges::find(line, FREE) != line.end();
}

bool valid(const Card& card) {
    // Card is a plain array, so the centre is checked too rather than trusted.
    if (card[CENTRE][CENTRE] != FREE) {
        return false;
    }
    std::bitset<MAX_NUMBER + 1> seen;
    for (std::size_t y = 0; y < SIDE; ++y) {
        for (std::size_t x = 0; x < SIDE; ++x) {
            if (is_centre(y, x)) {
                continue;
            }
            const Cell cell = card[y][x];
            // The range is tested first, because a cell of -1 cast to unsigned would make test()
            // throw. It also rejects FREE away from the centre.
            if (cell < 1 || cell > MAX_NUMBER || seen.test(static_cast<std::size_t>(cell))) {
                return false;
            }
            seen.set(static_cast<std::size_t>(cell));
        }
    }
    return true;
}

}  // namespace zantie
