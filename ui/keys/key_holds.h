#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>

namespace zantie {

// Which key presses continue a key held down. The window system repeats a held key, and under X11
// each repeat is a release and a press with the same timestamp; Qt flags the pair as repeated
// only when the press is already queued when it reads the release, which a busy machine often
// misses. So a press counts as new only after a real release: one that is not followed by a press
// of the same key at the same time. Where the window system itself says whether a press repeats
// (Windows), its word settles it, a lost release or not.
class KeyHolds {
  public:
    // The window system's own events, in the order it sent them. A timestamp of 0 is unknown.
    // `window_system_repeat` is the window system's own flag on the press, where it gives one.
    void observe_press(int key, std::uint64_t timestamp, bool flagged_repeat,
                       std::optional<bool> window_system_repeat = std::nullopt);
    void observe_release(int key, std::uint64_t timestamp);
    // The keyboard has moved to another window, or away from the program: the releases of keys
    // down may go elsewhere, so take them as released, lest a key's next press count as held.
    void forget_keys_down();

    // A press of `key` reaches a widget: records it, and tells whether it continues a hold whose
    // first press a widget already received. A press the window system never showed (one made by
    // the program itself) is judged by its flag.
    bool receive_press(int key, bool flagged_repeat);

  private:
    struct KeyState {
        bool down = false;
        std::uint64_t released_at = 0;  // 0 while down, or when unknown
        std::uint64_t holds = 0;        // new presses seen so far
        std::uint64_t received = 0;     // the last of them that a widget received
    };
    std::unordered_map<int, KeyState> keys_;
};

}  // namespace zantie
