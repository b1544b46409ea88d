// Qt's own texts, which the caller does not write itself, come out in Japanese once it has loaded
// Qt's catalogue, in any locale: CTest runs this test under C.UTF-8, where looking the catalogue
// up by the system's locale would find nothing. Without a catalogue they stay in English.
#include <private/qspi_constant_mappings_p.h>
#include <private/qspiaccessiblebridge_p.h>

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "app/qt_texts.h"
#include "tests/ui/box_answerer.h"
#include "tests/ui/caller_fixture.h"
#include "ui/window/message_boxes.h"

namespace {

// What a host meets of Qt's own texts: a text field's standard context menu, the actions a screen
// reader lists for a button and a combo box, with their descriptions, and the name of the key
// that opens a combo box.
QStringList qt_own_texts() {
    QStringList texts;
    QLineEdit field(QStringLiteral("12"));
    const std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
    for (const QAction* action : menu->actions()) {
        if (!action->isSeparator()) {
            texts << action->text();
        }
    }
    QPushButton button;
    QComboBox combo;
    for (QWidget* widget : {static_cast<QWidget*>(&button), static_cast<QWidget*>(&combo)}) {
        QAccessibleActionInterface* actions =
            QAccessible::queryAccessibleInterface(widget)->actionInterface();
        for (const QString& action : actions->actionNames()) {
            texts << actions->localizedActionName(action)
                  << actions->localizedActionDescription(action);
        }
    }
    texts << QKeySequence(Qt::Key_Down).toString(QKeySequence::NativeText);
    return texts;
}

// A word in Latin letters, once a menu entry's mnemonic ("(&U)") and shortcut ("\tCtrl+Z") are
// set aside: the letters a Japanese menu keeps for the keyboard.
bool has_english_word(QString text) {
    text.remove(QRegularExpression(QStringLiteral("\\t.*$")));
    text.remove(QRegularExpression(QStringLiteral("\\(&\\w\\)")));
    return text.contains(QRegularExpression(QStringLiteral("[A-Za-z]{2,}")));
}

// Every role in the accessibility trees of these windows.
QSet<QAccessible::Role> roles_in(const QList<QWidget*>& windows) {
    QSet<QAccessible::Role> roles;
    QList<QAccessibleInterface*> pending;
    for (QWidget* window : windows) {
        pending << QAccessible::queryAccessibleInterface(window);
    }
    while (!pending.isEmpty()) {
        QAccessibleInterface* node = pending.takeLast();
        roles << node->role();
        for (int i = 0; i < node->childCount(); ++i) {
            pending << node->child(i);
        }
    }
    return roles;
}

// The role names a screen reader hears on Linux, as Qt's AT-SPI bridge gives them: it translates
// its whole table once, when a screen reader switches it on.
QHash<QAccessible::Role, RoleNames> screen_reader_role_names() {
    QSpiAccessibleBridge bridge;
    bridge.enabledChanged(true);
    return bridge.spiRoleNames();
}

}  // namespace

class QtTextsTest : public QObject {
    Q_OBJECT

  private slots:
    // First, while no catalogue is installed: once installed it stays for the process.
    void a_missing_catalogue_leaves_qts_texts_in_english() {
        const QTemporaryDir empty_folder;
        QVERIFY(!zantie::use_qt_japanese_texts(*QCoreApplication::instance(), empty_folder.path()));
        const QStringList texts = qt_own_texts();
        for (const QString& text : texts) {
            QVERIFY2(has_english_word(text), qPrintable(text));
        }
        QVERIFY(texts.contains(QStringLiteral("Triggers the action")));
        QCOMPARE(texts.last(), QStringLiteral("Down"));
    }

    void qts_texts_are_japanese_from_qts_own_folder() {
        QVERIFY2(zantie::use_qt_japanese_texts(*QCoreApplication::instance()),
                 "no qtbase_ja.qm in Qt's translations folder: install qt6-translations-l10n");
        const QStringList texts = qt_own_texts();
        QVERIFY(texts.size() >= 10);
        for (const QString& text : texts) {
            QVERIFY2(!text.isEmpty() && !has_english_word(text), qPrintable(text));
        }
        QCOMPARE(texts.last(), QString::fromUtf8("↓"));
    }

    // The main window with a draw, its context menu, the settings window and a real question box:
    // each object's role is named in Japanese, the announcer's notification too.
    void every_role_a_screen_reader_names_is_japanese() {
        zantie::testing::CallerFixture caller;
        caller.draw_once();
        caller.app.settings();
        QList<QWidget*> windows{&caller.root};
        for (QWidget* child : caller.root.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (child->isWindow()) {
                windows << child;
            }
        }
        QCOMPARE(windows.size(), 3);  // with the context menu
        QSet<QAccessible::Role> roles = roles_in(windows);
        const zantie::testing::BoxAnswerer answerer(
            [](bool) { return zantie::testing::CallerModel::Answer::no_button; },
            [&roles] { roles += roles_in({QApplication::activeModalWidget()}); });
        zantie::ModalMessageBoxes boxes;
        QVERIFY(!boxes.ask_yes_no(&caller.root, QStringLiteral("リセット"), QStringLiteral("？")));

        const QHash<QAccessible::Role, RoleNames> names = screen_reader_role_names();
        QVERIFY(roles.contains(QAccessible::Notification));
        QVERIFY(roles.contains(QAccessible::Dialog));
        QVERIFY(roles.contains(QAccessible::ComboBox));
        for (const QAccessible::Role role : roles) {
            const RoleNames& name = names.value(role);
            QVERIFY2(!name.name().isEmpty(), qPrintable(QString::number(role)));
            QVERIFY2(!has_english_word(name.localizedName()),
                     qPrintable(name.name() + QStringLiteral(": ") + name.localizedName()));
        }
        QCOMPARE(names.value(QAccessible::Notification).localizedName(), QStringLiteral("通知"));
    }
};

ZANTIE_QTEST_MAIN(QtTextsTest)
#include "qt_texts_test.moc"
