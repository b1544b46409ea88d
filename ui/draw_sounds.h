#pragma once

#include <functional>
#include <memory>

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

    // A draw has started: its whole sound goes to the output at once.
    void draw_started();

  private:
    OutputFactory make_output_;
    std::unique_ptr<SoundOutput> output_;
    std::shared_ptr<const SoundClip> clip_;
    bool enabled_ = true;
};

}  // namespace zantie
