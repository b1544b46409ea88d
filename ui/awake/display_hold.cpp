#include "ui/awake/display_hold.h"

namespace zantie {

void DisplayHold::set_game_running(bool running) {
    game_running_ = running;
    apply();
}

void DisplayHold::set_fullscreen(bool fullscreen) {
    fullscreen_ = fullscreen;
    apply();
}

// Tells the desktop only of changes: each hold and each release is one request.
void DisplayHold::apply() {
    const bool held = game_running_ || fullscreen_;
    if (held != held_) {
        held_ = held;
        awake_.set_held(held);
    }
}

}  // namespace zantie
