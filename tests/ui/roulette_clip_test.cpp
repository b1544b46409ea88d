// The sound of a draw as the caller makes it: a click as each roulette frame shows, a chime as the
// number settles, loud enough to hear and never clipped; before a voice, the same clicks and a
// chime that fades before the voice begins.
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "ui/game/roulette_timing.h"
#include "ui/sound/roulette_clip.h"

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

int peak_of(const std::vector<std::int16_t>& samples) {
    int peak = 0;
    for (std::int16_t sample : samples) {
        peak = std::max(peak, std::abs(static_cast<int>(sample)));
    }
    return peak;
}

// The level of MS milliseconds of the sound from FROM_MS on, in dB below full scale.
double level_db(const std::vector<std::int16_t>& samples, double from_ms, double ms) {
    const auto at = [](double t) {
        return static_cast<std::size_t>(t * zantie::SOUND_RATE / 1000);
    };
    double energy = 0;
    for (std::size_t i = at(from_ms); i < at(from_ms + ms) && i < samples.size(); ++i) {
        energy += static_cast<double>(samples[i]) * samples[i];
    }
    return 10 *
           std::log10(std::max(energy / static_cast<double>(at(ms)), 1e-3) / (32767.0 * 32767));
}

}  // namespace

Q_DECLARE_METATYPE(zantie::ChimeTail)

class RouletteClipTest : public QObject {
    Q_OBJECT

  private slots:
    void clicks_follow_the_frames_and_the_chime_the_settling_data() {
        QTest::addColumn<zantie::ChimeTail>("tail");
        QTest::addColumn<double>("quietest_peak_db");
        QTest::newRow("ringing out") << zantie::ChimeTail::rings_out << -6.0;
        QTest::newRow("before a voice, at half the level")
            << zantie::ChimeTail::makes_way_for_voice << -12.0;
    }

    void clicks_follow_the_frames_and_the_chime_the_settling() {
        QFETCH(zantie::ChimeTail, tail);
        QFETCH(double, quietest_peak_db);
        const std::vector<std::int16_t> sound = zantie::render_roulette_clip(tail);
        const int peak = peak_of(sound);
        QVERIFY2(peak < 32767 * std::pow(10.0, -3.0 / 20), qPrintable(QString::number(peak)));
        QVERIFY2(peak > 32767 * std::pow(10.0, quietest_peak_db / 20),
                 qPrintable(QString::number(peak)));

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
        QCOMPARE(sound.front(), std::int16_t{0});
        QVERIFY(std::abs(sound.back()) <= 1);
    }

    // Ringing out, the chime is heard for over half a second after the settling. Before a voice
    // the clicks are the same, sample for sample, and what rings of the chime from 50 ms after
    // the settling, when a voice begins at the soonest, is below -40 dBFS.
    void the_chime_makes_way_for_a_voice() {
        const std::vector<std::int16_t> ringing =
            zantie::render_roulette_clip(zantie::ChimeTail::rings_out);
        const std::vector<std::int16_t> short_chime =
            zantie::render_roulette_clip(zantie::ChimeTail::makes_way_for_voice);
        const double settle =
            static_cast<double>(zantie::roulette_frame_start(zantie::ROULETTE_FRAMES).count());
        const auto settle_sample = static_cast<std::ptrdiff_t>(settle * zantie::SOUND_RATE / 1000);
        QVERIFY(std::equal(ringing.begin(), ringing.begin() + settle_sample, short_chime.begin()));

        const double ringing_ms = 1000.0 * static_cast<double>(ringing.size()) / zantie::SOUND_RATE;
        QVERIFY(ringing_ms - settle >= 600);
        QVERIFY2(level_db(ringing, settle + 500, 100) > -40,
                 qPrintable(QString::number(level_db(ringing, settle + 500, 100))));
        const double remainder = level_db(short_chime, settle + 50, 100);
        QVERIFY2(remainder < -40, qPrintable(QStringLiteral("%1 dBFS").arg(remainder)));
    }
};

QTEST_APPLESS_MAIN(RouletteClipTest)
#include "roulette_clip_test.moc"
