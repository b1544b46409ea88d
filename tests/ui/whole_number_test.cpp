// Whole numbers as a person types them into the settings dialog.
#include <QtTest>

#include "ui/settings/whole_number.h"

// Feeds a table of typed strings to read_whole_number with the range fixed at 0 to 10000, and
// checks either the number read or the refusal. Qt Test calls reads() once per row of
// reads_data(), matching the two by name, and QFETCH picks up the columns by the names given
// there. Since the range starts at 0, no accepted number can be mistaken for the -1 that marks a
// refusal.
class WholeNumberTest : public QObject {
    Q_OBJECT

  private slots:
    void reads_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("expected");  // -1: refused (the range here is 0..10000)
        const auto utf8 = [](const char* text) { return QString::fromUtf8(text); };
        QTest::newRow("plain") << "50" << 50;
        QTest::newRow("leading zeros") << "0050" << 50;
        QTest::newRow("plus sign") << "+7" << 7;
        QTest::newRow("minus zero") << "-0" << 0;
        // Refused for its value, not its sign: "-0" above is read as 0, which is in range.
        QTest::newRow("negative") << "-5" << -1;
        QTest::newRow("full-width digits, ideographic spaces") << utf8("\u3000５０\u3000") << 50;
        QTest::newRow("tab and no-break space") << utf8("\t\u00a012\u00a0\n") << 12;
        QTest::newRow("Arabic-Indic digits") << utf8("\u0663\u0664") << 34;
        // U+1D7D0 is a two and U+1D7CE a zero; each takes two UTF-16 units in the QString.
        QTest::newRow("mathematical digits beyond the BMP") << utf8("\U0001D7D0\U0001D7CE") << 20;
        QTest::newRow("underscore between digits") << "1_000" << 1000;
        QTest::newRow("underscores between each digit") << "1_0_0" << 100;
        QTest::newRow("double underscore") << "1__0" << -1;
        QTest::newRow("leading underscore") << "_1" << -1;
        QTest::newRow("trailing underscore") << "1_" << -1;
        QTest::newRow("underscore after sign") << "+_1" << -1;
        QTest::newRow("empty") << "" << -1;
        QTest::newRow("only spaces") << "   " << -1;
        QTest::newRow("only a sign") << "-" << -1;
        QTest::newRow("two signs") << "+-1" << -1;
        QTest::newRow("space inside") << "1 0" << -1;
        QTest::newRow("unit") << utf8("50人") << -1;
        QTest::newRow("decimal point") << "5.0" << -1;
        QTest::newRow("superscript two") << utf8("\u00b2") << -1;
        QTest::newRow("full-width plus") << utf8("＋5") << -1;
        QTest::newRow("full-width minus") << utf8("－5") << -1;
        QTest::newRow("Roman numeral") << utf8("\u2167") << -1;
        QTest::newRow("lone surrogate") << QString(QChar(0xd800)) + "1" << -1;
        QTest::newRow("above the range") << "10001" << -1;
        QTest::newRow("longer than any integer") << QString(400, QLatin1Char('9')) << -1;
        // Length alone is no ground for refusal: 400 zeros are 0, while 400 nines exceed the
        // range.
        QTest::newRow("long but zero") << QString(400, QLatin1Char('0')) << 0;
        QTest::newRow("long negative") << "-" + QString(40, QLatin1Char('9')) << -1;
    }

    void reads() {
        QFETCH(QString, text);
        QFETCH(int, expected);
        const std::optional<int> value = zantie::read_whole_number(text, 0, 10000);
        if (expected < 0) {
            QVERIFY2(!value.has_value(), qPrintable(QString::number(value.value_or(0))));
        } else {
            // QVERIFY returns from the test on failure, so an empty value is not dereferenced
            // below.
            QVERIFY(value.has_value());
            QCOMPARE(*value, expected);
        }
    }
};

QTEST_APPLESS_MAIN(WholeNumberTest)
#include "whole_number_test.moc"
