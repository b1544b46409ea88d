// Key presses routed the real way, through the windows and the application's key hook. The
// unlock keys are this build's own.
#include <QLineEdit>
#include <QtTest>

#include "tests/ui/caller_fixture.h"
#include "tests/ui/dialog_access.h"
#include "tests/ui/key_strokes.h"

using zantie::testing::CallerFixture;
using zantie::testing::Dialog;
using zantie::testing::open_dialogs;
using zantie::testing::press_key;
using zantie::testing::type_unlock_keys;
using zantie::testing::unlock_keys;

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

}  // namespace

class KeyboardTest : public QObject {
    Q_OBJECT

  private slots:
    void draw_keys_draw_outside_text_fields_data() {
        QTest::addColumn<QString>("key");
        QTest::newRow("Space") << "space";
        QTest::newRow("Return") << "Return";
        QTest::newRow("keypad Enter") << "KP_Enter";
    }

    void draw_keys_draw_outside_text_fields() {
        QFETCH(QString, key);
        CallerFixture caller;
        show_and_activate(caller.root);
        press_key(caller.root.windowHandle(), key);
        QVERIFY(caller.animating());
        caller.scheduler.run_all();
        QCOMPARE(caller.state().drawn.size(), 1u);
        press_key(caller.root.windowHandle(), key, true);  // held down: no further draw
        QVERIFY(!caller.animating());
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
