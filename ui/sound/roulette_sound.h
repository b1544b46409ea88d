#pragma once

#include <array>
#include <functional>
#include <memory>

#include "ui/sound/non_blocking_sound_output.h"
#include "ui/sound/roulette_clip.h"

namespace zantie {

// The draws' sound, on or off for the run. Nothing is opened or made before a draw sounds: with
// the sound off, no sound device is opened at all.
class RouletteSound {
  public:
    using OutputFactory = std::function<std::unique_ptr<NonBlockingSoundOutput>()>;

    explicit RouletteSound(OutputFactory make_output) : make_output_(std::move(make_output)) {}
    RouletteSound(const RouletteSound&) = delete;
    RouletteSound& operator=(const RouletteSound&) = delete;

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
    std::unique_ptr<NonBlockingSoundOutput> output_;
    std::array<std::shared_ptr<const SoundClip>, 2> clips_;  // by ChimeTail, made when first played
    ChimeTail tail_ = ChimeTail::rings_out;
    bool enabled_ = true;
};

}  // namespace zantie
