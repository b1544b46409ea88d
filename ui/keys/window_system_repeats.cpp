#include "ui/keys/window_system_repeats.h"

#include <algorithm>

namespace zantie {

namespace {

// Far more key-downs than can wait between two passes of the event loop. A message Qt turned into
// no press (a key the input method took) would otherwise wait for ever.
constexpr std::size_t MOST_WAITING = 64;

}  // namespace

void WindowSystemRepeats::observe_key_down(quint32 native_key, bool repeat) {
    if (waiting_.size() == MOST_WAITING) {
        waiting_.pop_front();
    }
    waiting_.push_back({native_key, repeat});
}

std::optional<bool> WindowSystemRepeats::take(quint32 native_key) {
    const auto found =
        std::find_if(waiting_.begin(), waiting_.end(),
                     [native_key](const KeyDown& d) { return d.native_key == native_key; });
    if (found == waiting_.end()) {
        return std::nullopt;
    }
    const bool repeat = found->repeat;
    waiting_.erase(found);
    return repeat;
}

void WindowSystemRepeats::forget() {
    waiting_.clear();
}

}  // namespace zantie
