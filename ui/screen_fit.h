#pragma once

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

// Keeps a main window within its screen: it opens at the wanted size where that fits the
// screen's available area (the screen less its panels), else as large as fits, and its minimum
// size shrinks to what a smaller screen holds. A window manager keeps a window's minimum even in
// full screen; this one never exceeds the screen, so full screen is exactly the monitor.
// A child of the window; the window's frame is measured once the window manager has put it on.
class ScreenFit : public QObject {
  public:
    ScreenFit(QWidget& window, QSize wanted, QSize minimum);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QRect available() const;
    QMargins frame() const;
    ScreenScale scale() const;
    void fit_minimum();
    // Shrinks and moves the window, frame included, into its screen's available area.
    void fit_into_screen();

    QWidget& window_;
    QSize minimum_;
    bool framed_ = false;  // the frame is known, and the window was fitted with it
    bool watching_screen_ = false;
};

}  // namespace zantie
