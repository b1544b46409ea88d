#pragma once

#include <QWidget>

#include "draw/random_source.h"
#include "tests/ui/fakes.h"
#include "ui/bingo_app.h"
#include "ui/key_hook_application.h"

namespace zantie::testing {

// A caller on its own main window, with hand-run timers and scripted message boxes.
struct CallerFixture {
    explicit CallerFixture(std::uint64_t seed = 20261215) : random(seed) {}

    // Starts a draw and runs its roulette to the commit.
    void draw_once() {
        app.start_draw();
        scheduler.run_all();
    }

    RandomSource random;
    ManualScheduler scheduler;
    ScriptedMessageBoxes boxes;
    QWidget root;
    BingoApp app{root, random, scheduler, boxes};
};

// The QtTest main for our tests: the key hook needs the caller's application class.
#define ZANTIE_QTEST_MAIN(TestClass)                        \
    int main(int argc, char** argv) {                       \
        zantie::KeyHookApplication application(argc, argv); \
        TestClass test;                                     \
        return QTest::qExec(&test, argc, argv);             \
    }

}  // namespace zantie::testing
