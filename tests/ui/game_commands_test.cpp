// The roulette, the refusal after 75 draws, and the reset.
#include <QPointer>
#include <QtTest>
#include <algorithm>
#include <set>

#include "tests/ui/caller_fixture.h"
#include "tests/ui/dialog_access.h"

using zantie::testing::CallerFixture;
using zantie::testing::save_settings;

// These tests drive the caller through draws and resets on a manual scheduler, so a roulette
// stands still until a test runs its next step, and the labels, the drawn numbers and the boxes
// shown can be checked between frames. Each test builds its own caller and shares no state with
// the others. The last one uses real timers instead, because it is about timers that outlive the
// caller.
class GameCommandsTest : public QObject {
    Q_OBJECT

  private slots:
    void roulette_runs_twelve_slowing_frames_then_commits() {
        CallerFixture caller;
        CallerFixture& app = caller;
        // Thirty drawn numbers give the frames something to avoid: picking evenly from all 75,
        // twelve frames would miss all thirty only about once in 460 runs.
        for (int i = 0; i < 30; ++i) {
            caller.draw_once();
        }
        const std::set<int> earlier(app.state().drawn.begin(), app.state().drawn.end());
        // The thirty draws recorded their own waits, which would otherwise stand before the twelve
        // compared below.
        caller.scheduler.delays.clear();

        app.start_draw();
        QVERIFY(app.animating());
        QVERIFY(!app.draw_button()->isEnabled());
        // The first frame is already on screen when the loop starts. Each run_next ends the frame
        // just checked, and the twelfth one commits the number, so the count is still 30 at every
        // check.
        for (int frame = 0; frame < 12; ++frame) {
            // Each frame shows an undrawn number, and nothing is committed before the last.
            QVERIFY(!earlier.contains(app.label("number")->text().toInt()));
            QCOMPARE(app.state().drawn.size(), 30u);
            caller.scheduler.run_next();
        }
        QVERIFY(!caller.scheduler.has_pending());
        // Each wait is 8 ms longer than the one before, from 45 up to 45 + 11 * 8 = 133.
        QCOMPARE(caller.scheduler.delays,
                 (std::vector<int>{45, 53, 61, 69, 77, 85, 93, 101, 109, 117, 125, 133}));
        QCOMPARE(app.state().drawn.size(), 31u);
        QVERIFY(!earlier.contains(app.state().drawn.back()));
        QVERIFY(!app.animating());
        QVERIFY(app.draw_button()->isEnabled());
        QCOMPARE(app.label("number")->text(), QString::number(app.state().drawn.back()));
        QCOMPARE(app.label("remaining")->text(), QString::fromUtf8("残り 44 球"));
    }

    void late_timers_do_not_stretch_the_roulette() {
        CallerFixture caller;
        caller.scheduler.lateness = std::chrono::milliseconds(3);
        // The manual clock moves only when a step runs, so the time between here and the end is
        // the roulette's own.
        const auto started = caller.scheduler.now();
        caller.draw_once();
        // Every wait after the first is cut by the 3 ms its predecessor fired late.
        QCOMPARE(caller.scheduler.delays,
                 (std::vector<int>{45, 50, 58, 66, 74, 82, 90, 98, 106, 114, 122, 130}));
        // The twelve unshortened waits add up to 1068 ms. The second step, for example, is due at
        // 48 + 50 = 98, the same as 45 + 53 without delay, so the lateness never adds up and only
        // the last step's 3 ms remain.
        QCOMPARE(caller.scheduler.now() - started, std::chrono::milliseconds(1068 + 3));
    }

    void with_one_ball_left_every_frame_shows_it() {
        CallerFixture caller;
        for (int i = 0; i < 74; ++i) {
            caller.draw_once();
        }
        // A copy, so sorting it for the binary search leaves the caller's draw order alone.
        std::vector<int> drawn = caller.state().drawn;
        std::sort(drawn.begin(), drawn.end());
        int last = 1;
        // Climbs to the first gap, which is the one number left. If 1 to 74 are all drawn it stops
        // at 75, so it needs no upper bound.
        while (std::binary_search(drawn.begin(), drawn.end(), last)) {
            ++last;
        }
        caller.start_draw();
        for (int frame = 0; frame < 12; ++frame) {
            QCOMPARE(caller.label("number")->text(), QString::number(last));
            caller.scheduler.run_next();
        }
        QCOMPARE(caller.state().drawn.back(), last);
        QCOMPARE(caller.label("remaining")->text(), QString::fromUtf8("残り 0 球"));
    }

    void a_double_click_draws_once() {
        CallerFixture caller;
        caller.root.show();
        QVERIFY(QTest::qWaitForWindowExposed(&caller.root));
        // No step runs before run_all, so the first click's roulette is still under way when the
        // second half of the double click, the extra click and the direct start_draw arrive.
        QTest::mouseDClick(caller.draw_button(), Qt::LeftButton);
        QTest::mouseClick(caller.draw_button(), Qt::LeftButton);
        caller.start_draw();
        caller.scheduler.run_all();
        QCOMPARE(caller.state().drawn.size(), 1u);
        // Twelve waits are one roulette; a second one, even if started after the first had
        // settled, would make 24.
        QCOMPARE(caller.scheduler.delays.size(), 12u);
    }

    void the_76th_draw_is_refused() {
        CallerFixture caller;
        for (int i = 0; i < 75; ++i) {
            caller.draw_once();
        }
        const std::vector<int> drawn = caller.state().drawn;
        // A set drops duplicates, so 75 entries mean that no number came twice.
        QCOMPARE(std::set<int>(drawn.begin(), drawn.end()).size(), 75u);
        caller.start_draw();
        QVERIFY(!caller.scheduler.has_pending());
        QVERIFY(!caller.animating());
        QCOMPARE(caller.state().drawn, drawn);
        QCOMPARE(caller.label("remaining")->text(), QString::fromUtf8("残り 0 球"));
        // Exactly one box also shows that the 75th draw brought up none of its own. QCOMPARE
        // leaves the test when it fails, so front() is never called on an empty list.
        QCOMPARE(caller.boxes.shown.size(), 1u);
        const auto& box = caller.boxes.shown.front();
        QCOMPARE(box.kind, QStringLiteral("information"));
        QCOMPARE(box.owner, &caller.root);
        QCOMPARE(box.title, QStringLiteral("BINGO"));
        QCOMPARE(box.text, QString::fromUtf8("すべての番号を抽選しました。"));
    }

    void reset_data() {
        QTest::addColumn<int>("draws");
        QTest::addColumn<bool>("answer_yes");
        QTest::addColumn<bool>("during_roulette");
        QTest::addColumn<bool>("asks");
        QTest::addColumn<bool>("clears");
        // The scripted answer is no, so the game can clear here only if the answer is not
        // consulted.
        QTest::newRow("nothing drawn: clears without asking")
            << 0 << false << false << false << true;
        QTest::newRow("drawn, answered yes") << 3 << true << false << true << true;
        QTest::newRow("drawn, answered no") << 3 << false << false << true << false;
        // The scripted answer is yes, so a question asked by mistake would clear the game and fail
        // the row.
        QTest::newRow("during the roulette: ignored") << 3 << true << true << false << false;
    }

    void reset() {
        QFETCH(int, draws);
        QFETCH(bool, answer_yes);
        QFETCH(bool, during_roulette);
        QFETCH(bool, asks);
        QFETCH(bool, clears);

        CallerFixture caller;
        CallerFixture& app = caller;
        // A special draw, so that the game has a plan to lose.
        save_settings(caller.app, caller.root, true, QString::fromUtf8("露骨"));
        for (int i = 0; i < draws; ++i) {
            caller.draw_once();
        }
        if (during_roulette) {
            app.start_draw();
        }
        // Taken after start_draw: the running draw is not committed yet, so this holds three
        // numbers in the roulette row too.
        const std::vector<int> before = app.state().drawn;
        caller.boxes.answer_yes = answer_yes;

        app.reset();

        QCOMPARE(caller.boxes.shown.size(), asks ? 1u : 0u);
        if (asks) {
            const auto& box = caller.boxes.shown.front();
            QCOMPARE(box.kind, QStringLiteral("question"));
            QCOMPARE(box.owner, &caller.root);
            QCOMPARE(box.title, QString::fromUtf8("リセット"));
            QCOMPARE(box.text, QString::fromUtf8("抽選履歴をすべて消しますか？"));
        }
        if (clears) {
            QVERIFY(app.state().drawn.empty());
            QVERIFY(app.state().special_plan.empty());
            QCOMPARE(app.label("number")->text(), QStringLiteral("--"));
            QCOMPARE(app.label("recent")->text(), QStringLiteral("--"));
            QCOMPARE(app.label("remaining")->text(), QString::fromUtf8("残り 75 球"));
            QCOMPARE(app.ball(1)->palette().color(QPalette::Window), QColor(0xf0, 0xf0, 0xf0));
        } else {
            QCOMPARE(app.state().drawn, before);
            // Both rows that keep the game have three draws, and the plan still has its full 75
            // entries after them: drawing does not shorten it.
            QCOMPARE(app.state().special_plan.size(), before.empty() ? 0u : 75u);
        }
        QVERIFY(app.state().special_enabled);  // the settings outlive a reset

        if (during_roulette) {  // the draw under way is committed as usual
            caller.scheduler.run_all();
            QCOMPARE(app.state().drawn.size(), before.size() + 1);
        }
    }

    void closing_the_window_mid_roulette_cancels_the_pending_frames() {
        // The real timers, once: a pending frame must never reach a destroyed caller.
        zantie::RandomSource random(7);
        // The services are declared before the window and the caller, so they are destroyed after
        // both, even when a check fails and leaves the test early.
        zantie::TimerScheduler scheduler;
        zantie::testing::ScriptedMessageBoxes boxes;
        zantie::testing::RecordingDisplayAwake display;
        zantie::testing::SoundRecord sound;
        zantie::testing::VoiceRecord voice;
        auto root = std::make_unique<QWidget>();
        auto caller = std::make_unique<zantie::BingoApp>(
            *root, random, scheduler, boxes,
            zantie::testing::recording_services(display, sound, voice));
        root->show();
        auto* draw_button = root->findChild<QPushButton*>(QStringLiteral("draw"));
        draw_button->click();
        QVERIFY(!draw_button->isEnabled());  // the roulette runs
        caller.reset();  // the program's end: the caller goes first, then its window
        root.reset();
        // The first two frames would end at 45 and 98 ms, so both timers come due within this
        // wait. Nothing is compared afterwards: the test passes if the event loop gets through it
        // without a crash.
        QTest::qWait(150);  // past the first frames' timers
    }
};

ZANTIE_QTEST_MAIN(GameCommandsTest)
#include "game_commands_test.moc"
