#pragma once

#include <cstdint>
#include <vector>

namespace zantie {

// The caller's sounds are mono, 16-bit, at this rate.
inline constexpr int SOUND_RATE = 48000;

// How the chime ends: ringing out, or cut short, so that a voice calling the number as it settles
// is heard over it.
enum class ChimeTail { rings_out, makes_way_for_voice };

// The sound of one draw, made in memory: a short bright click as each of the roulette's twelve
// frames shows, and a bell-like chime as the number settles. Its peak stays below -3 dBFS, and it
// starts and ends in silence. The clicks are the same whichever way the chime ends.
std::vector<std::int16_t> render_draw_sound(ChimeTail tail);

}  // namespace zantie
