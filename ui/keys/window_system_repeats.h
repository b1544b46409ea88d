#pragma once

#include <QtGlobal>
#include <deque>
#include <optional>

namespace zantie {

// The window system's own word on which key presses repeat a key held down, where it gives one:
// Windows flags every key-down message, and that flag holds even when the release of an earlier
// press never arrived, where Qt for Windows would take the next press for a repeat. Qt delivers
// a message's press later than the message, so the flags wait here, per key, in order.
class WindowSystemRepeats {
  public:
    // A key-down message of the window system for `native_key`, flagged as a repeat or not.
    void observe_key_down(quint32 native_key, bool repeat);
    // The flag of the oldest waiting key-down of `native_key`, taken now that Qt delivers its
    // press; none when the window system gave none.
    std::optional<bool> take(quint32 native_key);
    // The program has lost the keyboard: the messages waiting will never be delivered.
    void forget();

  private:
    struct KeyDown {
        quint32 native_key;
        bool repeat;
    };
    std::deque<KeyDown> waiting_;
};

}  // namespace zantie
