// When the caller keeps the display on: from a game's first draw until its reset, and while it
// fills the screen; every other time the desktop's idle rules apply.
#include <QtTest>

#include "tests/ui/caller_fixture.h"

using zantie::testing::CallerFixture;

Q_DECLARE_METATYPE(std::vector<bool>)

namespace {

// A host's steps, each as the caller's buttons take it.
void take_step(CallerFixture& caller, const QString& step) {
    if (step == QLatin1String("draw")) {  // a draw whose roulette still runs
        caller.start_draw();
    } else if (step == QLatin1String("settle")) {
        caller.scheduler.run_all();
    } else if (step == QLatin1String("F11")) {
        caller.fullscreen_button()->click();
    } else if (step == QLatin1String("reset")) {
        caller.boxes.answer_yes = true;
        caller.reset();
    } else if (step == QLatin1String("keep")) {  // the reset question answered いいえ
        caller.boxes.answer_yes = false;
        caller.reset();
    } else if (step == QLatin1String("all")) {  // every ball, then one draw more: BINGO
        for (int i = 0; i <= 75; ++i) {
            caller.draw_once();
        }
    } else {
        QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
    }
}

}  // namespace

class DisplayHoldTest : public QObject {
    Q_OBJECT

  private slots:
    // What the desktop is asked, hold (true) or release (false), one request per change.
    void display_is_held_during_a_game_and_in_full_screen_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<std::vector<bool>>("requests");
        const auto row = [](const char* name, const QString& steps, std::vector<bool> requests) {
            QTest::newRow(name) << steps.split(u' ', Qt::SkipEmptyParts) << requests;
        };
        row("no draw yet, windowed", "", {});
        row("full screen before any draw", "F11", {true});
        row("full screen and back, no draw", "F11 F11", {true, false});
        row("a first draw, mid-roulette", "draw", {true});
        row("drawn, then the roulette settles and more are drawn", "draw settle draw settle",
            {true});
        row("reset, windowed", "draw settle reset", {true, false});
        row("reset question answered いいえ", "draw settle keep", {true});
        row("reset asked mid-roulette does nothing", "draw reset settle", {true});
        row("full screen in mid-game and back", "draw settle F11 F11", {true});
        row("reset in full screen holds on", "F11 draw settle reset", {true});
        row("reset in full screen, then windowed", "F11 draw settle reset F11", {true, false});
        row("all 75 drawn and the BINGO box", "all", {true});
        row("a new game after a reset", "draw settle reset draw settle", {true, false, true});
    }
    void display_is_held_during_a_game_and_in_full_screen() {
        QFETCH(QStringList, steps);
        QFETCH(std::vector<bool>, requests);
        CallerFixture caller;
        for (const QString& step : steps) {
            take_step(caller, step);
        }
        QCOMPARE(caller.display.requests, requests);
    }
};

ZANTIE_QTEST_MAIN(DisplayHoldTest)
#include "display_hold_test.moc"
