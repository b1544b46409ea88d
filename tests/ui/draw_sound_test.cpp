// The sound of a draw as the caller makes it: a click as each roulette frame shows, a chime as the
// number settles, loud enough to hear and never clipped.
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "ui/draw_sound.h"
#include "ui/roulette_timing.h"

namespace {

// Where sounds start: the first sample above a tenth of the peak after at least 5 ms below it.
std::vector<double> onsets_ms(const std::vector<std::int16_t>& samples, int peak) {
    std::vector<double> onsets;
    const int quiet_needed = zantie::SOUND_RATE / 200;
    int quiet = quiet_needed;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (std::abs(samples[i]) > peak / 10) {
            if (quiet >= quiet_needed) {
                onsets.push_back(1000.0 * static_cast<double>(i) / zantie::SOUND_RATE);
            }
            quiet = 0;
        } else {
            ++quiet;
        }
    }
    return onsets;
}

}  // namespace

class DrawSoundTest : public QObject {
    Q_OBJECT

  private slots:
    void clicks_follow_the_frames_and_the_chime_the_settling() {
        const std::vector<std::int16_t> sound = zantie::render_draw_sound();
        int peak = 0;
        for (std::int16_t sample : sound) {
            peak = std::max(peak, std::abs(static_cast<int>(sample)));
        }
        // Below -3 dBFS, and no quieter than -6 dBFS.
        QVERIFY2(peak < 32767 * std::pow(10.0, -3.0 / 20), qPrintable(QString::number(peak)));
        QVERIFY2(peak > 32767 * std::pow(10.0, -6.0 / 20), qPrintable(QString::number(peak)));

        const std::vector<double> onsets = onsets_ms(sound, peak);
        QCOMPARE(onsets.size(), std::size_t{zantie::ROULETTE_FRAMES + 1});
        for (int frame = 0; frame <= zantie::ROULETTE_FRAMES; ++frame) {
            const double due = static_cast<double>(zantie::roulette_frame_start(frame).count());
            QVERIFY2(std::abs(onsets[static_cast<std::size_t>(frame)] - due) < 1.0,
                     qPrintable(QStringLiteral("sound %1 starts at %2 ms, not %3 ms")
                                    .arg(frame)
                                    .arg(onsets[static_cast<std::size_t>(frame)])
                                    .arg(due)));
        }
        // The chime rings on for over half a second after the settling, and fades to silence.
        const double length_ms = 1000.0 * static_cast<double>(sound.size()) / zantie::SOUND_RATE;
        QVERIFY(length_ms - onsets.back() >= 600);
        QCOMPARE(sound.front(), std::int16_t{0});
        QVERIFY(std::abs(sound.back()) <= 1);
    }
};

QTEST_APPLESS_MAIN(DrawSoundTest)
#include "draw_sound_test.moc"
