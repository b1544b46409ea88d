#include "draw/random_source.h"

#include <cstdint>
#include <random>

namespace zantie {

RandomSource RandomSource::unpredictable() {
    std::random_device device;
    // random_device yields 32 bits per call; the engine takes a 64-bit seed.
    const std::uint64_t high = device();
    const std::uint64_t low = device();
    return RandomSource((high << 32) | low);
}

}  // namespace zantie
