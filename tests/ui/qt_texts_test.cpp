// Qt's own texts, which the caller does not write itself, come out in Japanese once it has loaded
// Qt's catalogue, in any locale: CTest runs this test under C.UTF-8, where looking the catalogue
// up by the system's locale would find nothing. Without a catalogue they stay in English.
#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "app/qt_texts.h"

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
};

QTEST_MAIN(QtTextsTest)
#include "qt_texts_test.moc"
