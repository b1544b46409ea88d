#pragma once

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

namespace zantie {

// The program's one pseudo-random generator. The caller seeds it unpredictably;
// tests pass a fixed seed so that a failure replays.
class RandomSource {
  public:
    explicit RandomSource(std::uint64_t seed) : engine_(seed) {}

    // Seeded from std::random_device.
    static RandomSource unpredictable();

    // A uniform whole number from lo to hi inclusive; lo <= hi.
    int uniform_int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(engine_); }

    // A uniform choice of one element of a non-empty list.
    template <class T>
    const T& choice(const std::vector<T>& items) {
        const auto last = static_cast<int>(items.size()) - 1;
        return items[static_cast<std::size_t>(uniform_int(0, last))];
    }

    // A uniform shuffle of the list in place.
    template <class T>
    void shuffle(std::vector<T>& items) {
        std::shuffle(items.begin(), items.end(), engine_);
    }

  private:
    std::mt19937_64 engine_;
};

}  // namespace zantie
