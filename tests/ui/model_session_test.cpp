// A long session of what a person does with the caller — keys (also held down, with repeats
// flagged or not), each along a road of its own (to the window, through a screen reader's bridge,
// or to the focus widget), clicks anywhere, context menus, switching windows mid-roulette,
// opening and closing settings windows, answering boxes — every event delivered as the window
// system would. A model of the
// caller's rules predicts each event's effect, and the session stops at the first difference,
// printing the seed and the last steps. The test plays the window manager: it activates a new
// window, and hands the focus back after a box or a window closes. Other seeds and lengths:
//   ZANTIE_SESSION_SEED=<seed> ZANTIE_SESSION_STEPS=<steps> model_session_test
#include <QApplication>
#include <QLabel>
#include <QtTest>
#include <deque>
#include <numeric>
#include <optional>
#include <random>
#include <set>

#include "app/bingo_app.h"
#include "draw/random_source.h"
#include "tests/ui/box_answerer.h"
#include "tests/ui/caller_fixture.h"
#include "tests/ui/caller_model.h"
#include "tests/ui/dialog_access.h"
#include "tests/ui/fakes.h"
#include "tests/ui/key_strokes.h"
#include "tests/ui/session_length.h"
#include "ui/window/message_boxes.h"

using zantie::testing::BoxAnswerer;
using zantie::testing::CallerModel;
using zantie::testing::focus_chain;
using zantie::testing::key_down;
using zantie::testing::key_repeat;
using zantie::testing::key_up;
using zantie::testing::KeyRoute;
using zantie::testing::open_dialogs;
using zantie::testing::press_key;
using Answer = zantie::testing::CallerModel::Answer;

namespace {

// Save's checks as a person reads them, for the texts this session types: digits only, spaces
// at either end allowed.
std::optional<int> typed_number(const QString& text) {
    // At most six characters are accepted after trimming, so toInt cannot overflow. "000012" reads
    // as 12, while a seventh character, even a leading zero, gives nullopt, as an empty text does.
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() || trimmed.size() > 6) {
        return std::nullopt;
    }
    for (const QChar c : trimmed) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
            return std::nullopt;
        }
    }
    return trimmed.toInt();
}

// Reads the live text fields, so it needs a settings window that still exists: the findChild
// results are used without a null check. The set drops duplicates, so a size of 24 proves 24
// different numbers. With one number typed twice the set holds 23 and the input is invalid,
// although each number lies within 1 to 75.
bool input_is_valid(const QWidget& window) {
    const std::optional<int> people =
        typed_number(window.findChild<QLineEdit*>(QStringLiteral("people"))->text());
    if (!people || *people < 1 || *people > 10000) {
        return false;
    }
    std::set<int> numbers;
    for (const QString& name : focus_chain(true)) {
        if (name.startsWith(QLatin1String("card_"))) {
            const std::optional<int> number =
                typed_number(window.findChild<QLineEdit*>(name)->text());
            if (!number || *number < 1 || *number > 75) {
                return false;
            }
            numbers.insert(*number);
        }
    }
    return numbers.size() == 24;
}

// focusWidget() also answers for a window that is not active, which lets difference() compare the
// focus of each open window. No focus, and focus on the window itself, both come back as an empty
// name.
QString focus_name(const QWidget& window) {
    const QWidget* focus = window.focusWidget();
    return focus == nullptr || focus == &window ? QString() : focus->objectName();
}

// Drives the real caller and the model side by side. The public run() picks steps, and each step
// goes through event(), which acts on both, brings windows_ up to date and compares. windows_ and
// model_.windows are parallel lists: index 0 is the main window, and an index means the same
// window in both.
class Session {
  public:
    // The session's choices and the caller's draws come from two generators with the same seed.
    // How many numbers the caller takes therefore has no effect on which steps the session picks.
    explicit Session(std::uint64_t seed)
        : random_(seed), caller_random_(seed), model_(zantie::testing::unlock_keys()) {
        // The model asks for validity by window index and is answered from the copy made at the
        // start of the event, not from the fields, because the window may already be closed when
        // it asks.
        model_.input_is_valid = [this](int window) {
            return valid_before_[static_cast<std::size_t>(window)];
        };
        root_.show();
        windows_.emplace_back(&root_);
        activate(&root_);
    }

    // One step may be a single event, dozens of them or none, so steps and tally_.events differ.
    // An empty result means that caller and model agreed to the end.
    QString run(std::uint64_t steps) {
        for (std::uint64_t step = 0; step < steps && fault_.isEmpty(); ++step) {
            one_step();
        }
        return fault_;
    }

    // Chained arg() calls fill the lowest-numbered marker left, so the arguments follow the
    // numbers and not the places in the text: holds comes last and lands in %8, in the middle of
    // the line.
    QString summary() const {
        return QStringLiteral(
                   "%1 events: %2 draws, %3 settings windows, %4 saves, %8 held keys; boxes: "
                   "%5 BINGO, %6 reset questions, %7 input errors")
            .arg(tally_.events)
            .arg(tally_.draws)
            .arg(tally_.dialogs)
            .arg(model_.saves)
            .arg(answerer_.titles.count(QStringLiteral("BINGO")))
            .arg(answerer_.titles.count(QStringLiteral("リセット")))
            .arg(answerer_.titles.count(QStringLiteral("入力エラー")))
            .arg(tally_.holds);
    }

    QString history() const { return QStringList(history_.begin(), history_.end()).join('\n'); }

    // A long session must have been everywhere worth checking.
    bool went_everywhere() const {
        return tally_.draws > 0 && tally_.dialogs > 0 && model_.saves > 0 && tally_.holds > 0 &&
               answerer_.titles.contains(QStringLiteral("BINGO")) &&
               answerer_.titles.contains(QStringLiteral("リセット")) &&
               answerer_.titles.contains(QStringLiteral("入力エラー"));
    }

  private:
    // draws counts the events in which the model's drawn count rose, dialogs the windows that
    // follow_windows() found new, and holds the calls of hold_key().
    struct Tally {
        int events = 0;
        int draws = 0;
        int dialogs = 0;
        int holds = 0;
    } tally_;

    // Both ends are included, which is why index picks pass size - 1. Each call advances random_,
    // so adding, removing or reordering calls changes the rest of the session for a given seed.
    // The standard leaves the distribution's algorithm open, so another standard library may turn
    // the same seed into another session.
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    bool chance(int percent) { return pick(1, 100) <= percent; }
    QWidget& window(int index) { return *windows_[static_cast<std::size_t>(index)]; }
    bool popup_open() const { return QApplication::activePopupWidget() != nullptr; }

    void one_step() {
        // An open popup takes the whole step: just one key is sent, and clicks and window changes
        // wait until the popup is gone.
        if (popup_open()) {
            static const QStringList keys{"Return", "Escape", "space", "Down", "Up", "s", "F11"};
            key(keys[pick(0, static_cast<int>(keys.size()) - 1)], false);
            return;
        }
        // The limits are cumulative, so a branch's share is the gap to the limit before it: 36
        // percent random keys, 6 the unlock sequence, 22 clicks, 2 right-clicks, 7 activations, 14
        // frames, 4 filling in, 4 saving, 5 closing. A roll above 95 with just the main window
        // open does nothing.
        const int roll = pick(1, 100);
        if (roll <= 36) {
            random_key();
        } else if (roll <= 42) {
            // The keys go out in the listed order. After each there is a 3 percent chance of a
            // stray key, so some sequences are interrupted and the model has to predict that case
            // too.
            for (const QString& unlock_key : zantie::testing::unlock_keys()) {
                key(unlock_key, false);
                if (chance(3)) {
                    random_key();
                }
            }
        } else if (roll <= 64) {
            click_somewhere();
        } else if (roll <= 66) {
            right_click_field();
        } else if (roll <= 73) {
            const int index = pick(0, static_cast<int>(windows_.size()) - 1);
            event(QStringLiteral("activate window %1").arg(index), [&] {
                activate(&window(index));
                model_.activate(index);
            });
        } else if (roll <= 87) {
            run_frames();
        } else if (roll <= 91) {
            fill_in_settings();
        } else if (roll <= 95) {
            tab_to_save_and_press_space();
        } else if (windows_.size() > 1) {
            // Starts at 1 because the main window, index 0, has to stay open for the whole
            // session.
            const int index = pick(1, static_cast<int>(windows_.size()) - 1);
            event(QStringLiteral("close control of window %1").arg(index), [&] {
                window(index).close();
                model_.close(index);
            });
        }
    }

    void random_key() {
        // Repeated entries are weights: space fills 4 of the 19 places and Return 2, so keys that
        // can draw come up more often than the others.
        static const QStringList keys{"space",  "space",    "space",     "space", "Return",
                                      "Return", "KP_Enter", "Tab",       "Tab",   "ISO_Left_Tab",
                                      "F11",    "Escape",   "Shift_L",   "x",     "s",
                                      "Home",   "End",      "BackSpace", "7"};
        const QString symbol = keys[pick(0, static_cast<int>(keys.size()) - 1)];
        const bool draw_key = symbol == QLatin1String("space") ||
                              symbol == QLatin1String("Return") ||
                              symbol == QLatin1String("KP_Enter");
        // A tenth of the draw keys become a full hold. Of the rest, another tenth are sent as a
        // lone repeat with no press before it.
        if (draw_key && chance(10)) {
            hold_key(symbol);
        } else {
            key(symbol, draw_key && chance(10));
        }
    }

    // A key pressed and released, along a road chosen at random.
    void key(const QString& symbol, bool auto_repeat) {
        // Chosen once, so the press and the release travel the same road.
        const KeyRoute route = pick_route();
        key_event(QStringLiteral("%1%2").arg(symbol, auto_repeat ? " (repeat)" : ""), symbol,
                  auto_repeat, route,
                  [&](QWindow* w) { press_key(w, symbol, auto_repeat, route); });
    }

    // A draw key held down, as the window system delivers it: a press, repeats that Qt flags or,
    // on a busy machine, does not, the roulette running on meanwhile, and the release.
    void hold_key(const QString& symbol) {
        const KeyRoute route = pick_route();
        // Decided once for the whole hold. The model is told held = true for each repeat in both
        // cases, so the comparison requires the caller to treat an unflagged repeat as part of the
        // hold as well.
        const bool flagged = chance(50);
        ++tally_.holds;
        key_event(symbol + QStringLiteral(" down"), symbol, false, route,
                  [&](QWindow* w) { key_down(w, symbol, route); });
        const int repeats = pick(1, 30);
        for (int i = 0; i < repeats && fault_.isEmpty(); ++i) {
            if (chance(15)) {
                run_frames();
            }
            key_event(QStringLiteral("%1 repeat%2").arg(symbol, flagged ? "" : " (unflagged)"),
                      symbol, true, route,
                      [&](QWindow* w) { key_repeat(w, symbol, flagged, route); });
        }
        // A repeat may have opened or closed a window, so the release goes to the window that is
        // active now, which need not be the one that got the press. The model is not called: a
        // release that changes anything it tracks shows up as a difference.
        event(QStringLiteral("%1 up on window %2").arg(symbol).arg(model_.active),
              [&] { key_up(window(model_.active).windowHandle(), symbol, route); });
    }

    // One key event on the active window, done by `send` on the caller and as a press (a new one,
    // or one that continues a hold) on the model.
    template <class Send>
    void key_event(const QString& what, const QString& symbol, bool held, KeyRoute route,
                   Send send) {
        // The window and whether its selector has the focus are noted before the key is sent,
        // since the key itself may move the focus or change the active window.
        const int index = model_.active;
        const bool on_selector =
            model_.windows[static_cast<std::size_t>(index)].focus == QLatin1String("mode");
        event(QStringLiteral("%1 on window %2%3").arg(what).arg(index).arg(route_name(route)), [&] {
            // The caller must act before the model. If the key opens a box, choose_answer() puts
            // the answer into model_.answers while the box is up, and the model then finds it
            // there when it handles the same key.
            send(window(index).windowHandle());
            model_.key(symbol, held);
            if (on_selector) {
                observe_selector(index);
            }
        });
    }

    KeyRoute pick_route() {
        const int roll = pick(1, 100);
        return roll <= 70   ? KeyRoute::window
               : roll <= 90 ? KeyRoute::screen_reader
                            : KeyRoute::focus_widget;
    }

    static QString route_name(KeyRoute route) {
        switch (route) {
            case KeyRoute::window:
                break;
            case KeyRoute::screen_reader:
                return QStringLiteral(" through a screen reader");
            case KeyRoute::focus_widget:
                return QStringLiteral(" to the focus widget");
        }
        return QString();
    }

    void run_frames() {
        const int frames = pick(1, 13);
        event(QStringLiteral("run %1 roulette frames").arg(frames), [&] {
            // The caller stops when nothing is pending, but the model is told the number asked
            // for. With 4 frames pending and 13 asked for, the caller runs 4 and the model gets
            // 13, so it has to end the roulette by itself.
            for (int i = 0; i < frames && scheduler_.has_pending(); ++i) {
                scheduler_.run_next();
            }
            model_.run_frames(frames);
        });
    }

    // Clicks a widget, a label or a blank area of a window, activating it first when needed.
    void click_somewhere() {
        const int index =
            chance(80) ? model_.active : pick(0, static_cast<int>(windows_.size()) - 1);
        // Activation is an event of its own, so its effect is compared before the click arrives
        // and a fault in it is not blamed on the click.
        if (index != model_.active) {
            event(QStringLiteral("activate window %1").arg(index), [&] {
                activate(&window(index));
                model_.activate(index);
            });
        }
        const bool settings = index != CallerModel::MAIN;
        const int roll = pick(1, 100);
        if (roll <= 70) {
            // On the main window mostly the draw button: resets are rare enough for games to
            // reach their 75th ball.
            const QStringList chain = focus_chain(settings);
            const QString name = !settings && chance(70)
                                     ? QStringLiteral("draw")
                                     : chain[pick(0, static_cast<int>(chain.size()) - 1)];
            click(index, name);
        } else if (roll <= 90) {
            QList<QLabel*> labels;
            // findChildren() also descends into windows that are children of this one. Without the
            // check, a label of a settings window could be picked and its position used for a
            // click on the main window.
            for (QLabel* label : window(index).findChildren<QLabel*>()) {
                if (label->window() == &window(index)) {
                    labels << label;
                }
            }
            QLabel* label = labels[pick(0, static_cast<int>(labels.size()) - 1)];
            click_at(index, label->objectName().isEmpty() ? "a label" : label->objectName(),
                     label->mapTo(&window(index), label->rect().center()), QString());
        } else {
            click_at(index, QStringLiteral("a blank area"), QPoint(4, 4), QString());
        }
    }

    void click(int index, const QString& name) {
        // The target may be disabled at the moment. The click is sent all the same, and the model
        // has to know that it has no effect.
        QWidget* target = window(index).findChild<QWidget*>(name);
        click_at(index, name, target->mapTo(&window(index), target->rect().center()), name);
    }

    void click_at(int index, const QString& what, QPoint position, const QString& name) {
        event(QStringLiteral("click %1 on window %2").arg(what).arg(index), [&] {
            // Sent to the window at a position, not to the widget, so Qt finds the receiver as it
            // does for a real click. An empty name tells the model that no control was hit.
            QTest::mouseClick(window(index).windowHandle(), Qt::LeftButton, Qt::NoModifier,
                              position);
            model_.click(index, name);
            if (name == QLatin1String("mode")) {
                observe_selector(index);
            }
        });
    }

    void right_click_field() {
        if (model_.active == CallerModel::MAIN) {
            return;
        }
        const int index = model_.active;
        const QStringList chain = focus_chain(true);
        // The bounds leave out the first two and the last two entries of the chain.
        const QString name = chain[pick(2, static_cast<int>(chain.size()) - 3)];  // a text field
        QWidget* field = window(index).findChild<QWidget*>(name);
        event(QStringLiteral("right-click %1 on window %2").arg(name).arg(index), [&] {
            QTest::mouseClick(window(index).windowHandle(), Qt::RightButton, Qt::NoModifier,
                              field->mapTo(&window(index), field->rect().center()));
            model_.right_click(index, name);
        });
    }

    // Types numbers into the fields of the active settings window, as a person clicks each field,
    // clears it and types; sometimes a wrong number.
    void fill_in_settings() {
        const int index = model_.active;
        if (index == CallerModel::MAIN) {
            return;
        }
        // The fields are to be typed into with the check box on, so it is ticked first if the
        // model has it off.
        if (!model_.windows[static_cast<std::size_t>(index)].enabled) {
            click(index, QStringLiteral("enable"));
        }
        std::vector<int> numbers(75);
        std::iota(numbers.begin(), numbers.end(), 1);
        std::shuffle(numbers.begin(), numbers.end(), random_);
        // The cards take the first 24 numbers, so one of those is spoiled: with 76, which is out
        // of range, or with a copy of the number at index 23. If index 5 is picked for the copy,
        // the card holds 23 different numbers and input_is_valid() says no. Picking index 23
        // itself changes nothing, and the card stays valid.
        if (chance(20)) {
            numbers[static_cast<std::size_t>(pick(0, 23))] = chance(50) ? numbers[24 - 1] : 76;
        }
        std::size_t next = 0;
        for (const QString& name : focus_chain(true)) {
            const bool people = name == QLatin1String("people");
            if ((people || name.startsWith(QLatin1String("card_"))) &&
                windows_.size() > static_cast<std::size_t>(index)) {
                type_into(index, name, QString::number(people ? pick(1, 400) : numbers[next++]));
            }
        }
    }

    void type_into(int index, const QString& name, const QString& text) {
        click(index, name);
        // The click is an event that may have ended the session or taken the window away, so this
        // is checked before window(index) is used again.
        if (!fault_.isEmpty() || index >= static_cast<int>(windows_.size())) {
            return;
        }
        key(QStringLiteral("End"), false);
        const auto* field = window(index).findChild<QLineEdit*>(name);
        // End has put the cursor behind the last character, so one BackSpace for each character
        // present empties the field. Each of these keys is compared separately.
        for (qsizetype i = field->text().size(); i > 0 && fault_.isEmpty(); --i) {
            key(QStringLiteral("BackSpace"), false);
        }
        for (const QChar digit : text) {
            key(QString(digit), false);
        }
    }

    void tab_to_save_and_press_space() {
        const int index = model_.active;
        if (index == CallerModel::MAIN) {
            return;
        }
        // The model's focus decides when to stop. The limit of 40 ends the loop if Tab never
        // reaches the button, and the space then goes to whatever has the focus.
        for (int i = 0;
             i < 40 && fault_.isEmpty() &&
             model_.windows[static_cast<std::size_t>(index)].focus != QLatin1String("save");
             ++i) {
            key(QStringLiteral("Tab"), false);
        }
        key(QStringLiteral("space"), false);
    }

    void observe_selector(int index) {
        // This runs inside the event, before follow_windows() removes closed windows. The index
        // can still be in range while its pointer is already null.
        if (index >= static_cast<int>(windows_.size()) ||
            !windows_[static_cast<std::size_t>(index)]) {
            return;
        }
        const auto* mode = window(index).findChild<QComboBox*>(QStringLiteral("mode"));
        if (mode != nullptr) {
            // The mode is copied from the real combo box instead of being predicted, so this value
            // is not checked against the model.
            model_.observe_mode(index, mode->currentIndex());
        }
    }

    // One event: done on the real caller and on the model, then compared.
    template <class Action>
    void event(const QString& description, Action action) {
        // After a fault further events do nothing, so a helper halfway through its events ends
        // without touching the caller again.
        if (!fault_.isEmpty()) {
            return;
        }
        // Recorded before the action, so the last line of the history is the event that failed.
        history_.push_back(description);
        if (history_.size() > 20) {
            history_.pop_front();
        }
        ++tally_.events;
        const int drawn_before = model_.drawn;
        // What Save will find, read before the event: a saved window is gone after it.
        valid_before_.clear();
        // The main window gets a placeholder of true, which keeps the indexes in line with
        // windows_. Dereferencing is possible because the previous event's follow_windows()
        // dropped the null pointers.
        for (const QPointer<QWidget>& w : windows_) {
            valid_before_.push_back(w == &root_ || input_is_valid(*w));
        }
        action();
        // Handles what the action left in the event queue, so the comparison sees its results and
        // not a state halfway.
        QCoreApplication::processEvents();
        if (!answerer_.faults.isEmpty()) {
            fault_ = answerer_.faults.join('\n');
            return;
        }
        tally_.draws += model_.drawn > drawn_before ? 1 : 0;
        // Has to come before difference(), which pairs the windows by index and expects the right
        // one to be active.
        follow_windows();
        if (fault_.isEmpty()) {
            fault_ = difference();
        }
    }

    // Keeps the list of windows in step with the real ones, and plays the window manager.
    void follow_windows() {
        // Closed and hidden windows go, the rest keep their order and new ones are added at the
        // end. The indexes match the model's because of this order.
        std::erase_if(windows_, [](const QPointer<QWidget>& w) { return !w || !w->isVisible(); });
        for (QWidget* dialog : open_dialogs(root_)) {
            if (std::find(windows_.begin(), windows_.end(), dialog) == windows_.end()) {
                windows_.emplace_back(dialog);
                ++tally_.dialogs;
            }
        }
        // With different counts model_.active may point past the end of windows_. Nothing is
        // activated, and difference() reports the counts.
        if (windows_.size() != model_.windows.size()) {
            return;
        }
        const bool popup = popup_open();
        if (!popup && QApplication::activeWindow() != &window(model_.active)) {
            activate(&window(model_.active));
        }
    }

    void activate(QWidget* w) {
        w->activateWindow();
        // Lets the change of focus arrive before the next action relies on it.
        QCoreApplication::processEvents();
    }

    QString difference() {
        QStringList out;
        // Collects each difference instead of stopping at the first, so one report shows all that
        // went wrong in the event. Nothing collected means agreement.
        const auto expect = [&out](bool same, const QString& what) {
            if (!same) {
                out << what;
            }
        };
        const QString remaining = root_.findChild<QLabel*>(QStringLiteral("remaining"))->text();
        expect(remaining == QStringLiteral("残り %1 球").arg(75 - model_.drawn),
               QStringLiteral("counter %1, model %2 drawn").arg(remaining).arg(model_.drawn));
        // The running roulette is recognised from outside by the disabled draw button.
        const bool animating = !root_.findChild<QWidget*>(QStringLiteral("draw"))->isEnabled();
        expect(animating == model_.animating,
               QStringLiteral("roulette %1, model %2").arg(animating).arg(model_.animating));
        const bool fullscreen = root_.windowState().testFlag(Qt::WindowFullScreen);
        expect(fullscreen == model_.fullscreen,
               QStringLiteral("full screen %1, model %2").arg(fullscreen).arg(model_.fullscreen));
        // The whole list of titles is compared, in order, but the message shows the last three at
        // most. With fewer than three the start is negative, and mid() returns the full list.
        expect(answerer_.titles == model_.boxes,
               QStringLiteral("%1 boxes ending [%2], model %3 ending [%4]")
                   .arg(answerer_.titles.size())
                   .arg(answerer_.titles.mid(answerer_.titles.size() - 3).join(','))
                   .arg(model_.boxes.size())
                   .arg(model_.boxes.mid(model_.boxes.size() - 3).join(',')));
        expect(
            windows_.size() == model_.windows.size(),
            QStringLiteral("%1 windows, model %2").arg(windows_.size()).arg(model_.windows.size()));
        // The loop below indexes both lists together, so it must not run with different sizes.
        if (!out.isEmpty() || windows_.size() != model_.windows.size()) {
            return out.join("; ");
        }
        bool popup_expected = false;
        for (std::size_t i = 0; i < windows_.size(); ++i) {
            const QWidget& w = *windows_[i];
            const CallerModel::Window& m = model_.windows[i];
            popup_expected = popup_expected || m.popup;
            // While the roulette runs the draw button is disabled and cannot hold the focus. The
            // model goes on naming it, so here the real window is expected to report no focus.
            const bool parked = i == 0 && model_.animating && m.focus == QLatin1String("draw");
            const QString expected_focus = parked ? QString() : m.focus;
            expect(focus_name(w) == expected_focus,
                   QStringLiteral("window %1 focus '%2', model '%3'")
                       .arg(i)
                       .arg(focus_name(w), m.focus));
            if (m.settings) {
                const bool enabled = w.findChild<QCheckBox*>(QStringLiteral("enable"))->isChecked();
                expect(enabled == m.enabled, QStringLiteral("window %1 check box %2, model %3")
                                                 .arg(i)
                                                 .arg(enabled)
                                                 .arg(m.enabled));
                for (const QString& name : focus_chain(true)) {
                    const bool on = w.findChild<QWidget*>(name)->isEnabled();
                    expect(on == model_.is_enabled(static_cast<int>(i), name),
                           QStringLiteral("window %1 %2 enabled %3").arg(i).arg(name).arg(on));
                }
            }
        }
        const bool popup = popup_open();
        // A popup that closed without the model's knowledge is accepted and passed on to the
        // model. The reverse, an open popup the model knows nothing of, is a fault.
        if (!popup && popup_expected) {
            for (std::size_t i = 0; i < windows_.size(); ++i) {
                model_.observe_popup_closed(static_cast<int>(i));  // Qt closed the list or menu
            }
        }
        expect(!popup || popup_expected,
               QStringLiteral("a popup is open that the model did not open"));
        if (!popup) {
            expect(
                QApplication::activeWindow() == windows_[static_cast<std::size_t>(model_.active)],
                QStringLiteral("active window is not %1").arg(model_.active));
        }
        return out.join("; ");
    }

    Answer choose_answer(bool question) {
        static const std::array<Answer, 6> questions{Answer::yes_button, Answer::no_button,
                                                     Answer::return_key, Answer::space_key,
                                                     Answer::escape_key, Answer::close};
        // A question gets the yes button in the remaining 4 percent of cases. Index 0 is that
        // button, so picking from 1 to 5 leaves it out.
        if (question && chance(96)) {
            // Mostly anything but yes, so that games run long.
            return remember(questions[static_cast<std::size_t>(pick(1, 5))]);
        }
        static const std::array<Answer, 5> others{Answer::ok_button, Answer::return_key,
                                                  Answer::space_key, Answer::escape_key,
                                                  Answer::close};
        return remember(question ? questions[0] : others[static_cast<std::size_t>(pick(0, 4))]);
    }

    Answer remember(Answer answer) {
        // Queued in the order in which the boxes appear, one answer for each, before the box
        // receives it.
        model_.answers.push_back(answer);
        return answer;
    }

    // Keys pressed on the main window behind an open box: the box blocks them.
    void press_behind_box() {
        // The model is told nothing of these keys. If the box let one through, the next comparison
        // would show a draw or a change of full screen that the model did not predict.
        if (chance(30)) {
            press_key(root_.windowHandle(), QStringLiteral("space"));
            press_key(root_.windowHandle(), QStringLiteral("F11"));
        }
    }

    std::mt19937_64 random_;
    zantie::RandomSource caller_random_;
    zantie::testing::ManualScheduler scheduler_;
    zantie::ModalMessageBoxes boxes_;
    zantie::testing::RecordingDisplayAwake display_;
    zantie::testing::SoundRecord sound_;
    zantie::testing::VoiceRecord voice_;
    QWidget root_;
    // Declared after the objects its constructor is given, so they exist before it and are
    // destroyed after it.
    std::unique_ptr<zantie::BingoApp> app_ = std::make_unique<zantie::BingoApp>(
        root_, caller_random_, scheduler_, boxes_,
        zantie::testing::recording_services(display_, sound_, voice_));
    CallerModel model_;
    // Both callbacks use random_ and one of model_ or root_, so it too has to come after them.
    BoxAnswerer answerer_{[this](bool question) { return choose_answer(question); },
                          [this] { press_behind_box(); }};
    // QPointer turns null when Qt deletes a closed window, which is how follow_windows() can tell
    // without touching freed memory.
    std::vector<QPointer<QWidget>> windows_;
    std::deque<QString> history_;
    std::vector<bool> valid_before_;
    QString fault_;
};

}  // namespace

class ModelSessionTest : public QObject {
    Q_OBJECT

  private slots:
    void the_caller_does_what_the_model_predicts() {
        const auto [seed, steps] = zantie::testing::session_length(20261216, 10000);
        Session session(seed);
        const QString fault = session.run(steps);
        // Printed before the result is judged, so the seed and the tally are in the log whether
        // the session passes or fails.
        qInfo("seed %llu, %llu steps: %s", static_cast<unsigned long long>(seed),
              static_cast<unsigned long long>(steps), qPrintable(session.summary()));
        if (!fault.isEmpty()) {
            // The second arg() takes both texts in one call, so a percent sign and digit inside
            // the fault text is not taken for a marker.
            QFAIL(qPrintable(QStringLiteral("seed %1: %2\nlast steps:\n%3")
                                 .arg(seed)
                                 .arg(fault, session.history())));
        }
        // A shorter session may miss a rare event by chance, so coverage is asked of it from 10000
        // steps on.
        if (steps >= 10000) {
            QVERIFY2(session.went_everywhere(), "the session missed a kind of event");
        }
    }
};

ZANTIE_QTEST_MAIN(ModelSessionTest)
#include "model_session_test.moc"
