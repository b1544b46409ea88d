// A long random session against the caller: draws cut off mid-roulette, resets answered either
// way, settings saved with good and bad input, full screen and random keys, with the caller's
// invariants checked after every step. Seeded, so a failure replays:
//   ZANTIE_SESSION_SEED=<seed> ZANTIE_SESSION_STEPS=<steps> session_test
#include <QtTest>
#include <algorithm>
#include <numeric>
#include <random>
#include <set>

#include "tests/ui/caller_fixture.h"
#include "tests/ui/dialog_access.h"
#include "tests/ui/key_strokes.h"
#include "tests/ui/session_length.h"

using zantie::testing::CallerFixture;
using zantie::testing::Dialog;
using zantie::testing::open_dialogs;

namespace {

// The settings the caller holds, to show that a refused Save changed none of them.
struct Settings {
    bool enabled;
    std::string mode;
    int participants;
    zantie::Card card;
    zantie::Plan plan;
    bool operator==(const Settings&) const = default;
};

// The copies are taken by value, so later changes to the caller's state cannot reach them. The
// plan is among them because a successful Save empties it: a refused Save that dropped the plan
// would show up here too.
Settings settings_of(const zantie::BingoState& state) {
    return {state.special_enabled, state.special_mode, state.participants, state.card,
            state.special_plan};
}

// Plays the user at random. Each step takes one action, and the checks inside an action compare
// what it did with what the caller's state before it allows.
class Session {
  public:
    // One seed feeds both the caller and the session's own choices, so a single number replays the
    // run. The window is shown at once because the key actions go through its windowHandle, which
    // a widget has only once its native window exists.
    explicit Session(std::uint64_t seed) : caller_(seed), random_(seed) { caller_.root.show(); }

    void step() {
        const std::size_t drawn_before = caller_.state().drawn.size();
        const bool planned_before = !caller_.state().special_plan.empty();
        // Resets are rare enough for games to run to their 75th ball.
        const int roll = pick(0, 99);
        // The bounds are cumulative. Out of 100 rolls, 40 draw, 10 finish what is scheduled, 1
        // resets, 10 edit the settings, 5 switch full screen and the remaining 34 press keys.
        if (roll < 40) {
            draw();
        } else if (roll < 50) {
            caller_.scheduler.run_all();
        } else if (roll < 51) {
            reset();
        } else if (roll < 61) {
            edit_settings();
        } else if (roll < 66) {
            full_screen();
        } else {
            random_keys();
        }
        // Counted from the state and not in draw(), since a key press or run_all can bring a
        // number in as well. A step adds one at most, however many numbers arrive.
        tally.draws += caller_.state().drawn.size() > drawn_before ? 1 : 0;
        tally.plans += !planned_before && !caller_.state().special_plan.empty() ? 1 : 0;
    }

    // What the session did, so a run shows it reached the interesting states.
    struct Tally {
        int draws = 0;
        int plans = 0;
        int saves = 0;
        int refused_saves = 0;
        // Counts draws refused because all 75 balls were out, so one finished game can count
        // several times before its reset.
        int full_games = 0;
    } tally;

    // The caller's invariants, read from its state and its widgets.
    void verify() const {
        // A failing check returns from this function only. The loop in the test has to ask whether
        // the test failed after each step.
        const CallerFixture& app = caller_;
        const std::vector<int>& drawn = app.state().drawn;
        QVERIFY(drawn.size() <= 75);
        const std::set<int> distinct(drawn.begin(), drawn.end());
        QCOMPARE(distinct.size(), drawn.size());
        // A set is ordered, so its first and last elements are the smallest and largest number
        // drawn, and checking those two bounds them all.
        QVERIFY(distinct.empty() || (*distinct.begin() >= 1 && *distinct.rbegin() <= 75));
        QCOMPARE(app.label("remaining")->text(),
                 QString::fromUtf8("残り %1 球").arg(75 - static_cast<int>(drawn.size())));
        for (int number = 1; number <= 75; ++number) {
            const QColor background = app.ball(number)->palette().color(QPalette::Window);
            // Any colour but the light grey counts as drawn. The darkest one belongs to the latest
            // number alone, so after 5, 12 and 40 all three are dark and just 40 is 0x303030.
            const bool dark = background != QColor(0xf0, 0xf0, 0xf0);
            QCOMPARE(dark, distinct.contains(number));
            QCOMPARE(background == QColor(0x30, 0x30, 0x30),
                     !drawn.empty() && drawn.back() == number);
        }
        const zantie::Plan& plan = app.state().special_plan;
        // An empty plan is valid: none has been built, or a Save discarded it. Otherwise it must
        // hold each of 1 to 75 once, which sorting a copy shows without disturbing the draw order.
        if (!plan.empty()) {
            zantie::Plan sorted = plan;
            std::ranges::sort(sorted);
            zantie::Plan all(75);
            std::iota(all.begin(), all.end(), 1);
            QCOMPARE(sorted, all);
        }
    }

  private:
    // Both ends are included. The standard leaves the distribution's algorithm to the library, so
    // a seed replays the same choices only with the same standard library.
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    bool coin() { return pick(0, 1) == 1; }

    void run_some_frames() {
        // The number of frames is picked once, and the loop stops early if nothing is pending.
        // Stopping short leaves the roulette running, so later steps meet a caller in mid-draw.
        for (int frames = pick(0, 13); frames > 0 && caller_.scheduler.has_pending(); --frames) {
            caller_.scheduler.run_next();
        }
    }

    void draw() {
        // All three values are read before start_draw, which may change them. The box is expected
        // only from an idle caller with 75 balls out; during a roulette nothing is claimed about
        // boxes.
        const std::size_t before = caller_.state().drawn.size();
        const bool was_animating = caller_.animating();
        const std::size_t boxes = caller_.boxes.shown.size();
        caller_.start_draw();
        if (before == 75 && !was_animating) {
            ++tally.full_games;
            QCOMPARE(caller_.boxes.shown.size(), boxes + 1);
            QCOMPARE(caller_.boxes.shown.back().title, QStringLiteral("BINGO"));
        }
        run_some_frames();
    }

    void reset() {
        // The answer must be set before reset() asks. A reset during a roulette changes nothing,
        // and otherwise the numbers go if the answer is yes. With no numbers drawn the result is
        // an empty list either way.
        caller_.boxes.answer_yes = coin();
        const std::vector<int> before = caller_.state().drawn;
        const bool was_animating = caller_.animating();
        caller_.reset();
        const bool cleared = !was_animating && (before.empty() || caller_.boxes.answer_yes);
        QCOMPARE(caller_.state().drawn, cleared ? std::vector<int>{} : before);
    }

    void edit_settings() {
        // Whether a dialog opened is seen from the count, and the last in the list is taken as the
        // new one.
        const std::size_t open_before = static_cast<std::size_t>(open_dialogs(caller_.root).size());
        caller_.app.settings();
        const QList<QWidget*> dialogs = open_dialogs(caller_.root);
        if (static_cast<std::size_t>(dialogs.size()) == open_before) {
            QVERIFY(caller_.animating());  // the only reason to open nothing
            return;
        }
        Dialog dialog(dialogs.back());
        dialog.enable->setChecked(pick(0, 3) != 0);
        dialog.mode->setCurrentIndex(pick(0, 2));
        dialog.people->setText(QString::number(pick(1, 400)));
        std::vector<int> numbers(75);
        std::iota(numbers.begin(), numbers.end(), 1);
        // The fields take the first numbers of a shuffled 1 to 75, so a card starts out in range
        // and without duplicates.
        std::shuffle(numbers.begin(), numbers.end(), random_);
        for (std::size_t i = 0; i < dialog.card.size(); ++i) {
            dialog.card[i]->setText(QString::number(numbers[i]));
        }
        // True one time in four. Bad input is never cancelled below, so it always meets Save; good
        // input is cancelled or saved with equal chance.
        const bool bad_input = coin() && coin();
        if (bad_input) {
            const std::array<QString, 5> bad{"", "0", "76", "x", QString::number(numbers[0])};
            // Field 0 is left out because it already holds numbers[0]: writing that number there
            // would make no duplicate, and the Save would succeed.
            dialog.card[static_cast<std::size_t>(pick(1, 23))]->setText(
                bad[static_cast<std::size_t>(pick(0, 4))]);
        }
        const Settings before = settings_of(caller_.state());
        if (coin() && !bad_input) {
            dialog.cancel->click();
            QVERIFY(settings_of(caller_.state()) == before);
            return;
        }
        dialog.save->click();
        if (bad_input) {
            ++tally.refused_saves;
            QVERIFY(settings_of(caller_.state()) == before);
            QCOMPARE(caller_.boxes.shown.back().title, QString::fromUtf8("入力エラー"));
            // A refused dialog stays open, so it is closed here to keep it from piling up over the
            // session.
            dialog.window->close();
        } else {
            ++tally.saves;
            // Save only discards the old plan. A later draw builds the new one, and step() counts
            // that under plans.
            QVERIFY(caller_.state().special_plan.empty());
            QVERIFY(caller_.state().valid());
        }
    }

    void full_screen() {
        if (coin()) {
            caller_.fullscreen_button()->click();
        } else {
            zantie::testing::press_key(caller_.root.windowHandle(), QStringLiteral("Escape"));
        }
    }

    void random_keys() {
        static const std::array<Qt::Key, 12> keys{
            Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter,  Qt::Key_Home, Qt::Key_End,   Qt::Key_S,
            Qt::Key_H,     Qt::Key_F11,    Qt::Key_Escape, Qt::Key_Tab,  Qt::Key_Shift, Qt::Key_X};
        for (int presses = pick(1, 4); presses > 0; --presses) {
            // The keys go to the window and not to a chosen widget, so they land wherever the
            // focus is, as a user's would.
            QTest::keyClick(caller_.root.windowHandle(),
                            keys[static_cast<std::size_t>(pick(0, 11))]);
        }
        run_some_frames();
        // Dialogs the keys may have opened are closed again, unsaved.
        for (QWidget* dialog : open_dialogs(caller_.root)) {
            dialog->close();
        }
    }

    CallerFixture caller_;
    std::mt19937_64 random_;
};

}  // namespace

// Runs one Session for the whole test, so state left by one step, such as a half-finished
// roulette, is carried into the next.
class SessionTest : public QObject {
    Q_OBJECT

  private slots:
    void invariants_hold_through_a_random_session() {
        const auto [seed, steps] = zantie::testing::session_length(20261215, 4000);
        qInfo("seed %llu, %llu steps", static_cast<unsigned long long>(seed),
              static_cast<unsigned long long>(steps));
        Session session(seed);
        for (std::uint64_t step = 0; step < steps; ++step) {
            session.step();
            session.verify();
            // QVERIFY and QCOMPARE inside the session leave only their own function. Without this
            // question the loop would run on and the failing step would not be named.
            if (QTest::currentTestFailed()) {
                QFAIL(qPrintable(QStringLiteral("after step %1 of seed %2").arg(step).arg(seed)));
            }
        }
        const auto& tally = session.tally;
        qInfo("%d draws, %d plans built, %d saves, %d refused saves, %d refusals after 75 draws",
              tally.draws, tally.plans, tally.saves, tally.refused_saves, tally.full_games);
        // A short replay, such as one cut to the steps before a failure, may not reach these
        // states and is not failed for it.
        if (steps >= 1000) {  // a long session must have reached the states worth checking
            QVERIFY(tally.draws > 0 && tally.plans > 0 && tally.refused_saves > 0 &&
                    tally.full_games > 0);
        }
    }
};

ZANTIE_QTEST_MAIN(SessionTest)
#include "session_test.moc"
