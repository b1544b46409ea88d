// The special-draw settings dialog: its texts and layout, the greying, and Save's checks.
#include <QLabel>
#include <QMenu>
#include <QtTest>
#include <set>

#include "tests/ui/caller_fixture.h"
#include "tests/ui/dialog_access.h"
#include "ui/settings/settings_window.h"

using zantie::testing::CallerFixture;
using zantie::testing::Dialog;
using zantie::testing::open_dialogs;

namespace {

// The literals are split after each escaped character because a hex escape takes in every hex
// digit that follows it. Joined up, the 1 of 10000 and the 7 of 75 would become part of the
// escape.
const QString RANGE_MESSAGE = QString::fromUtf8(
    "参加人数は1\xef\xbd\x9e"
    "10000、カードは1\xef\xbd\x9e"
    "75の整数で入力してください。");
const QString DUPLICATE_MESSAGE = QString::fromUtf8("カード内で番号が重複しています。");

// The caller must be idle, since no dialog opens during a draw. With several open, the last one
// listed is taken as the one just opened.
Dialog open_dialog(CallerFixture& caller) {
    caller.app.settings();
    const QList<QWidget*> dialogs = open_dialogs(caller.root);
    Q_ASSERT(!dialogs.isEmpty());
    return Dialog(dialogs.back());
}

// The whole text must match, line breaks included. Returns null when no label has it, so a test
// that uses the result directly also relies on the label being there.
QLabel* label_with_text(const QWidget* window, const QString& text) {
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (label->text() == text) {
            return label;
        }
    }
    return nullptr;
}

}  // namespace

class SettingsWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void opens_with_its_texts_and_the_given_settings() {
        QWidget owner;
        zantie::testing::ScriptedMessageBoxes boxes;
        zantie::SpecialSettings settings;
        // Both values differ from what a new caller holds (50 participants) or what the selector
        // lists first, so a dialog that ignored the given settings would fail below.
        settings.participants = 123;
        settings.mode = "露骨";
        // The owner is the Qt parent and deletes the window when it goes out of scope, so the test
        // does not delete it.
        QWidget* window = new zantie::SettingsWindow(owner, settings, boxes, {}, {});
        window->show();
        Dialog dialog(window);
        // It has a parent and is still a window of its own. Being non-modal, it leaves the main
        // window usable while it is open.
        QVERIFY(window->isWindow());
        QCOMPARE(window->parentWidget(), &owner);
        QVERIFY(!window->isModal());
        QVERIFY(window->width() >= 540);
        // Equal minimum and maximum sizes are how a fixed size shows in Qt.
        QCOMPARE(window->minimumSize(), window->maximumSize());  // not resizable
        // No field may hold the focus on opening. The window itself may, which is why two outcomes
        // are accepted.
        QVERIFY(window->focusWidget() == nullptr || window->focusWidget() == window);

        QCOMPARE(dialog.enable->text(), QString::fromUtf8("特殊抽選を有効にする"));
        QVERIFY(!dialog.enable->isChecked());
        QCOMPARE(dialog.mode->count(), 3);
        QCOMPARE(dialog.mode->itemText(0), QString::fromUtf8("自然"));
        QCOMPARE(dialog.mode->itemText(1), QString::fromUtf8("露骨"));
        QCOMPARE(dialog.mode->itemText(2), QString::fromUtf8("王様"));
        QVERIFY(!dialog.mode->isEditable());
        QCOMPARE(dialog.mode->currentText(), QString::fromUtf8("露骨"));
        QCOMPARE(dialog.people->text(), QStringLiteral("123"));
        QVERIFY(dialog.people->alignment().testFlag(Qt::AlignRight));
        for (const QLineEdit* field : dialog.card) {
            QVERIFY(field != nullptr);
            // The settings given above have no card yet, so the fields must be blank and not show
            // a zero.
            QCOMPARE(field->text(), QString());
            QVERIFY(field->alignment().testFlag(Qt::AlignHCenter));
        }
        QCOMPARE(dialog.save->text(), QString::fromUtf8("保存"));
        QCOMPARE(dialog.cancel->text(), QString::fromUtf8("キャンセル"));
        // In a dialog, Enter presses a default or auto-default button. With both turned off, Enter
        // typed in a field neither saves nor cancels.
        QVERIFY(!dialog.save->autoDefault() && !dialog.save->isDefault());
        QVERIFY(!dialog.cancel->autoDefault() && !dialog.cancel->isDefault());

        const char* const texts[] = {
            "モード",
            "想定参加人数",
            "人（自然のみ）",
            "対象カード（中央FREE）",
            "FREE",
            "参加人数が多いほど他の参加者が先にビンゴする可能性が高くなるため、\n"
            "自然モードでは目標球数が早くなります。",
            "自然：200万試行の統計を基に参加人数から自動決定\n"
            "露骨：8\xef\xbd\x9e"
            "12球 \xef\xbc\x8f 王様：4球",
            "※特殊抽選はジョーク\xef\xbc\x8f個人利用・演出用です。\n"
            "公正性を必要とする抽選には使用しないでください。"};
        for (const char* text : texts) {
            QVERIFY2(label_with_text(window, QString::fromUtf8(text)) != nullptr, text);
        }
    }

    void card_fields_show_the_saved_card_in_reading_order() {
        CallerFixture caller;
        Dialog first = open_dialog(caller);
        // Field i gets 30 + i, so the 24 fields run from 30 to 53 and field 11 holds 41. The
        // centre is FREE and has no field, so it uses up no number.
        first.fill_card(30);
        first.save->click();
        Dialog second = open_dialog(caller);
        QCOMPARE(second.card.front()->text(), QStringLiteral("30"));
        QCOMPARE(second.card[11]->text(), QStringLiteral("41"));  // row 2, column 3
        QCOMPARE(second.card.back()->text(), QStringLiteral("53"));
    }

    // The participants field needs both the check box and the natural mode, hence a separate
    // column: with the king mode on, the selector and the card are enabled while that field is
    // grey.
    void greying_follows_the_check_box_and_the_mode_data() {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("settings_on");  // selector, card fields and the four labels
        QTest::addColumn<bool>("natural_on");   // participants field and description
        QTest::newRow("off") << false << QString::fromUtf8("自然") << false << false;
        QTest::newRow("on, natural") << true << QString::fromUtf8("自然") << true << true;
        QTest::newRow("on, blatant") << true << QString::fromUtf8("露骨") << true << false;
        QTest::newRow("on, king") << true << QString::fromUtf8("王様") << true << false;
    }

    void greying_follows_the_check_box_and_the_mode() {
        QFETCH(bool, enabled);
        QFETCH(QString, mode);
        QFETCH(bool, settings_on);
        QFETCH(bool, natural_on);
        CallerFixture caller;
        Dialog dialog = open_dialog(caller);
        // Typed before the box is flipped, so the text has been through a disabling by the time it
        // is read again at the end.
        dialog.card[0]->setText(QStringLiteral("7"));
        // Flip both ways so that the change itself, not the opening, sets the states.
        dialog.enable->setChecked(!enabled);
        dialog.mode->setCurrentText(mode);
        dialog.enable->setChecked(enabled);

        QCOMPARE(dialog.mode->isEnabled(), settings_on);
        for (const QLineEdit* field : dialog.card) {
            QCOMPARE(field->isEnabled(), settings_on);
        }
        // The two labels about participants follow the check box alone. In the blatant mode they
        // stay enabled although the field beside them is grey.
        for (const char* text :
             {"モード", "想定参加人数", "人（自然のみ）", "対象カード（中央FREE）"}) {
            QCOMPARE(label_with_text(dialog.window, QString::fromUtf8(text))->isEnabled(),
                     settings_on);
        }
        QCOMPARE(dialog.people->isEnabled(), natural_on);
        const QLabel* description = nullptr;
        for (const QLabel* label : dialog.window->findChildren<QLabel*>()) {
            // Found by its opening words, which saves repeating the two-line text that the opening
            // test already compares in full.
            if (label->text().startsWith(QString::fromUtf8("参加人数が多いほど"))) {
                description = label;
            }
        }
        QCOMPARE(description->isEnabled(), natural_on);
        // Never greyed, and a disabled field keeps its text.
        QVERIFY(dialog.enable->isEnabled() && dialog.save->isEnabled() &&
                dialog.cancel->isEnabled());
        QVERIFY(label_with_text(dialog.window, QStringLiteral("FREE"))->isEnabled());
        QCOMPARE(dialog.card[0]->text(), QStringLiteral("7"));
    }

    void save_checks_the_fields_data() {
        QTest::addColumn<QString>("people");
        // The card starts as 1 to 24, and this field alone is then overwritten. The last field is
        // 23.
        QTest::addColumn<int>("field");  // a card field to overwrite, or -1
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("error");  // the message shown, or empty when saved
        // Read only in the rows that save; the 0 in the refused rows is a filler.
        QTest::addColumn<int>("saved_participants");
        const QString none;
        QTest::newRow("valid") << "50" << -1 << none << none << 50;
        // Full-width digits are read as ordinary ones and the wide spaces around them are dropped,
        // so this saves 50.
        QTest::newRow("full-width digits in ideographic spaces")
            << QString::fromUtf8("\xe3\x80\x80５０\xe3\x80\x80") << -1 << none << none << 50;
        QTest::newRow("one participant") << "1" << -1 << none << none << 1;
        QTest::newRow("ten thousand") << "10000" << -1 << none << none << 10000;
        QTest::newRow("zero participants") << "0" << -1 << none << RANGE_MESSAGE << 0;
        QTest::newRow("10001 participants") << "10001" << -1 << none << RANGE_MESSAGE << 0;
        QTest::newRow("with a unit")
            << QString::fromUtf8("50人") << -1 << none << RANGE_MESSAGE << 0;
        QTest::newRow("decimal point") << "5.0" << -1 << none << RANGE_MESSAGE << 0;
        QTest::newRow("empty participants") << "" << -1 << none << RANGE_MESSAGE << 0;
        // An empty field gets the range message, as there is no separate one for missing input.
        QTest::newRow("empty card field") << "50" << 5 << "" << RANGE_MESSAGE << 0;
        QTest::newRow("card field 0") << "50" << 0 << "0" << RANGE_MESSAGE << 0;
        QTest::newRow("card field 76") << "50" << 23 << "76" << RANGE_MESSAGE << 0;
        // 75 is the top of the range and is not among 1 to 24, so the row tests the bound and the
        // spaces without also making a duplicate.
        QTest::newRow("card field 75 with padding") << "50" << 23 << " 75 " << none << 50;
        // The last field repeats the 1 of field 0. Both are in range, so the duplicate check is
        // the one that refuses.
        QTest::newRow("duplicate") << "50" << 23 << "1" << DUPLICATE_MESSAGE << 0;
    }

    void save_checks_the_fields() {
        QFETCH(QString, people);
        QFETCH(int, field);
        QFETCH(QString, value);
        QFETCH(QString, error);
        QFETCH(int, saved_participants);
        CallerFixture caller;
        // A reference, not a copy: the checks after the click read the state as Save left it.
        const zantie::BingoState& state = caller.state();
        Dialog dialog = open_dialog(caller);
        // The box and the mode are changed in every row. A success must carry both over, and a
        // refusal must leave neither behind, even though these two inputs were valid.
        dialog.enable->setChecked(true);
        dialog.mode->setCurrentText(QString::fromUtf8("露骨"));
        dialog.people->setText(people);
        dialog.fill_card();
        if (field >= 0) {
            dialog.card[static_cast<std::size_t>(field)]->setText(value);
        }

        dialog.save->click();

        if (error.isEmpty()) {
            QVERIFY(caller.boxes.shown.empty());
            // A successful Save closes its own dialog.
            QVERIFY(open_dialogs(caller.root).isEmpty());
            QVERIFY(state.special_enabled);
            QCOMPARE(state.special_mode, std::string("露骨"));
            QCOMPARE(state.participants, saved_participants);
            QVERIFY(state.valid());
            // No field stands for the centre, so Save has to put FREE there itself.
            QCOMPARE(state.card[2][2], zantie::FREE);
            return;
        }
        QCOMPARE(caller.boxes.shown.size(), 1u);
        QCOMPARE(caller.boxes.shown.front().kind, QStringLiteral("error"));
        // The message belongs to the dialog and not to the main window, so with several dialogs
        // open it is tied to the one that was refused.
        QCOMPARE(caller.boxes.shown.front().owner, dialog.window);
        QCOMPARE(caller.boxes.shown.front().title, QString::fromUtf8("入力エラー"));
        QCOMPARE(caller.boxes.shown.front().text, error);
        // The dialog stays as typed and the caller's settings are untouched.
        QCOMPARE(open_dialogs(caller.root).size(), 1);
        QCOMPARE(dialog.people->text(), people);
        // A new caller holds the default settings, so equality with a default-built value shows
        // that nothing was applied, not even the valid part of the input.
        QVERIFY(state.special_settings() == zantie::SpecialSettings{});
    }

    void save_reads_the_numbers_it_applies() {
        CallerFixture caller;
        Dialog dialog = open_dialog(caller);
        dialog.people->setText(QString::fromUtf8("\xe3\x80\x80５０\xe3\x80\x80"));
        // The fields become 52 to 75, so the last one, at row 4 and column 4, holds 75. Field 0 is
        // then replaced with 7, which none of the others has.
        dialog.fill_card(52);
        // A single underscore between digits is accepted and so is a leading zero: this reads as
        // 7.
        dialog.card[0]->setText(QStringLiteral("0_7"));
        dialog.save->click();
        QCOMPARE(caller.state().participants, 50);
        QCOMPARE(caller.state().card[0][0], 7);
        QCOMPARE(caller.state().card[4][4], 75);
        QVERIFY(!caller.state().special_enabled);  // saved with the check box off
    }

    void range_comes_before_duplicates() {
        CallerFixture caller;
        Dialog dialog = open_dialog(caller);
        dialog.fill_card();
        // Field 0 already holds 1. Were the fields checked for both faults one after another, this
        // pair would be reported first; the range message shows that all fields pass the range
        // check before duplicates are looked for.
        dialog.card[1]->setText(QStringLiteral("1"));    // a duplicate early
        dialog.card[20]->setText(QStringLiteral("76"));  // and a range error late
        dialog.save->click();
        QCOMPARE(caller.boxes.shown.back().text, RANGE_MESSAGE);
    }

    void first_save_fails_on_the_empty_card() {
        CallerFixture caller;
        Dialog dialog = open_dialog(caller);
        // Nothing was typed, so the blank card of a new caller is refused. The card is checked
        // even though the check box is off.
        dialog.save->click();
        QCOMPARE(caller.boxes.shown.size(), 1u);
        QCOMPARE(caller.boxes.shown.front().text, RANGE_MESSAGE);
    }

    void cancel_and_close_change_nothing() {
        CallerFixture caller;
        // Both ways of leaving run against the same caller, so the second round would also notice
        // anything the first had let through.
        for (const bool use_cancel : {true, false}) {
            Dialog dialog = open_dialog(caller);
            dialog.enable->setChecked(true);
            dialog.people->setText(QStringLiteral("7"));
            dialog.fill_card();
            if (use_cancel) {
                dialog.cancel->click();
            } else {
                dialog.window->close();
            }
            QVERIFY(open_dialogs(caller.root).isEmpty());
            QVERIFY(!caller.state().special_enabled);
            // 50 is what a new caller starts with; the 7 typed above must not reach it.
            QCOMPARE(caller.state().participants, 50);
        }
    }

    // Both dialogs are open before either saves, and the one opened first saves last. It must
    // apply its own fields, 11 participants and a card from 1, over the 22 and the card from 40
    // saved just before.
    void several_dialogs_and_the_last_save_wins() {
        CallerFixture caller;
        Dialog first = open_dialog(caller);
        Dialog second = open_dialog(caller);
        QCOMPARE(open_dialogs(caller.root).size(), 2);
        first.people->setText(QStringLiteral("11"));
        first.fill_card(1);
        second.people->setText(QStringLiteral("22"));
        second.fill_card(40);
        second.save->click();
        first.save->click();
        QCOMPARE(caller.state().participants, 11);
        QCOMPARE(caller.state().card[0][0], 1);
    }

    void no_dialog_opens_during_a_draw() {
        CallerFixture caller;
        // The scheduler is driven by hand, so the roulette stays at its start until run_all
        // finishes it. The same call that opened nothing then opens one dialog, which shows that
        // the draw was the reason.
        caller.start_draw();
        caller.app.settings();
        QVERIFY(open_dialogs(caller.root).isEmpty());
        caller.scheduler.run_all();
        caller.app.settings();
        QCOMPARE(open_dialogs(caller.root).size(), 1);
    }

    // The windows belong to the main window, which outlives the caller at the program's end;
    // their Save and refusal lead into the caller, so they must go with it.
    void open_settings_windows_close_with_the_caller() {
        zantie::RandomSource random(7);
        zantie::testing::ManualScheduler scheduler;
        zantie::testing::ScriptedMessageBoxes boxes;
        zantie::testing::RecordingDisplayAwake display;
        zantie::testing::SoundRecord sound;
        zantie::testing::VoiceRecord voice;
        // The root and the services are declared before the caller and so outlive it. The fixture
        // is not used here because the test has to destroy the caller while the main window still
        // exists.
        QWidget root;
        auto caller = std::make_unique<zantie::BingoApp>(
            root, random, scheduler, boxes,
            zantie::testing::recording_services(display, sound, voice));
        caller->settings();
        caller->settings();
        const QList<QWidget*> opened = open_dialogs(root);
        QCOMPARE(opened.size(), 2);
        // A QPointer turns null when its widget is destroyed, so it can be asked afterwards
        // without touching a deleted object.
        const QPointer<QWidget> closed_by_host = opened.front();
        const QPointer<QWidget> left_open = opened.back();
        // One window is closed before the caller goes and one stays open, to cover both states a
        // settings window can be in at that moment.
        closed_by_host->close();
        caller.reset();
        // Checked before any events are processed: the open window must be gone as soon as the
        // caller is, not at some later turn of the event loop.
        QVERIFY(left_open.isNull());
        // A deferred deletion waits for an event loop, and none runs here, so the pending ones are
        // carried out by hand. The window closed earlier need only be gone after that.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(closed_by_host.isNull());
        QVERIFY(open_dialogs(root).isEmpty());
    }

    void a_save_mid_game_makes_the_next_draw_follow_a_new_plan() {
        CallerFixture caller;
        // The special draw is off at first, so these five balls come without a plan and the Save
        // falls in the middle of a game.
        for (int i = 0; i < 5; ++i) {
            caller.draw_once();
        }
        Dialog dialog = open_dialog(caller);
        dialog.enable->setChecked(true);
        dialog.mode->setCurrentText(QString::fromUtf8("王様"));
        dialog.fill_card(1);
        dialog.save->click();
        // Save leaves no plan; the next draw builds it, which is why the plan is looked at only
        // after draw_once.
        QVERIFY(caller.state().special_plan.empty());
        caller.draw_once();
        const zantie::BingoState& state = caller.state();
        QCOMPARE(state.special_plan.size(), 75u);
        // The plan covers the whole game by position, so with five balls out the sixth is at index
        // 5.
        QCOMPARE(state.drawn.back(), state.special_plan[5]);
        const std::set<int> distinct(state.drawn.begin(), state.drawn.end());
        // Six different numbers after six draws: the planned ball repeats none of the five drawn
        // before the plan existed.
        QCOMPARE(distinct.size(), 6u);
    }

    void a_fields_context_menu_speaks_japanese() {
        CallerFixture caller;
        Dialog dialog = open_dialog(caller);
        dialog.enable->setChecked(true);
        dialog.window->show();
        // The click goes through the native window, so the dialog must really be on screen first.
        QVERIFY(QTest::qWaitForWindowExposed(dialog.window));
        dialog.card[0]->setText(QStringLiteral("12"));
        // The event is sent to the dialog's window, so the centre of the field has to be converted
        // to the dialog's coordinates.
        QTest::mouseClick(dialog.window->windowHandle(), Qt::RightButton, Qt::NoModifier,
                          dialog.card[0]->mapTo(dialog.window, dialog.card[0]->rect().center()));
        // The menu is still open when the click returns, and as a popup it is found through the
        // application.
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu != nullptr);
        QCOMPARE(menu->parentWidget(), dialog.card[0]);  // keys in it count as typed in the field
        QStringList texts;
        for (const QAction* action : menu->actions()) {
            if (!action->isSeparator()) {
                texts << action->text();
            }
        }
        QCOMPARE(texts,
                 QString::fromUtf8("元に戻す,やり直し,切り取り,コピー,貼り付け,削除,すべて選択")
                     .split(QLatin1Char(',')));
        // An open popup takes the mouse and keyboard input, so it is closed before the test ends.
        menu->close();
    }
};

ZANTIE_QTEST_MAIN(SettingsWindowTest)
#include "settings_window_test.moc"
