#pragma once

#include <QGuiApplication>
#include <QMargins>
#include <QObject>
#include <QRect>
#include <QSize>
#include <QWidget>

namespace zantie {

// How a screen's logical pixels, which widgets use, become the window system's device pixels:
// scaled by `factor` from the screen's top-left corner, where the two agree, each length and
// position rounded to a whole pixel. Qt rounds the frame's margins it reports the same way, so at
// a fractional factor (150 %) a frame can be a device pixel wider than its logical margins say.
// At whole factors the logical arithmetic is exact.
struct ScreenScale {
    qreal factor = 1;
    QPoint origin;
};

// `minimum`, or as much of it as `available` holds with the window's frame around it.
QSize fitted_minimum(QSize minimum, const QRect& available, const QMargins& frame,
                     const ScreenScale& scale = {});

// The largest size up to `wanted` whose window, frame included, fits in `available`; never
// below `minimum`, unless `available` cannot hold that either.
QSize fitted_size(QSize wanted, QSize minimum, const QRect& available, const QMargins& frame,
                  const ScreenScale& scale = {});

// The frame's top-left corner for a window of `size`, moved from `corner` as little as keeps
// the whole frame inside `available`; the area's top-left corner where the frame is larger.
QPoint fitted_corner(QPoint corner, QSize size, const QRect& available, const QMargins& frame,
                     const ScreenScale& scale = {});

// When a platform tells a window of its new screen. Qt's X11 plugin reports the geometry that
// took the window there first, and the other platforms are taken to do the same. Qt's Windows
// plugin reports the screen at once and the geometry a moment later, so until then the window
// still has the place it had on the old screen.
enum class ScreenReport { after_geometry, before_geometry };

// How Qt's platform plugin of this name reports a new screen.
ScreenReport screen_report_of(const QString& platform_name);

// Keeps a main window within its screen: it opens at the wanted size where that fits the
// screen's available area (the screen less its panels), else as large as fits, and its minimum
// size shrinks to what a smaller screen holds. A window manager keeps a window's minimum even in
// full screen; this one never exceeds the screen, so full screen is exactly the monitor.
// A child of the window; the window's frame is measured once the window manager has put it on.
// On a new screen the window is fitted once its geometry is on that screen. When its monitor goes
// away, the window comes wholly onto a remaining one, at once or, in full screen, as it leaves it.
class ScreenFit : public QObject {
  public:
    ScreenFit(QWidget& window, QSize wanted, QSize minimum,
              ScreenReport report = screen_report_of(QGuiApplication::platformName()));

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QRect available() const;
    QMargins frame() const;
    ScreenScale scale() const;
    void on_screen_changed();
    void on_screen_removed(const QScreen* screen);
    bool frame_inside_screen();
    QMargins known_frame();
    void fit_minimum();
    // Sizes the window to `wanted`, or as much of it as fits, and moves it, frame included, into
    // its screen's available area.
    void fit_into_screen(QSize wanted);
    void fit_into_screen() { fit_into_screen(window_.size()); }

    QWidget& window_;
    QSize minimum_;
    ScreenReport report_;
    bool framed_ = false;  // the frame is known, and the window was fitted with it
    bool watching_screen_ = false;
    bool screen_changed_ = false;  // a new screen, whose geometry has yet to arrive
    bool stranded_ = false;  // the monitor went away, and the window is not wholly on another yet
    QSize stranded_size_;    // the window's windowed size when it did
    QMargins last_frame_;    // the frame the window manager last gave the window
};

}  // namespace zantie
