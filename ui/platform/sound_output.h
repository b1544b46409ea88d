#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace zantie {

using SoundClip = std::vector<std::int16_t>;  // SOUND_RATE, mono, 16-bit

// Plays clips on the default sound device without ever waiting for the sound system: a slow, hung
// or missing server costs the caller its sound and nothing else, and one that appears later is
// used from the next clip on. A clip handed on while another plays takes its place.
class SoundOutput {
  public:
    virtual ~SoundOutput() = default;
    virtual void play(std::shared_ptr<const SoundClip> clip) = 0;
};

// This platform's output. Opens nothing yet: the device is opened at the first clip.
std::unique_ptr<SoundOutput> make_sound_output();

}  // namespace zantie
