// The main window on screens of their own sizes: the start size, the minimum, and full screen on
// a screen smaller than the minimum. The offscreen platform gives each screen here (see
// screens/small_screens.json) and frames each window with two pixels on every side.
#include <QScreen>
#include <QtTest>

#include "tests/ui/caller_fixture.h"
#include "ui/window/screen_fit.h"

using zantie::fitted_corner;
using zantie::fitted_minimum;
using zantie::fitted_size;
using zantie::ScreenFit;
using zantie::ScreenReport;
using zantie::testing::CallerFixture;

namespace {

const QSize WANTED(980, 720);
const QSize MINIMUM(820, 620);

QScreen* screen_named(const QString& name) {
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->name() == name) {
            return screen;
        }
    }
    qFatal("no screen named %s", qPrintable(name));
}

// The caller's main window, shown on one screen.
void show_on(CallerFixture& caller, QScreen* screen) {
    caller.root.setScreen(screen);
    caller.root.move(screen->availableGeometry().topLeft());
    caller.root.show();
    QVERIFY(QTest::qWaitForWindowExposed(&caller.root));
}

}  // namespace

class ScreenFitTest : public QObject {
    Q_OBJECT

  private slots:
    // Work areas as window managers give them: the screen less its panels, and a frame with a
    // title bar. At 150 % the frame's logical margins are rounded from device pixels: openbox's
    // 1, 1, 20, 5 become 1, 1, 13, 3, and the frame can be up to 21 and 5 device pixels high.
    void sizes_fit_the_work_area_data() {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QMargins>("frame");
        QTest::addColumn<qreal>("factor");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QSize>("minimum");
        const QMargins titled(1, 24, 1, 1);
        const QMargins titled_at_150(1, 13, 1, 3);
        QTest::newRow("1920x1080 with a panel: as wanted")
            << QRect(0, 32, 1920, 1048) << titled << 1.0 << WANTED << MINIMUM;
        QTest::newRow("980x720 exactly, frame included")
            << QRect(0, 0, 982, 745) << titled << 1.0 << WANTED << MINIMUM;
        QTest::newRow("1280x720 less a 32-pixel panel: shorter")
            << QRect(0, 32, 1280, 688) << titled << 1.0 << QSize(980, 663) << MINIMUM;
        QTest::newRow("1366x768 less a panel: 9 pixels shorter")
            << QRect(0, 0, 1366, 736) << titled << 1.0 << QSize(980, 711) << MINIMUM;
        QTest::newRow("room for less than the minimum's height: the minimum shrinks")
            << QRect(0, 0, 1024, 600) << titled << 1.0 << QSize(980, 575) << QSize(820, 575);
        QTest::newRow("800x600: both shrink to the room")
            << QRect(0, 0, 800, 600) << titled << 1.0 << QSize(798, 575) << QSize(798, 575);
        QTest::newRow("960x540 at 200 %, panel at the left")
            << QRect(48, 0, 912, 540) << titled << 1.0 << QSize(910, 515) << QSize(820, 515);
        QTest::newRow("no frame before the window is shown")
            << QRect(0, 0, 1280, 688) << QMargins() << 1.0 << QSize(980, 688) << MINIMUM;
        // 703 is 1055 device pixels, and 1055 + 25 is the screen's 1080; 704 would be one over.
        QTest::newRow("1920x1080 at 150 %: a device pixel shorter than the logical room")
            << QRect(0, 0, 1280, 720) << titled_at_150 << 1.5 << QSize(980, 703) << MINIMUM;
        // A 32-pixel panel leaves 1048 device pixels, which Qt calls 21 to 720 (699 high).
        QTest::newRow("1920x1080 at 150 % less a 32-pixel panel")
            << QRect(0, 21, 1280, 699) << titled_at_150 << 1.5 << QSize(980, 682) << MINIMUM;
        QTest::newRow("960x540 at 200 % as X sees it: whole device pixels, no loss")
            << QRect(0, 0, 960, 540) << titled << 2.0 << QSize(958, 515) << QSize(820, 515);
    }
    void sizes_fit_the_work_area() {
        QFETCH(QRect, available);
        QFETCH(QMargins, frame);
        QFETCH(qreal, factor);
        QFETCH(QSize, size);
        QFETCH(QSize, minimum);
        const zantie::ScreenScale scale{factor, QPoint(0, 0)};
        QCOMPARE(fitted_size(WANTED, MINIMUM, available, frame, scale), size);
        QCOMPARE(fitted_minimum(MINIMUM, available, frame, scale), minimum);
    }

    // A window's frame is moved as little as keeps it inside the work area of its screen, which
    // may lie right of another.
    void corners_keep_the_frame_inside_data() {
        QTest::addColumn<QPoint>("corner");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QMargins>("frame");
        QTest::addColumn<qreal>("factor");
        QTest::addColumn<QPoint>("fitted");
        const QMargins titled(1, 24, 1, 1);
        const QRect projector(1920, 0, 800, 600);
        QTest::newRow("inside: stays") << QPoint(100, 50) << WANTED << QRect(0, 0, 1920, 1048)
                                       << titled << 1.0 << QPoint(100, 50);
        QTest::newRow("over the right and bottom edges: moved in by the overhang")
            << QPoint(1000, 400) << WANTED << QRect(0, 0, 1920, 1048) << titled << 1.0
            << QPoint(938, 303);
        QTest::newRow("left of the projector: moved to its left edge")
            << QPoint(1900, 0) << QSize(798, 575) << projector << titled << 1.0 << QPoint(1920, 0);
        QTest::newRow("larger than the area: its top-left corner")
            << QPoint(1930, 10) << MINIMUM << projector << titled << 1.0 << QPoint(1920, 0);
        // 900 + 25 device pixels from 154 (103 logical) end at 1079; from 104 (156) at 1081.
        QTest::newRow("at 150 %: a device pixel higher than the logical arithmetic says")
            << QPoint(0, 200) << QSize(980, 600) << QRect(0, 0, 1280, 720) << QMargins(1, 13, 1, 3)
            << 1.5 << QPoint(0, 103);
    }
    void corners_keep_the_frame_inside() {
        QFETCH(QPoint, corner);
        QFETCH(QSize, size);
        QFETCH(QRect, available);
        QFETCH(QMargins, frame);
        QFETCH(qreal, factor);
        QFETCH(QPoint, fitted);
        const zantie::ScreenScale scale{factor, available.topLeft()};
        QCOMPARE(fitted_corner(corner, size, available, frame, scale), fitted);
    }

    void the_window_opens_inside_its_screen_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QSize>("minimum");
        QTest::newRow("1920x1080") << "desktop" << WANTED << MINIMUM;
        QTest::newRow("1280x720") << "laptop" << QSize(980, 716) << MINIMUM;
        QTest::newRow("800x600") << "projector" << QSize(796, 596) << QSize(796, 596);
        QTest::newRow("960x540 at 200 %")
            << "laptop at 200 %" << QSize(956, 536) << QSize(820, 536);
    }
    void the_window_opens_inside_its_screen() {
        QFETCH(QString, screen);
        QFETCH(QSize, size);
        QFETCH(QSize, minimum);
        CallerFixture caller;
        QScreen* target = screen_named(screen);
        show_on(caller, target);
        QTRY_COMPARE(caller.root.size(), size);
        QCOMPARE(caller.root.minimumSize(), minimum);
        QVERIFY(target->availableGeometry().contains(caller.root.frameGeometry()));
    }

    // On a screen smaller than the minimum too, full screen is the screen and nothing more, and
    // what the layout needs fits on it. Leaving it brings back the window as it was.
    void full_screen_is_the_screen_and_leaving_it_restores_the_window_data() {
        QTest::addColumn<QString>("screen");
        QTest::newRow("1920x1080") << "desktop";
        QTest::newRow("800x600") << "projector";
        QTest::newRow("960x540 at 200 %") << "laptop at 200 %";
    }
    void full_screen_is_the_screen_and_leaving_it_restores_the_window() {
        QFETCH(QString, screen);
        CallerFixture caller;
        QScreen* target = screen_named(screen);
        show_on(caller, target);
        QTRY_VERIFY(target->availableGeometry().contains(caller.root.frameGeometry()));
        const QRect windowed = caller.root.geometry();
        const QSize windowed_minimum = caller.root.minimumSize();

        caller.fullscreen_button()->click();
        QTRY_COMPARE(caller.root.geometry(), target->geometry());
        QCOMPARE(caller.root.minimumSize().boundedTo(target->size()), caller.root.minimumSize());
        QCOMPARE(caller.root.minimumSizeHint().boundedTo(target->size()),
                 caller.root.minimumSizeHint());

        caller.fullscreen_button()->click();
        QTRY_COMPARE(caller.root.geometry(), windowed);
        QCOMPARE(caller.root.minimumSize(), windowed_minimum);
    }

    // A window moved from the desktop onto the projector. Reported as X11 reports it, the
    // geometry is there before the screen, and the window is fitted at once. Reported as Qt's
    // Windows plugin reports it, the screen comes first while the window is still where it was
    // on the desktop: fitted then, it would be pulled onto the projector from there, so it is
    // fitted once the geometry arrives, where the move put it.
    void a_new_screen_fits_the_window_where_its_geometry_puts_it_data() {
        QTest::addColumn<ScreenReport>("report");
        QTest::newRow("geometry first (X11)") << ScreenReport::after_geometry;
        QTest::newRow("screen first (Windows)") << ScreenReport::before_geometry;
    }
    void a_new_screen_fits_the_window_where_its_geometry_puts_it() {
        QFETCH(ScreenReport, report);
        QScreen* desktop = screen_named(QStringLiteral("desktop"));
        QScreen* projector = screen_named(QStringLiteral("projector"));
        QWidget window;
        new ScreenFit(window, WANTED, MINIMUM, report);
        window.setScreen(desktop);
        window.move(300, 200);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QPoint moved_to = projector->geometry().topLeft() + QPoint(2, 0);
        if (report == ScreenReport::after_geometry) {
            window.move(moved_to);
        }
        window.windowHandle()->setScreen(projector);
        if (report == ScreenReport::before_geometry) {
            QCOMPARE(window.frameGeometry().topLeft(), QPoint(300, 200));
            window.move(moved_to);
        }
        QTRY_COMPARE(window.frameGeometry(), projector->availableGeometry());
    }
};

ZANTIE_QTEST_MAIN(ScreenFitTest)
#include "screen_fit_test.moc"
