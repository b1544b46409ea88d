#pragma once

#include "ui/sound/sound_clip.h"

namespace zantie {

// How the chime ends: ringing out, or cut short, so that a voice calling the number as it settles
// is heard over it.
enum class ChimeTail { rings_out, makes_way_for_voice };

// The sound of one draw, made in memory: a short bright click as each of the roulette's twelve
// frames shows, and a bell-like chime as the number settles. Its peak stays below -3 dBFS, and it
// starts in silence and ends in 2048 samples of it. The clicks are the same whichever way the
// chime ends.
SoundClip render_roulette_clip(ChimeTail tail);

}  // namespace zantie
