/*
 * Plays a draw's sound through an output kept between draws.
 */
#include "ui/draw_sounds.h"

#include "ui/draw_sound.h"

namespace zantie {

void DrawSounds::draw_started() {
    if (!enabled_) {
        return;
    }
    // Switching the sound off keeps the output, so switching it on again reuses it.
    if (output_ == nullptr) {
        output_ = make_output_();
        clip_ = std::make_shared<const SoundClip>(render_draw_sound());
    }
    output_->play(clip_);
}

}  // namespace zantie
