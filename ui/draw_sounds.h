#pragma once

#include <array>
#include <functional>
#include <memory>

#include "ui/draw_sound.h"
#include "ui/platform/sound_output.h"

namespace zantie {

// The draws' sound, on or off for the run. Nothing is opened or made before a draw sounds: with
// the sound off, no sound device is opened at all.
class DrawSounds {
  public:
    using OutputFactory = std::function<std::unique_ptr<SoundOutput>()>;

    explicit DrawSounds(OutputFactory make_output) : make_output_(std::move(make_output)) {}
    DrawSounds(const DrawSounds&) = delete;
    DrawSounds& operator=(const DrawSounds&) = delete;

    bool enabled() const { return enabled_; }
    void set_enabled(bool enabled) { enabled_ = enabled; }
    // Whether a voice calls each number as it settles, over the chime's tail.
    void set_voice_calls(bool calls) {
        tail_ = calls ? ChimeTail::makes_way_for_voice : ChimeTail::rings_out;
    }

    // A draw has started: its whole sound goes to the output at once.
    void draw_started();

  private:
    OutputFactory make_output_;
    std::unique_ptr<SoundOutput> output_;
    std::array<std::shared_ptr<const SoundClip>, 2> clips_;  // by ChimeTail, made when first played
    ChimeTail tail_ = ChimeTail::rings_out;
    bool enabled_ = true;
};

}  // namespace zantie
