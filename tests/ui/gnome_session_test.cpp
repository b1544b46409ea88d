// Which sessions run the caller through XWayland: GNOME on Wayland, when the user chose no
// platform and XWayland is there; nowhere else.
#include <QtTest>

#include "app/platform/gnome_session.h"

using zantie::runs_through_xwayland;
using zantie::SessionEnvironment;

// A table of session environments runs through one pure decision, which takes its four values as
// arguments, so the outcome does not depend on the desktop the tests run on. Qt Test calls the
// data function first and then the check once for each row.
class GnomeSessionTest : public QObject {
    Q_OBJECT

  private slots:
    void sessions_data() {
        QTest::addColumn<QByteArray>("platform");
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<QByteArray>("desktop");
        QTest::addColumn<QByteArray>("display");
        QTest::addColumn<bool>("xwayland");
        // The base row. Every row that expects false differs from it in exactly one column, so a
        // failure points at the condition that was missed.
        QTest::newRow("GNOME on Wayland") << QByteArray() << QByteArray("wayland")
                                          << QByteArray("GNOME") << QByteArray(":0") << true;
        // The desktop value is a list separated by colons, and GNOME may stand behind another
        // entry.
        QTest::newRow("Ubuntu's GNOME") << QByteArray() << QByteArray("wayland")
                                        << QByteArray("ubuntu:GNOME") << QByteArray(":0") << true;
        QTest::newRow("GNOME Classic")
            << QByteArray() << QByteArray("wayland") << QByteArray("GNOME-Classic:GNOME")
            << QByteArray(":1") << true;
        // Platform and type agree here, yet a platform the user named still rules XWayland out.
        QTest::newRow("the user chose Wayland") << QByteArray("wayland") << QByteArray("wayland")
                                                << QByteArray("GNOME") << QByteArray(":0") << false;
        QTest::newRow("the user chose X11, which it stays")
            << QByteArray("xcb") << QByteArray("wayland") << QByteArray("GNOME") << QByteArray(":0")
            << false;
        // An empty display stands for XWayland not being there.
        QTest::newRow("GNOME without XWayland") << QByteArray() << QByteArray("wayland")
                                                << QByteArray("GNOME") << QByteArray() << false;
        QTest::newRow("GNOME on X11") << QByteArray() << QByteArray("x11") << QByteArray("GNOME")
                                      << QByteArray(":0") << false;
        QTest::newRow("KDE on Wayland") << QByteArray() << QByteArray("wayland")
                                        << QByteArray("KDE") << QByteArray(":0") << false;
        QTest::newRow("weston") << QByteArray() << QByteArray("wayland") << QByteArray()
                                << QByteArray(":0") << false;
        // Entries must match as a whole: a search for the text GNOME inside the value would accept
        // this one.
        QTest::newRow("a desktop named like GNOME")
            << QByteArray() << QByteArray("wayland") << QByteArray("GNOMEish") << QByteArray(":0")
            << false;
    }
    void sessions() {
        QFETCH(QByteArray, platform);
        QFETCH(QByteArray, type);
        QFETCH(QByteArray, desktop);
        QFETCH(QByteArray, display);
        QFETCH(bool, xwayland);
        // The fields are filled by position and share one type, so a swapped pair would still
        // compile.
        QCOMPARE(runs_through_xwayland(SessionEnvironment{platform, type, desktop, display}),
                 xwayland);
    }
};

// No application object is created; the decision needs only the values passed to it.
QTEST_APPLESS_MAIN(GnomeSessionTest)
#include "gnome_session_test.moc"
