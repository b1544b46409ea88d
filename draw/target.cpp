/*
 * Chooses the ball count at which a special draw completes its line. The mode decides between a
 * fixed count, a random one and a natural one, which reads a base for the crowd size from the
 * probability table, adds a random offset and clamps the sum. Nothing is remembered between calls.
 */
#include "draw/target.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace zantie {

const std::array<double, CDF_LAST_BALL - CDF_FIRST_BALL + 1> CARD_BINGO_CDF = {
    0.0000025,  // 4
    0.000016,   // 5
    0.000049,   // 6
    0.000119,   // 7
    0.0002425,  // 8
    0.000466,   // 9
    0.000802,   // 10
    0.001285,   // 11
    0.0019785,  // 12
    0.002943,   // 13
    0.0041995,  // 14
    0.0058215,  // 15
    0.0079615,  // 16
    0.010613,   // 17
    0.013967,   // 18
    0.018033,   // 19
    0.022873,   // 20
    0.028679,   // 21
    0.0356255,  // 22
    0.0437215,  // 23
    0.0532535,  // 24
    0.064032,   // 25
    0.076289,   // 26
    0.090474,   // 27
    0.1063095,  // 28
    0.1240175,  // 29
    0.1437355,  // 30
    0.165373,   // 31
    0.18888,    // 32
    0.2147165,  // 33
    0.2424525,  // 34
    0.2722825,  // 35
    0.303869,   // 36
    0.337335,   // 37
    0.3722915,  // 38
    0.408587,   // 39
    0.4458355,  // 40
};

int natural_base(int participants) {
    const int n = std::max(1, participants);
    // With no other cards the power below is 1 at every ball, so the loop would stop at 40
    // straight away.
    if (n == 1) {
        return 24;
    }
    // The latest ball by which, more likely than not, none of the other n - 1 cards has a line.
    for (int t = CDF_LAST_BALL; t >= CDF_FIRST_BALL; --t) {
        const double p = CARD_BINGO_CDF[static_cast<std::size_t>(t - CDF_FIRST_BALL)];
        // With 50 cards, ball 18 gives (1 - 0.013967)^49, just above 0.5, and ball 19 falls below
        // it, so the base is 18.
        if (std::pow(1.0 - p, static_cast<double>(n - 1)) >= 0.5) {
            return t;
        }
    }
    return CDF_FIRST_BALL;
}

int natural_target(int participants, RandomSource& random) {
    const int n = std::max(1, participants);
    int result = natural_base(n) + random.uniform_int(0, 2);
    // At 300 participants the base is 12, which this floor lifts to 13; larger crowds may go
    // lower.
    if (n >= 2 && n <= 300) {
        result = std::max(13, result);
    }
    return std::min(36, result);
}

int target(std::string_view mode, int participants, RandomSource& random) {
    if (mode == MODE_KING) {
        return 4;
    }
    if (mode == MODE_BLATANT) {
        return random.uniform_int(8, 12);
    }
    // Mode texts that match neither constant also end up here.
    return natural_target(participants, random);
}

}  // namespace zantie
