#pragma once

#include <cstdint>
#include <vector>

namespace zantie {

// The caller's sounds are mono, 16-bit, at this rate.
inline constexpr int SOUND_RATE = 48000;

using SoundClip = std::vector<std::int16_t>;  // SOUND_RATE, mono, 16-bit

}  // namespace zantie
