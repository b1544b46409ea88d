#pragma once

#include <memory>

#include "ui/platform/sound_output.h"

namespace zantie {

// This platform's sound device, used from one thread of its own: any call may wait for the sound
// system, or hang with it.
class SoundPlayer {
  public:
    virtual ~SoundPlayer() = default;
    // Plays `clip` in place of whatever still plays. A device that failed or was never opened is
    // opened afresh, so one that appears later is used from the next clip on.
    virtual void play(std::shared_ptr<const SoundClip> clip) = 0;
    virtual void close() = 0;
};

// Opens nothing yet.
std::unique_ptr<SoundPlayer> make_sound_player();

}  // namespace zantie
