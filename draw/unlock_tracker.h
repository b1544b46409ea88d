#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zantie {

// Watches key presses for a secret sequence of keys. A wrong key loses all progress, and counts
// as the start of a new attempt when it is the sequence's first key. Single-letter keys are
// compared in lower case, so Caps Lock does not matter.
class UnlockTracker {
  public:
    // `sequence`: key names, at least one; single letters in lower case.
    explicit UnlockTracker(std::vector<std::string> sequence);

    // Feeds one key press by name; true when it completes the sequence, which then starts over.
    bool track(std::string_view key);

    // How many keys of the sequence are matched so far.
    std::size_t matched() const { return matched_; }

  private:
    std::vector<std::string> sequence_;
    std::size_t matched_ = 0;
};

}  // namespace zantie
