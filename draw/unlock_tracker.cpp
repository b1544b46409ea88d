#include "draw/unlock_tracker.h"

#include <stdexcept>

namespace zantie {

namespace {

// Key names are ASCII; only a one-character name is a letter that Caps Lock may have raised.
std::string normalised(std::string_view key) {
    std::string name(key);
    if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z') {
        name[0] = static_cast<char>(name[0] - 'A' + 'a');
    }
    return name;
}

}  // namespace

UnlockTracker::UnlockTracker(std::vector<std::string> sequence) : sequence_(std::move(sequence)) {
    if (sequence_.empty()) {
        throw std::invalid_argument("an unlock sequence needs at least one key");
    }
}

bool UnlockTracker::track(std::string_view key) {
    const std::string k = normalised(key);
    if (k == sequence_[matched_]) {
        if (++matched_ == sequence_.size()) {
            matched_ = 0;
            return true;
        }
        return false;
    }
    matched_ = k == sequence_.front() ? 1 : 0;
    return false;
}

}  // namespace zantie
