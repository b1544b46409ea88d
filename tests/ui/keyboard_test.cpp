// The keyboard: the unlock tracker, and key presses routed the real way through the windows.
#include <QLineEdit>
#include <QtTest>

#include "tests/ui/caller_fixture.h"
#include "tests/ui/dialog_access.h"

using zantie::testing::CallerFixture;
using zantie::testing::Dialog;
using zantie::testing::open_dialogs;

namespace {

// Presses one key as the window system would deliver it to `widget`'s window.
void press(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(widget->window()->windowHandle(), key, modifiers);
}

void press_sequence(QWidget* widget) {
    for (const Qt::Key key : {Qt::Key_Home, Qt::Key_End, Qt::Key_S, Qt::Key_H, Qt::Key_O, Qt::Key_W,
                              Qt::Key_T, Qt::Key_I, Qt::Key_M, Qt::Key_E}) {
        press(widget, key);
    }
}

void show_and_activate(QWidget& window) {
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

}  // namespace

class KeyboardTest : public QObject {
    Q_OBJECT

  private slots:
    void tracker_data() {
        // Key symbols as the key handler receives them from the main window; "|" finishes the
        // roulette that a draw key started.
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<int>("dialogs");
        QTest::addColumn<QStringList>("buffer_left");
        const QStringList sequence{"Home", "End", "s", "h", "o", "w", "t", "i", "m", "e"};
        QTest::newRow("the sequence") << sequence << 1 << QStringList{};
        QTest::newRow("an extra Home first")
            << (QStringList{"Home"} + sequence) << 1 << QStringList{};
        QTest::newRow("a wrong key, then the sequence")
            << (QStringList{"Home", "End", "x"} + sequence) << 1 << QStringList{};
        QTest::newRow("capitals from Caps Lock")
            << QStringList{"Home", "End", "S", "H", "O", "W", "T", "I", "M", "E"} << 1
            << QStringList{};
        QTest::newRow("Shift held breaks it")
            << QStringList{"Home", "End", "Shift_L", "S", "h", "o", "w", "t", "i", "m", "e"} << 0
            << QStringList{};
        QTest::newRow("a draw between two keys keeps the progress")
            << QStringList{"Home", "End", "s", "space", "|", "h", "o", "w", "t", "i", "m", "e"} << 1
            << QStringList{};
        QTest::newRow("finished during a roulette: used up")
            << QStringList{"Home", "End", "s", "h", "o", "w", "t", "i", "m", "Return", "e"} << 0
            << QStringList{};
        QTest::newRow("a wrong key that starts a new attempt")
            << QStringList{"Home", "End", "s", "Home"} << 0 << QStringList{"Home"};
        QTest::newRow("F11 and Escape count as keys")
            << QStringList{"Home", "End", "F11", "Escape", "Home", "End"} << 0
            << QStringList{"Home", "End"};
        QTest::newRow("half the sequence") << sequence.mid(0, 5) << 0 << sequence.mid(0, 5);
    }

    void tracker() {
        QFETCH(QStringList, keys);
        QFETCH(int, dialogs);
        QFETCH(QStringList, buffer_left);
        CallerFixture caller;
        for (const QString& key : keys) {
            if (key == QLatin1String("|")) {
                caller.scheduler.run_all();
            } else {
                caller.app.key({key, &caller.root});
            }
        }
        QCOMPARE(open_dialogs(caller.root).size(), dialogs);
        QStringList buffer;
        for (const std::string& key : caller.app.state.command_buffer) {
            buffer << QString::fromStdString(key);
        }
        QCOMPARE(buffer, buffer_left);
    }

    void draw_keys_draw_outside_text_fields_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier);
        QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    }

    void draw_keys_draw_outside_text_fields() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        CallerFixture caller;
        show_and_activate(caller.root);
        press(&caller.root, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QVERIFY(caller.app.state.animating);
        caller.scheduler.run_all();
        QCOMPARE(caller.app.state.drawn.size(), 1u);
    }

    void the_sequence_typed_on_the_main_window_opens_the_dialog() {
        CallerFixture caller;
        show_and_activate(caller.root);
        press(&caller.root, Qt::Key_Home);
        press(&caller.root, Qt::Key_End);
        press(&caller.root, Qt::Key_Tab);  // moves the focus, and keeps the progress
        QVERIFY(caller.root.focusWidget() != nullptr);
        for (const Qt::Key key : {Qt::Key_S, Qt::Key_H, Qt::Key_O, Qt::Key_W, Qt::Key_T, Qt::Key_I,
                                  Qt::Key_M, Qt::Key_E}) {
            press(&caller.root, key);
        }
        QCOMPARE(open_dialogs(caller.root).size(), 1);
        QVERIFY(caller.app.state.drawn.empty());
    }

    void keys_in_a_card_field_type_and_never_draw() {
        CallerFixture caller;
        show_and_activate(caller.root);
        caller.app.settings();
        Dialog dialog(open_dialogs(caller.root).front());
        dialog.enable->setChecked(true);
        show_and_activate(*dialog.window);
        dialog.card[0]->setFocus();
        press(dialog.card[0], Qt::Key_Space);
        press(dialog.card[0], Qt::Key_Return);
        QCOMPARE(dialog.card[0]->text(), QStringLiteral(" "));
        QVERIFY(!caller.app.state.animating);
        // The sequence typed into the field opens a further dialog, and types its letters.
        press_sequence(dialog.card[0]);
        QCOMPARE(dialog.card[0]->text(), QStringLiteral(" showtime"));
        QCOMPARE(open_dialogs(caller.root).size(), 2);
    }

    void return_in_the_dialog_draws_and_never_saves() {
        CallerFixture caller;
        show_and_activate(caller.root);
        caller.app.settings();
        Dialog dialog(open_dialogs(caller.root).front());
        dialog.fill_card();
        show_and_activate(*dialog.window);
        press(dialog.window, Qt::Key_Return);
        QVERIFY(caller.app.state.animating);
        QVERIFY(caller.boxes.shown.empty());
        QCOMPARE(open_dialogs(caller.root).size(), 1);
        QVERIFY(!caller.app.state.valid());
    }

    void space_on_the_focused_check_box_toggles_it_and_draws() {
        CallerFixture caller;
        show_and_activate(caller.root);
        caller.app.settings();
        Dialog dialog(open_dialogs(caller.root).front());
        show_and_activate(*dialog.window);
        dialog.enable->setFocus();
        press(dialog.enable, Qt::Key_Space);
        QVERIFY(dialog.enable->isChecked());
        QVERIFY(dialog.card[0]->isEnabled());
        QVERIFY(caller.app.state.animating);
    }

    void f11_and_escape_switch_full_screen_on_the_main_window_only() {
        CallerFixture caller;
        show_and_activate(caller.root);
        press(&caller.root, Qt::Key_F11);
        QVERIFY(caller.app.state.fullscreen);
        QVERIFY(caller.root.windowState().testFlag(Qt::WindowFullScreen));
        press(&caller.root, Qt::Key_Escape);
        QVERIFY(!caller.app.state.fullscreen);
        QVERIFY(!caller.root.windowState().testFlag(Qt::WindowFullScreen));

        caller.app.settings();
        Dialog dialog(open_dialogs(caller.root).front());
        show_and_activate(*dialog.window);
        press(dialog.window, Qt::Key_F11);
        QVERIFY(!caller.app.state.fullscreen);
        caller.app.toggle_fullscreen();
        press(dialog.window, Qt::Key_Escape);
        QVERIFY(caller.app.state.fullscreen);
        QVERIFY(dialog.window->isVisible());
    }

    void after_a_click_on_reset_space_resets_then_draws() {
        CallerFixture caller;
        show_and_activate(caller.root);
        caller.draw_once();
        caller.draw_once();
        QTest::mouseClick(caller.app.reset_btn, Qt::LeftButton);  // asks, answered yes
        QCOMPARE(caller.boxes.shown.size(), 1u);
        caller.draw_once();
        QVERIFY(caller.app.reset_btn->hasFocus());

        press(caller.app.reset_btn, Qt::Key_Space);
        // The button acted first: it asked and cleared the game, and then the draw began.
        QCOMPARE(caller.boxes.shown.size(), 2u);
        QCOMPARE(caller.boxes.shown.back().title, QString::fromUtf8("リセット"));
        QVERIFY(caller.app.state.drawn.empty());
        QVERIFY(caller.app.state.animating);
        caller.scheduler.run_all();
        QCOMPARE(caller.app.state.drawn.size(), 1u);
    }

    void the_draw_button_keeps_the_focus_through_its_roulette() {
        CallerFixture caller;
        show_and_activate(caller.root);
        QTest::mouseClick(caller.app.draw_btn, Qt::LeftButton);
        QVERIFY(caller.app.state.animating);
        QVERIFY(!caller.app.reset_btn->hasFocus());
        caller.scheduler.run_all();
        QVERIFY(caller.app.draw_btn->hasFocus());
        press(caller.app.draw_btn, Qt::Key_Space);  // draws once, never resets
        caller.scheduler.run_all();
        QCOMPARE(caller.app.state.drawn.size(), 2u);
        QVERIFY(caller.boxes.shown.empty());
    }
};

ZANTIE_QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
