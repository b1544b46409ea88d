// Key presses routed the real way, through the windows and the application's key hook. The
// unlock keys are this build's own.
#include <qpa/qwindowsysteminterface.h>

#include <QLineEdit>
#include <QtTest>
#include <functional>

#include "tests/ui/caller_fixture.h"
#include "tests/ui/dialog_access.h"
#include "tests/ui/key_strokes.h"
#include "ui/keys/key_symbol.h"

using zantie::testing::CallerFixture;
using zantie::testing::Dialog;
using zantie::testing::key_down;
using zantie::testing::key_repeat;
using zantie::testing::key_up;
using zantie::testing::KeyRoute;
using zantie::testing::open_dialogs;
using zantie::testing::press_key;
using zantie::testing::type_unlock_keys;
using zantie::testing::unlock_keys;
using zantie::testing::windows_key_down;

Q_DECLARE_METATYPE(KeyRoute)

namespace {

void show_and_activate(QWidget& window) {
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

// The caller's main window with a settings window over it, both shown, the settings active.
Dialog open_settings_window(CallerFixture& caller) {
    show_and_activate(caller.root);
    caller.app.settings();
    Dialog dialog(open_dialogs(caller.root).back());
    show_and_activate(*dialog.window);
    return dialog;
}

// Saves a filled card by a press of Space on 保存 made by `press_space` (on the settings window),
// whose release never comes: the window closes, and the press draws one ball.
void save_by_space_without_release(CallerFixture& caller,
                                   const std::function<void(QWindow*)>& press_space) {
    Dialog dialog = open_settings_window(caller);
    dialog.fill_card();
    dialog.save->setFocus();
    press_space(dialog.window->windowHandle());
    QVERIFY(open_dialogs(caller.root).isEmpty());  // saved, closed, and drawing
    caller.scheduler.run_all();
    QCOMPARE(caller.state().drawn.size(), 1u);
}

// One row per road a key takes to the widgets: every key must do the same on each.
void add_route_rows() {
    QTest::addColumn<KeyRoute>("route");
    QTest::newRow("to the window") << KeyRoute::window;
    QTest::newRow("through a screen reader") << KeyRoute::screen_reader;
    QTest::newRow("to the focus widget") << KeyRoute::focus_widget;
}

// Where a key is held down: the main window, the settings window's focused check box, or the
// settings window after a click on a blank area.
enum class HoldPlace { main_window, check_box, settings_window };

}  // namespace

Q_DECLARE_METATYPE(HoldPlace)

class KeyboardTest : public QObject {
    Q_OBJECT

  private slots:
    void draw_keys_draw_outside_text_fields_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<KeyRoute>("route");
        for (const char* key : {"space", "Return", "KP_Enter"}) {
            QTest::addRow("%s to the window", key) << key << KeyRoute::window;
            QTest::addRow("%s through a screen reader", key) << key << KeyRoute::screen_reader;
            QTest::addRow("%s to the focus widget", key) << key << KeyRoute::focus_widget;
        }
    }

    void draw_keys_draw_outside_text_fields() {
        QFETCH(QString, key);
        QFETCH(KeyRoute, route);
        CallerFixture caller;
        show_and_activate(caller.root);
        QWindow* window = caller.root.windowHandle();
        press_key(window, key, false, route);
        QVERIFY(caller.animating());
        caller.scheduler.run_all();
        QCOMPARE(caller.state().drawn.size(), 1u);
        QCOMPARE(caller.root.focusWidget(), caller.draw_button());
        press_key(window, key, true, route);  // flagged as held down: no further draw
        QVERIFY(!caller.animating());
        press_key(window, key, false, route);
        caller.scheduler.run_all();
        QCOMPARE(caller.state().drawn.size(), 2u);
        QVERIFY(caller.boxes.shown.empty());
    }

    void keys_are_named_as_x_names_them_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("keypad");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("name");
        QTest::newRow("Space") << int(Qt::Key_Space) << false << " "
                               << "space";
        QTest::newRow("Return") << int(Qt::Key_Return) << false << "\r"
                                << "Return";
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << true << "\r"
                                      << "KP_Enter";
        QTest::newRow("7") << int(Qt::Key_7) << false << "7"
                           << "7";
        QTest::newRow("keypad 7") << int(Qt::Key_7) << true << "7"
                                  << "KP_7";
        QTest::newRow("Home") << int(Qt::Key_Home) << false << ""
                              << "Home";
        QTest::newRow("keypad Home") << int(Qt::Key_Home) << true << ""
                                     << "KP_Home";
        QTest::newRow("keypad +") << int(Qt::Key_Plus) << true << "+"
                                  << "KP_Add";
        QTest::newRow("s with Caps Lock") << int(Qt::Key_S) << false << "S"
                                          << "S";
        QTest::newRow("F11") << int(Qt::Key_F11) << false << ""
                             << "F11";
    }

    // A key that comes without the window system's own name (a screen reader's copy, another
    // platform) is named as X names it, so the unlock keys match on every road.
    void keys_are_named_as_x_names_them() {
        QFETCH(int, key);
        QFETCH(bool, keypad);
        QFETCH(QString, text);
        QFETCH(QString, name);
        const QKeyEvent event(QEvent::KeyPress, key, keypad ? Qt::KeypadModifier : Qt::NoModifier,
                              text);
        QCOMPARE(zantie::key_symbol(event), name);
    }

    void f11_escape_and_the_unlock_keys_act_once_per_press_data() { add_route_rows(); }

    // A screen reader's bridge hands each key on twice (swallowed, then a copy): a press must
    // count once, or F11 switches twice and every unlock key breaks the sequence.
    void f11_escape_and_the_unlock_keys_act_once_per_press() {
        QFETCH(KeyRoute, route);
        CallerFixture caller;
        show_and_activate(caller.root);
        QWindow* window = caller.root.windowHandle();
        press_key(window, QStringLiteral("F11"), false, route);
        QVERIFY(caller.fullscreen());
        press_key(window, QStringLiteral("Escape"), false, route);
        QVERIFY(!caller.fullscreen());
        for (const QString& key : unlock_keys()) {
            press_key(window, key, false, route);
        }
        QCOMPARE(open_dialogs(caller.root).size(), 1);
    }

    void focused_widgets_act_then_the_key_draws_data() { add_route_rows(); }

    // The check box toggles and the press draws; a refused Save draws nothing; the reset button
    // asks, and then the press draws.
    void focused_widgets_act_then_the_key_draws() {
        QFETCH(KeyRoute, route);
        CallerFixture caller;
        Dialog dialog = open_settings_window(caller);
        QWindow* settings = dialog.window->windowHandle();
        dialog.enable->setFocus();
        press_key(settings, QStringLiteral("space"), false, route);
        QVERIFY(dialog.enable->isChecked());
        QVERIFY(caller.animating());
        caller.scheduler.run_all();
        dialog.save->setFocus();
        press_key(settings, QStringLiteral("space"), false, route);  // the card is empty
        QCOMPARE(caller.boxes.shown.size(), 1u);
        QVERIFY(!caller.animating());

        show_and_activate(caller.root);
        caller.reset_button()->setFocus();
        press_key(caller.root.windowHandle(), QStringLiteral("space"), false, route);
        QCOMPARE(caller.boxes.shown.size(), 2u);
        QCOMPARE(caller.boxes.shown.back().title, QString::fromUtf8("リセット"));
        QVERIFY(caller.state().drawn.empty());
        QVERIFY(caller.animating());
    }

    void a_key_held_down_draws_once_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<HoldPlace>("place");
        QTest::addColumn<bool>("flagged");
        QTest::addColumn<KeyRoute>("route");
        const std::array<std::pair<const char*, HoldPlace>, 3> places{
            {{"main window", HoldPlace::main_window},
             {"check box", HoldPlace::check_box},
             {"settings window", HoldPlace::settings_window}}};
        for (const char* key : {"space", "Return", "KP_Enter"}) {
            for (const auto& [where, place] : places) {
                // Repeats as Qt reports them on a busy machine: unflagged release-press pairs.
                QTest::addRow("%s in the %s, busy", key, where)
                    << key << place << false << KeyRoute::window;
                QTest::addRow("%s in the %s, idle", key, where)
                    << key << place << true << KeyRoute::window;
                QTest::addRow("%s in the %s, busy, screen reader", key, where)
                    << key << place << false << KeyRoute::screen_reader;
            }
        }
    }

    // However long the key is held, and whether or not the roulette ends meanwhile, one draw;
    // the focused check box toggles once. Released and pressed again, it draws again.
    void a_key_held_down_draws_once() {
        QFETCH(QString, key);
        QFETCH(HoldPlace, place);
        QFETCH(bool, flagged);
        QFETCH(KeyRoute, route);
        CallerFixture caller;
        QWindow* window = nullptr;
        QCheckBox* check_box = nullptr;
        if (place == HoldPlace::main_window) {
            show_and_activate(caller.root);
            window = caller.root.windowHandle();
        } else {
            Dialog dialog = open_settings_window(caller);
            window = dialog.window->windowHandle();
            check_box = dialog.enable;
            if (place == HoldPlace::check_box) {
                check_box->setFocus();
            }
        }
        key_down(window, key, route);
        for (int repeat = 0; repeat < 40; ++repeat) {
            key_repeat(window, key, flagged, route);
            if (repeat % 10 == 9) {
                caller.scheduler.run_all();  // the roulette ends while the key is still down
            }
        }
        key_up(window, key, route);
        caller.scheduler.run_all();
        QCOMPARE(caller.state().drawn.size(), 1u);
        if (check_box != nullptr) {
            QCOMPARE(check_box->isChecked(), place == HoldPlace::check_box && key == "space");
        }
        press_key(window, key, false, route);
        caller.scheduler.run_all();
        QCOMPARE(caller.state().drawn.size(), 2u);
    }

    // A key released while another program has the keyboard: its release never comes here, and
    // its next press is a new one.
    void a_press_after_the_keyboard_was_away_is_new() {
        CallerFixture caller;
        show_and_activate(caller.root);
        QWindow* window = caller.root.windowHandle();
        key_down(window, QStringLiteral("space"));
        caller.scheduler.run_all();
        QWindowSystemInterface::handleApplicationStateChanged<
            QWindowSystemInterface::SynchronousDelivery>(Qt::ApplicationInactive);
        QWindowSystemInterface::handleApplicationStateChanged<
            QWindowSystemInterface::SynchronousDelivery>(Qt::ApplicationActive);
        key_down(window, QStringLiteral("space"));
        key_up(window, QStringLiteral("space"));
        caller.scheduler.run_all();
        QCOMPARE(caller.state().drawn.size(), 2u);
    }

    void a_press_after_its_last_release_went_astray_is_new_data() { add_route_rows(); }

    // Space on 保存 closes the settings window on its press, and under X11 its release goes where
    // the pointer is until the window manager activates the main window: it may reach no window
    // of the caller. The next press of Space in the main window is a new one, and draws.
    void a_press_after_its_last_release_went_astray_is_new() {
        QFETCH(KeyRoute, route);
        CallerFixture caller;
        const QString space = QStringLiteral("space");
        save_by_space_without_release(caller,
                                      [&](QWindow* window) { key_down(window, space, route); });

        show_and_activate(caller.root);
        QWindow* window = caller.root.windowHandle();
        key_down(window, space, route);
        key_up(window, space, route);
        caller.scheduler.run_all();
        QCOMPARE(caller.state().drawn.size(), 2u);
    }

    void windows_calls_a_press_new_though_its_release_was_lost_data() { add_route_rows(); }

    // Wine loses the release of a key whose press closes a window, and Qt for Windows, still
    // holding the key as down, flags the next press as a repeat. Windows' own flag says it is new,
    // and it draws; a press Windows flags as a repeat still draws nothing.
    void windows_calls_a_press_new_though_its_release_was_lost() {
        QFETCH(KeyRoute, route);
        CallerFixture caller;
        const QString space = QStringLiteral("space");
        save_by_space_without_release(
            caller, [&](QWindow* window) { windows_key_down(window, space, false, false, route); });

        show_and_activate(caller.root);
        QWindow* window = caller.root.windowHandle();
        windows_key_down(window, space, false, true, route);  // no release came before it
        caller.scheduler.run_all();
        QCOMPARE(caller.state().drawn.size(), 2u);
        windows_key_down(window, space, true, true, route);  // held down
        caller.scheduler.run_all();
        QCOMPARE(caller.state().drawn.size(), 2u);
        key_up(window, space, route);
        windows_key_down(window, space, false, false, route);
        key_up(window, space, route);
        caller.scheduler.run_all();
        QCOMPARE(caller.state().drawn.size(), 3u);
    }

    void a_button_of_qt_acts_on_a_press_windows_calls_new_data() { add_route_rows(); }

    // Qt's own buttons, a message box's among them, ignore a press flagged as repeated: after a
    // lost release, Space on one must still press it.
    void a_button_of_qt_acts_on_a_press_windows_calls_new() {
        QFETCH(KeyRoute, route);
        QWidget window;
        auto* button = new QPushButton(QStringLiteral("はい"), &window);
        int clicks = 0;
        QObject::connect(button, &QPushButton::clicked, &window, [&clicks] { ++clicks; });
        show_and_activate(window);
        button->setFocus();
        const QString space = QStringLiteral("space");
        windows_key_down(window.windowHandle(), space, false, true, route);
        key_up(window.windowHandle(), space, route);
        QCOMPARE(clicks, 1);
    }

    void the_unlock_keys_open_the_settings_from_anywhere_in_the_main_window() {
        CallerFixture caller;
        show_and_activate(caller.root);
        const QStringList keys = unlock_keys();
        QWindow* window = caller.root.windowHandle();
        press_key(window, keys[0]);
        press_key(window, QStringLiteral("Tab"));  // moves the focus, and keeps the progress
        QCOMPARE(caller.root.focusWidget(), caller.reset_button());
        press_key(window, keys[1]);
        press_key(window, QStringLiteral("space"));  // resets (nothing to ask), draws, and keeps it
        caller.scheduler.run_all();
        for (const QString& key : keys.mid(2)) {
            press_key(window, key);
        }
        QCOMPARE(open_dialogs(caller.root).size(), 1);
        QCOMPARE(caller.state().drawn.size(), 1u);
    }

    void a_sequence_completed_during_a_draw_opens_nothing() {
        CallerFixture caller;
        show_and_activate(caller.root);
        const QStringList keys = unlock_keys();
        QWindow* window = caller.root.windowHandle();
        for (const QString& key : keys.mid(0, keys.size() - 1)) {
            press_key(window, key);
        }
        caller.start_draw();
        press_key(window, keys.back());
        QVERIFY(open_dialogs(caller.root).isEmpty());
        caller.scheduler.run_all();
        type_unlock_keys(window);  // used up: a new attempt starts from the first key
        QCOMPARE(open_dialogs(caller.root).size(), 1);
    }

    void the_unlock_progress_outlives_a_reset() {
        CallerFixture caller;
        show_and_activate(caller.root);
        caller.draw_once();
        const QStringList keys = unlock_keys();
        QWindow* window = caller.root.windowHandle();
        press_key(window, keys[0]);
        caller.boxes.answer_yes = true;
        caller.reset();
        QVERIFY(caller.state().drawn.empty());
        for (const QString& key : keys.mid(1)) {
            press_key(window, key);
        }
        QCOMPARE(open_dialogs(caller.root).size(), 1);
    }

    void keys_in_a_card_field_type_and_never_draw() {
        CallerFixture caller;
        Dialog dialog = open_settings_window(caller);
        dialog.enable->setChecked(true);
        dialog.card[0]->setFocus();
        QWindow* window = dialog.window->windowHandle();
        press_key(window, QStringLiteral("space"));
        press_key(window, QStringLiteral("Return"));
        QCOMPARE(dialog.card[0]->text(), QStringLiteral(" "));
        QVERIFY(!caller.animating());
        // The sequence typed into the field opens a further dialog, and types what it types.
        type_unlock_keys(window);
        QCOMPARE(open_dialogs(caller.root).size(), 2);
        QVERIFY(!caller.animating());
    }

    void return_in_the_dialog_draws_and_never_saves() {
        CallerFixture caller;
        Dialog dialog = open_settings_window(caller);
        dialog.fill_card();
        press_key(dialog.window->windowHandle(), QStringLiteral("Return"));
        QVERIFY(caller.animating());
        QVERIFY(caller.boxes.shown.empty());
        QCOMPARE(open_dialogs(caller.root).size(), 1);
        QVERIFY(!caller.state().valid());
    }

    void space_on_the_focused_check_box_toggles_it_and_draws() {
        CallerFixture caller;
        Dialog dialog = open_settings_window(caller);
        dialog.enable->setFocus();
        press_key(dialog.window->windowHandle(), QStringLiteral("space"));
        QVERIFY(dialog.enable->isChecked());
        QVERIFY(dialog.card[0]->isEnabled());
        QVERIFY(caller.animating());
    }

    void space_on_save_draws_only_when_the_save_succeeds() {
        CallerFixture caller;
        Dialog dialog = open_settings_window(caller);
        dialog.save->setFocus();
        press_key(dialog.window->windowHandle(), QStringLiteral("space"));  // the card is empty
        QCOMPARE(caller.boxes.shown.size(), 1u);
        QVERIFY(!caller.animating());
        dialog.fill_card();
        press_key(dialog.window->windowHandle(), QStringLiteral("space"));
        QVERIFY(open_dialogs(caller.root).isEmpty());
        QVERIFY(caller.state().valid());
        QVERIFY(caller.animating());
    }

    void f11_and_escape_switch_full_screen_on_the_main_window_only() {
        CallerFixture caller;
        show_and_activate(caller.root);
        press_key(caller.root.windowHandle(), QStringLiteral("F11"));
        QVERIFY(caller.fullscreen());
        press_key(caller.root.windowHandle(), QStringLiteral("Escape"));
        QVERIFY(!caller.fullscreen());

        Dialog dialog = open_settings_window(caller);
        press_key(dialog.window->windowHandle(), QStringLiteral("F11"));
        QVERIFY(!caller.fullscreen());
        caller.fullscreen_button()->click();
        press_key(dialog.window->windowHandle(), QStringLiteral("Escape"));
        QVERIFY(caller.fullscreen());
        QVERIFY(dialog.window->isVisible());
    }

    void after_a_click_on_reset_space_resets_then_draws() {
        CallerFixture caller;
        show_and_activate(caller.root);
        caller.draw_once();
        caller.draw_once();
        QTest::mouseClick(caller.reset_button(), Qt::LeftButton);  // asks, answered yes
        QCOMPARE(caller.boxes.shown.size(), 1u);
        caller.draw_once();
        QVERIFY(caller.reset_button()->hasFocus());

        press_key(caller.root.windowHandle(), QStringLiteral("space"));
        // The button acted first: it asked and cleared the game, and then the draw began.
        QCOMPARE(caller.boxes.shown.size(), 2u);
        QCOMPARE(caller.boxes.shown.back().title, QString::fromUtf8("リセット"));
        QVERIFY(caller.state().drawn.empty());
        QVERIFY(caller.animating());
        caller.scheduler.run_all();
        QCOMPARE(caller.state().drawn.size(), 1u);
    }

    void the_draw_button_keeps_the_focus_through_its_roulette() {
        CallerFixture caller;
        show_and_activate(caller.root);
        QTest::mouseClick(caller.draw_button(), Qt::LeftButton);
        QVERIFY(caller.animating());
        QVERIFY(!caller.reset_button()->hasFocus());
        caller.scheduler.run_all();
        QVERIFY(caller.draw_button()->hasFocus());
        press_key(caller.root.windowHandle(), QStringLiteral("space"));  // draws once, never resets
        caller.scheduler.run_all();
        QCOMPARE(caller.state().drawn.size(), 2u);
        QVERIFY(caller.boxes.shown.empty());
    }

    void one_space_after_75_draws_shows_one_box() {
        CallerFixture caller;
        show_and_activate(caller.root);
        for (int i = 0; i < 75; ++i) {
            caller.draw_once();
        }
        caller.draw_button()->setFocus();
        press_key(caller.root.windowHandle(), QStringLiteral("space"));
        QCOMPARE(caller.boxes.shown.size(), 1u);
        QCOMPARE(caller.boxes.shown.front().title, QStringLiteral("BINGO"));
    }
};

ZANTIE_QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
