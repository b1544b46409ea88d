#pragma once

#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include "app/bingo_app.h"
#include "draw/random_source.h"
#include "tests/ui/fakes.h"
#include "ui/keys/key_hook_application.h"

namespace zantie::testing {

// A caller on its own main window, with hand-run timers and scripted message boxes. Its widgets
// are found by name, as a person finds them by sight.
struct CallerFixture {
    explicit CallerFixture(std::uint64_t seed = 20261215) : random(seed) {}

    template <class Widget = QWidget>
    Widget* widget(const QString& name) const {
        Widget* found = root.findChild<Widget*>(name);
        Q_ASSERT(found != nullptr);
        return found;
    }
    QPushButton* draw_button() const { return widget<QPushButton>(QStringLiteral("draw")); }
    QPushButton* reset_button() const { return widget<QPushButton>(QStringLiteral("reset")); }
    QPushButton* fullscreen_button() const {
        return widget<QPushButton>(QStringLiteral("fullscreen"));
    }
    QLabel* label(const QString& name) const {
        return widget<QLabel>(name);
    }  // number, remaining, recent
    QLabel* ball(int number) const { return label(QStringLiteral("ball_%1").arg(number)); }

    const BingoState& state() const { return app.state(); }
    // A draw runs from its first frame until its commit, and the draw button is disabled.
    bool animating() const { return !draw_button()->isEnabled(); }
    bool fullscreen() const { return root.windowState().testFlag(Qt::WindowFullScreen); }

    // What the buttons do, by their click.
    void start_draw() const { draw_button()->click(); }
    void reset() const { reset_button()->click(); }
    // Starts a draw and runs its roulette to the commit.
    void draw_once() {
        start_draw();
        scheduler.run_all();
    }

    RandomSource random;
    ManualScheduler scheduler;
    ScriptedMessageBoxes boxes;
    RecordingDisplayAwake display;
    SoundRecord sound;
    VoiceRecord voice;
    QWidget root;
    BingoApp app{root, random, scheduler, boxes, recording_services(display, sound, voice)};
};

// The QtTest main for our tests: the key hook needs the caller's application class.
#define ZANTIE_QTEST_MAIN(TestClass)                        \
    int main(int argc, char** argv) {                       \
        zantie::KeyHookApplication application(argc, argv); \
        TestClass test;                                     \
        return QTest::qExec(&test, argc, argv);             \
    }

}  // namespace zantie::testing
