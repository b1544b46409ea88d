#pragma once

#include <chrono>

namespace zantie {

// The roulette's twelve frames slow down: frame i stays 45 + 8 * i milliseconds, and the number
// settles when the last one ends.
inline constexpr int ROULETTE_FRAMES = 12;

constexpr std::chrono::milliseconds roulette_frame_delay(int frame) {
    return std::chrono::milliseconds(45 + 8 * frame);
}

// When frame `frame` shows, from the start of the draw; frame ROULETTE_FRAMES is the settling.
constexpr std::chrono::milliseconds roulette_frame_start(int frame) {
    std::chrono::milliseconds start{0};
    for (int earlier = 0; earlier < frame; ++earlier) {
        start += roulette_frame_delay(earlier);
    }
    return start;
}

}  // namespace zantie
