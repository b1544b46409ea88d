#include "ui/keys/key_holds.h"

namespace zantie {

void KeyHolds::observe_press(int key, std::uint64_t timestamp, bool flagged_repeat,
                             std::optional<bool> window_system_repeat) {
    KeyState& state = keys_[key];
    const bool repeat_pair = state.released_at != 0 && state.released_at == timestamp;
    const bool new_press = window_system_repeat.has_value()
                               ? !*window_system_repeat
                               : !flagged_repeat && !state.down && !repeat_pair;
    if (new_press) {
        ++state.holds;
    }
    state.down = true;
    state.released_at = 0;
}

void KeyHolds::observe_release(int key, std::uint64_t timestamp) {
    KeyState& state = keys_[key];
    state.down = false;
    state.released_at = timestamp;
}

void KeyHolds::forget_keys_down() {
    for (auto& [key, state] : keys_) {
        state.down = false;
        state.released_at = 0;
    }
}

bool KeyHolds::receive_press(int key, bool flagged_repeat) {
    const auto found = keys_.find(key);
    if (found == keys_.end()) {
        return flagged_repeat;
    }
    KeyState& state = found->second;
    if (state.received == state.holds) {
        return true;
    }
    // A hold the window system shows whose press a bridge reposts later still counts once, even
    // when the key has since been pressed again: the later press's copy then continues it.
    state.received = state.holds;
    return false;
}

}  // namespace zantie
