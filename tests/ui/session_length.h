#pragma once

#include <QtGlobal>
#include <cstdint>

namespace zantie::testing {

// A random session's seed and number of steps: the defaults that CI runs, unless the environment
// asks for others (ZANTIE_SESSION_SEED, ZANTIE_SESSION_STEPS).
struct SessionLength {
    std::uint64_t seed;
    std::uint64_t steps;
};

inline SessionLength session_length(std::uint64_t default_seed, std::uint64_t default_steps) {
    const auto number = [](const char* name, std::uint64_t fallback) {
        bool ok = false;
        const std::uint64_t value = qEnvironmentVariable(name).toULongLong(&ok);
        return ok ? value : fallback;
    };
    return {number("ZANTIE_SESSION_SEED", default_seed),
            number("ZANTIE_SESSION_STEPS", default_steps)};
}

}  // namespace zantie::testing
