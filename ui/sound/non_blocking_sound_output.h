#pragma once

#include <memory>

#include "ui/sound/sound_clip.h"

namespace zantie {

// Plays clips on the default sound device without ever waiting for the sound system: a slow, hung
// or missing server costs the caller its sound and nothing else, and one that appears later is
// used from the next clip on. A clip handed on while another plays takes its place.
class NonBlockingSoundOutput {
  public:
    virtual ~NonBlockingSoundOutput() = default;
    virtual void play(std::shared_ptr<const SoundClip> clip) = 0;
};

// The platform's sound device behind a thread of its own. Opens nothing yet: the device is opened
// at the first clip.
std::unique_ptr<NonBlockingSoundOutput> make_non_blocking_sound_output();

}  // namespace zantie
