// The whole-number reader against the fuzz target's reference reading: on every input the fuzzer
// kept, and on every code point of Unicode in the places where the rule treats them differently.
#include <QDir>
#include <QFile>
#include <QtTest>
#include <climits>
#include <optional>

#include "fuzz/fuzz_case.h"
#include "fuzz/whole_number_oracle.h"
#include "ui/settings/whole_number.h"

namespace {

QString shown(std::optional<int> value) {
    return value ? QString::number(*value) : QStringLiteral("refused");
}

// Keeps the first few disagreements, enough to see the pattern without flooding the log.
class Disagreements {
  public:
    void check(const zantie::fuzz::FuzzCase& fuzz_case, const QString& where) {
        const std::optional<int> read =
            zantie::read_whole_number(fuzz_case.text, fuzz_case.min, fuzz_case.max);
        const std::optional<int> expected =
            zantie::fuzz::reference_whole_number(fuzz_case.text, fuzz_case.min, fuzz_case.max);
        if (read != expected && ++count_ <= 10) {
            found_.append(
                QStringLiteral("%1: %2: read %3, reference %4")
                    .arg(where, zantie::fuzz::describe(fuzz_case), shown(read), shown(expected)));
        }
    }
    bool none() const { return count_ == 0; }
    QByteArray report() const {
        return QStringLiteral("%1 disagreement(s):\n%2")
            .arg(count_)
            .arg(found_.join('\n'))
            .toUtf8();
    }

  private:
    int count_ = 0;
    QStringList found_;
};

}  // namespace

class WholeNumberCorpusTest : public QObject {
    Q_OBJECT

  private slots:
    void agrees_on_the_corpus() {
        const QDir corpus(QStringLiteral(ZANTIE_FUZZ_CORPUS_DIR));
        const QStringList names = corpus.entryList(QDir::Files, QDir::Name);
        QVERIFY2(!names.isEmpty(), qPrintable("no corpus files in " + corpus.path()));
        Disagreements disagreements;
        bool some_accepted = false;
        bool some_refused = false;
        for (const QString& name : names) {
            QFile file(corpus.filePath(name));
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
            const QByteArray bytes = file.readAll();
            const zantie::fuzz::FuzzCase fuzz_case = zantie::fuzz::decode_fuzz_case(
                reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                static_cast<std::size_t>(bytes.size()));
            disagreements.check(fuzz_case, name);
            const bool accepted =
                zantie::read_whole_number(fuzz_case.text, fuzz_case.min, fuzz_case.max).has_value();
            some_accepted = some_accepted || accepted;
            some_refused = some_refused || !accepted;
        }
        QVERIFY2(disagreements.none(), disagreements.report().constData());
        // A corpus that only ever takes one path would prove little.
        QVERIFY(some_accepted && some_refused);
    }

    // Every code point alone (a digit or not, and its value), around a digit (white space or
    // not) and between two digits (only the underscore may be); the fuzzer rarely lands on a
    // particular one of the million.
    void agrees_on_every_code_point() {
        Disagreements disagreements;
        const QString seven = QStringLiteral("7");
        for (char32_t point = 0; point <= 0x10FFFF; ++point) {
            const QString text = point >= 0xD800 && point <= 0xDFFF
                                     ? QString(QChar(static_cast<char16_t>(point)))
                                     : QString::fromUcs4(&point, 1);
            const QString where =
                QStringLiteral("U+%1").arg(static_cast<uint>(point), 4, 16, QLatin1Char('0'));
            for (const QString& around : {text, text + seven + text, seven + text + seven}) {
                disagreements.check({around, INT_MIN, INT_MAX}, where.toUpper());
            }
        }
        QVERIFY2(disagreements.none(), disagreements.report().constData());
    }

    // The reference on its own, where it does its own arithmetic: digit values from runs of
    // digits, and bounds compared as digit strings.
    void reference_reads_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::addColumn<std::optional<int>>("expected");
        const std::optional<int> refused;
        const auto utf8 = [](const char* text) { return QString::fromUtf8(text); };
        QTest::newRow("digit in the middle of a run of fifty")
            << utf8("\U0001D7D8\U0001D7D9") << 0 << 100 << std::optional(1);
        QTest::newRow("last digit of that run")
            << utf8("\U0001D7FF") << 0 << 100 << std::optional(9);
        QTest::newRow("Devanagari, every White_Space around")
            << utf8(
                   "\t\n\v\f\r \u0085\u00a0\u1680\u2000\u200a\u2028\u2029\u202f\u205f\u3000"
                   "\u0967\u096f\u3000")
            << 0 << 100 << std::optional(19);
        QTest::newRow("INT_MIN") << "-2147483648" << INT_MIN << INT_MAX << std::optional(INT_MIN);
        QTest::newRow("below INT_MIN") << "-2147483649" << INT_MIN << INT_MAX << refused;
        QTest::newRow("INT_MAX behind zeros and underscores")
            << "000_2_147_483_647" << INT_MIN << INT_MAX << std::optional(INT_MAX);
        QTest::newRow("above INT_MAX") << "2147483648" << INT_MIN << INT_MAX << refused;
        QTest::newRow("four hundred nines") << QString(400, '9') << INT_MIN << INT_MAX << refused;
        QTest::newRow("minus zero at zero") << "-0" << 0 << 0 << std::optional(0);
        QTest::newRow("negative range") << "-75" << -75 << -1 << std::optional(-75);
        QTest::newRow("bounds crossed") << "5" << 10 << 1 << refused;
        QTest::newRow("format characters are not space")
            << utf8("\u200b5\u180e") << 0 << 9 << refused;
        QTest::newRow("superscript") << utf8("\u00b2") << 0 << 9 << refused;
        QTest::newRow("full-width sign") << utf8("\uff0b5") << 0 << 9 << refused;
        QTest::newRow("underscore before a sign") << "_+5" << 0 << 9 << refused;
        QTest::newRow("lone surrogate") << QString(QChar(0xDFCE)) << 0 << 9 << refused;
    }

    void reference_reads() {
        QFETCH(QString, text);
        QFETCH(int, min);
        QFETCH(int, max);
        QFETCH(std::optional<int>, expected);
        const std::optional<int> got = zantie::fuzz::reference_whole_number(text, min, max);
        QVERIFY2(got == expected, qPrintable(shown(got) + " instead of " + shown(expected)));
    }
};

QTEST_APPLESS_MAIN(WholeNumberCorpusTest)
#include "whole_number_corpus_test.moc"
