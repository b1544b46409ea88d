#include "ui/sound/roulette_clip.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "ui/game/roulette_timing.h"

namespace zantie {

namespace {

constexpr double PEAK = 0.6;  // -4.4 dBFS
constexpr double CLICK_SECONDS = 0.012;
constexpr double CHIME_SECONDS = 0.9;
// Before a voice: a strike at half the level that fades by 22 dB in the 50 ms a voice takes to
// begin.
constexpr double SHORT_CHIME_SECONDS = 0.25;
constexpr double SHORT_CHIME_LEVEL = 0.5;
constexpr double SHORT_CHIME_DECAY = 0.02;
// PipeWire plays a stream a whole graph cycle at a time, and Wine's driver in periods of its own;
// both hold back a last part shorter than one until more comes, which the next draw's clip then
// replaces. The clip ends in silence as long as PipeWire's longest cycle, so only silence waits.
constexpr int TRAILING_SILENCE = 2048;

double seconds_of(int sample) {
    return static_cast<double>(sample) / SOUND_RATE;
}

int samples_of(double seconds) {
    return static_cast<int>(std::lround(seconds * SOUND_RATE));
}

// Rises from silence over `rise` seconds and falls back to it over the last `fall` seconds of
// `length`, along half a sine wave each, so neither edge clicks.
double edges(double t, double length, double rise, double fall) {
    const double quarter = std::numbers::pi / 2;
    const double in = t < rise ? std::sin(quarter * t / rise) : 1.0;
    const double out = t > length - fall ? std::sin(quarter * (length - t) / fall) : 1.0;
    return in * in * out * out;
}

// A tick of two high partials that dies away within a few milliseconds.
double click(double t) {
    const double tone = 0.6 * std::sin(2 * std::numbers::pi * 2600 * t) +
                        0.4 * std::sin(2 * std::numbers::pi * 4100 * t);
    return tone * std::exp(-t / 0.0025) * edges(t, CLICK_SECONDS, 0.0005, 0.002);
}

// A small bell: a fundamental with the inharmonic partials of a struck bar, the higher ones
// fading sooner.
double chime(double t) {
    struct Partial {
        double ratio, level, decay;
    };
    constexpr Partial partials[] = {
        {1.0, 1.0, 0.45}, {2.0, 0.35, 0.3}, {2.76, 0.3, 0.2}, {5.4, 0.12, 0.08}};
    constexpr double fundamental = 1046.5;  // C6
    double sum = 0;
    for (const Partial& p : partials) {
        sum += p.level * std::exp(-t / p.decay) *
               std::sin(2 * std::numbers::pi * fundamental * p.ratio * t);
    }
    return sum * edges(t, CHIME_SECONDS, 0.003, 0.05);
}

double short_chime(double t) {
    return SHORT_CHIME_LEVEL * std::exp(-t / SHORT_CHIME_DECAY) * chime(t) *
           edges(t, SHORT_CHIME_SECONDS, 0.0, 0.05);
}

void add(std::vector<double>& mix, int start, double seconds, double (*sound)(double)) {
    const int length = samples_of(seconds);
    for (int i = 0; i < length; ++i) {
        mix[static_cast<std::size_t>(start + i)] += sound(seconds_of(i));
    }
}

std::vector<double> mix_of(ChimeTail tail) {
    const auto start_of = [](int frame) {
        return samples_of(static_cast<double>(roulette_frame_start(frame).count()) / 1000);
    };
    const int chime_start = start_of(ROULETTE_FRAMES);
    const bool rings_out = tail == ChimeTail::rings_out;
    const double chime_seconds = rings_out ? CHIME_SECONDS : SHORT_CHIME_SECONDS;
    std::vector<double> mix(
        static_cast<std::size_t>(chime_start + samples_of(chime_seconds) + TRAILING_SILENCE));
    for (int frame = 0; frame < ROULETTE_FRAMES; ++frame) {
        add(mix, start_of(frame), CLICK_SECONDS, click);
    }
    add(mix, chime_start, chime_seconds, rings_out ? chime : short_chime);
    return mix;
}

}  // namespace

SoundClip render_roulette_clip(ChimeTail tail) {
    // Scaled as the ringing chime is, so the clicks sound alike either way.
    double loudest = 0;
    for (double value : mix_of(ChimeTail::rings_out)) {
        loudest = std::max(loudest, std::abs(value));
    }
    const std::vector<double> mix = mix_of(tail);
    SoundClip samples(mix.size());
    std::transform(mix.begin(), mix.end(), samples.begin(), [loudest](double value) {
        return static_cast<std::int16_t>(std::lround(value / loudest * PEAK * 32767));
    });
    return samples;
}

}  // namespace zantie
