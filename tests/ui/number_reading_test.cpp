// What the voice is given for each number: a few readings checked by hand, and all 75 as
// espeak-ng, Linux's Japanese voice here, reads them: in Japanese throughout, ending in ばん, and
// no two alike.
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QtTest>

#include "ui/voice/number_reading.h"

using zantie::number_reading;

class NumberReadingTest : public QObject {
    Q_OBJECT

  private slots:
    void readings_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("reading");
        QTest::newRow("1") << 1 << QStringLiteral("いちばん");
        QTest::newRow("4 is よん") << 4 << QStringLiteral("よんばん");
        QTest::newRow("7 is なな") << 7 << QStringLiteral("ななばん");
        QTest::newRow("9 is きゅう") << 9 << QStringLiteral("きゅうばん");
        QTest::newRow("10") << 10 << QStringLiteral("じゅうばん");
        QTest::newRow("12") << 12 << QStringLiteral("じゅうにばん");
        QTest::newRow("20") << 20 << QStringLiteral("にじゅうばん");
        QTest::newRow("47") << 47 << QStringLiteral("よんじゅうななばん");
        QTest::newRow("69") << 69 << QStringLiteral("ろくじゅうきゅうばん");
        QTest::newRow("75") << 75 << QStringLiteral("ななじゅうごばん");
    }

    void readings() {
        QFETCH(int, number);
        QFETCH(QString, reading);
        QCOMPARE(number_reading(number), reading);
    }

    // espeak-ng's -x prints the phonemes it would speak; a stretch it reads in another language
    // shows as "(en)" and the like, as 「12番」 does (番 becomes "Chinese letter").
    void espeak_ng_reads_every_number_in_japanese() {
        const QString espeak = QStandardPaths::findExecutable(QStringLiteral("espeak-ng"));
        if (espeak.isEmpty()) {
            QSKIP("espeak-ng is not installed: the readings are not checked against a voice");
        }
        QSet<QString> heard;
        for (int number = 1; number <= 75; ++number) {
            QProcess process;
            process.start(espeak, {QStringLiteral("-v"), QStringLiteral("ja"), QStringLiteral("-q"),
                                   QStringLiteral("-x"), number_reading(number)});
            QVERIFY(process.waitForFinished());
            QCOMPARE(process.exitCode(), 0);
            const QString phonemes = QString::fromUtf8(process.readAllStandardOutput()).trimmed();
            const QString context = QStringLiteral("%1: %2").arg(number).arg(phonemes);
            QVERIFY2(!phonemes.isEmpty() && !phonemes.contains(u'('), qPrintable(context));
            QVERIFY2(phonemes.endsWith(QStringLiteral("baN\\")), qPrintable(context));
            QVERIFY2(!heard.contains(phonemes), qPrintable(context + QStringLiteral(" again")));
            heard.insert(phonemes);
        }
    }
};

QTEST_GUILESS_MAIN(NumberReadingTest)
#include "number_reading_test.moc"
