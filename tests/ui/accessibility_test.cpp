// What a screen reader learns of the caller: roles and names of windows and controls, the state
// of each board cell, and one announcement per drawn number with no focus noise around it.
#include <QAccessible>
#include <QSet>
#include <QtTest>

#include "tests/ui/accessibility_events.h"
#include "tests/ui/caller_fixture.h"
#include "tests/ui/dialog_access.h"
#include "tests/ui/key_strokes.h"

using zantie::testing::AccessibilityEvents;
using zantie::testing::CallerFixture;
using zantie::testing::Dialog;
using zantie::testing::open_dialogs;
using zantie::testing::press_key;

namespace {

QAccessibleInterface* accessible(QObject* object) {
    QAccessibleInterface* found = QAccessible::queryAccessibleInterface(object);
    Q_ASSERT(found != nullptr);
    return found;
}

QString name_of(QObject* object) {
    return accessible(object)->text(QAccessible::Name);
}

// The text of the label that labels a control, through the labelled-by relation.
QString label_of(QObject* object) {
    const auto labels = accessible(object)->relations(QAccessible::Label);
    return labels.size() == 1 ? labels.front().first->text(QAccessible::Name) : QString();
}

QString description_of(QObject* object) {
    return accessible(object)->text(QAccessible::Description);
}

void show_and_activate(QWidget& window) {
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

}  // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

  private slots:
    void windows_read_as_windows_and_controls_by_their_labels() {
        CallerFixture caller;
        QCOMPARE(accessible(&caller.root)->role(), QAccessible::Window);
        QCOMPARE(name_of(&caller.root), QStringLiteral("Zantie Bingo Ver.1.00"));
        QCOMPARE(description_of(caller.label("number")), QString::fromUtf8("現在の番号"));
        QCOMPARE(description_of(caller.label("recent")), QString::fromUtf8("直近の番号"));
        QCOMPARE(name_of(caller.label("remaining")), QString::fromUtf8("残り 75 球"));

        caller.app.settings();
        Dialog dialog(open_dialogs(caller.root).back());
        QCOMPARE(accessible(dialog.window)->role(), QAccessible::Dialog);
        QCOMPARE(name_of(dialog.window), QString::fromUtf8("特殊抽選設定"));
        QCOMPARE(name_of(dialog.enable), QString::fromUtf8("特殊抽選を有効にする"));
        // Qt names a selector by its value on Linux, and labels it through a relation.
        QCOMPARE(name_of(dialog.mode), QString::fromUtf8("自然"));
        QCOMPARE(label_of(dialog.mode), QString::fromUtf8("モード"));
        QCOMPARE(name_of(dialog.people), QString::fromUtf8("想定参加人数"));
        QCOMPARE(name_of(dialog.save), QString::fromUtf8("保存"));
        QCOMPARE(name_of(dialog.cancel), QString::fromUtf8("キャンセル"));
        QStringList card_names;
        for (QLineEdit* field : dialog.card) {
            card_names << name_of(field);
        }
        QStringList expected;
        for (int row = 1; row <= 5; ++row) {
            for (int column = 1; column <= 5; ++column) {
                if (row != 3 || column != 3) {
                    expected << QString::fromUtf8("カード %1行%2列").arg(row).arg(column);
                }
            }
        }
        QCOMPARE(card_names, expected);
    }

    void board_cells_tell_whether_drawn() {
        CallerFixture caller;
        for (int i = 0; i < 3; ++i) {
            caller.draw_once();
        }
        const std::vector<int>& drawn = caller.state().drawn;
        for (int number = 1; number <= 75; ++number) {
            const bool is_drawn = std::find(drawn.begin(), drawn.end(), number) != drawn.end();
            const char* expected = number == drawn.back() ? "最新の番号"
                                   : is_drawn             ? "抽選済み"
                                                          : "未抽選";
            QCOMPARE(description_of(caller.ball(number)), QString::fromUtf8(expected));
            QCOMPARE(name_of(caller.ball(number)), QString::asprintf("%02d", number));
        }
        caller.boxes.answer_yes = true;
        caller.reset();
        for (int number = 1; number <= 75; ++number) {
            QCOMPARE(description_of(caller.ball(number)), QString::fromUtf8("未抽選"));
        }
    }

    // The draw button loses the focus while it is disabled and gets it back at the commit, the
    // roulette's frames pass on the big number, the counter, the strip and two board cells change:
    // a screen reader hears of none of it, only of the big number's settled name and of the
    // number to speak, once, after the last frame. The rest reads as it is when asked.
    void a_draw_tells_a_screen_reader_only_the_settled_number() {
        CallerFixture caller;
        show_and_activate(caller.root);
        QCOMPARE(caller.root.focusWidget(), caller.draw_button());
        for (int draw = 1; draw <= 3; ++draw) {
            AccessibilityEvents recorder;
            press_key(caller.root.windowHandle(), QStringLiteral("space"));
            for (int frame = 0; frame < 11; ++frame) {
                caller.scheduler.run_next();
            }
            QVERIFY(recorder.events.isEmpty());
            caller.scheduler.run_next();
            QVERIFY(!caller.scheduler.has_pending());

            const int settled = caller.state().drawn.back();
            QCOMPARE(recorder.events.size(), 2);
            const AccessibilityEvents::Event& renamed = recorder.events.front();
            QCOMPARE(renamed.type, QAccessible::NameChanged);
            QCOMPARE(renamed.object, caller.label("number"));
            QCOMPARE(renamed.name, QString::number(settled));
            const AccessibilityEvents::Event& shown = recorder.events.back();
            QCOMPARE(shown.type, QAccessible::ObjectShow);
            QCOMPARE(accessible(shown.object)->role(), QAccessible::Notification);
            QCOMPARE(shown.name, QString::fromUtf8("%1番").arg(settled));

            QCOMPARE(name_of(caller.label("number")), QString::number(settled));
            QCOMPARE(name_of(caller.label("remaining")),
                     QString::fromUtf8("残り %1 球").arg(75 - draw));
            QCOMPARE(description_of(caller.ball(settled)), QString::fromUtf8("最新の番号"));
            QCOMPARE(caller.root.focusWidget(), caller.draw_button());
            QCOMPARE(caller.state().drawn.size(), static_cast<std::size_t>(draw));
        }
    }
};

ZANTIE_QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
