/*
 * Fits a window, frame included, into its screen's available area. Free functions do the size
 * arithmetic, and the event filter decides when to apply it. The constructor sets a first size;
 * the first Show or Move that finds non-zero frame margins fits size and position once more, and
 * so does each later change of screen outside full screen.
 */
#include "ui/screen_fit.h"

#include <QEvent>
#include <QScreen>
#include <QWindow>
#include <algorithm>

namespace zantie {

namespace {

QSize room_in(const QRect& available, const QMargins& frame) {
    return available.marginsRemoved(frame).size();
}

}  // namespace

QSize fitted_minimum(QSize minimum, const QRect& available, const QMargins& frame) {
    return minimum.boundedTo(room_in(available, frame));
}

// The minimum is applied last, so it wins over a smaller `wanted`. With 1280x900 wanted, a
// 1024x768 area and a 30 pixel title bar, the room is 1024x738, and that is the result for a
// minimum of 800x600.
QSize fitted_size(QSize wanted, QSize minimum, const QRect& available, const QMargins& frame) {
    return wanted.boundedTo(room_in(available, frame))
        .expandedTo(fitted_minimum(minimum, available, frame));
}

ScreenFit::ScreenFit(QWidget& window, QSize wanted, QSize minimum)
    : QObject(&window), window_(window), minimum_(minimum) {
    window_.installEventFilter(this);
    // The frame is not known before the window is shown; it is taken into account then.
    fit_minimum();
    window_.resize(fitted_size(wanted, minimum_, available(), frame()));
}

bool ScreenFit::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &window_ || window_.isFullScreen()) {
        return false;
    }
    // The native window has to exist before its signal can be connected; the flag keeps a second
    // Show from connecting again.
    if (event->type() == QEvent::Show && !watching_screen_ && window_.windowHandle() != nullptr) {
        watching_screen_ = true;
        connect(window_.windowHandle(), &QWindow::screenChanged, this, [this] {
            fit_minimum();
            if (!window_.isFullScreen()) {
                fit_into_screen();
            }
        });
    }
    // A window manager frames the window after it is shown, and moves it as it does.
    if ((event->type() == QEvent::Show || event->type() == QEvent::Move) && !framed_ &&
        !frame().isNull()) {
        // Set before fitting, since the move below can send another Move event through this
        // filter.
        framed_ = true;
        fit_minimum();
        fit_into_screen();
    }
    return false;
}

QRect ScreenFit::available() const {
    return window_.screen()->availableGeometry();
}

QMargins ScreenFit::frame() const {
    const QWindow* handle = window_.windowHandle();
    return handle != nullptr ? handle->frameMargins() : QMargins();
}

void ScreenFit::fit_minimum() {
    window_.setMinimumSize(fitted_minimum(minimum_, available(), frame()));
}

void ScreenFit::fit_into_screen() {
    const QRect area = available();
    const QMargins margins = frame();
    const QSize size = fitted_size(window_.size(), minimum_, area, margins);
    if (size != window_.size()) {
        window_.resize(size);
    }
    // The frame's top-left corner, moved as little as keeps the whole frame inside the area.
    const QSize outer = size.grownBy(margins);
    QPoint corner = window_.frameGeometry().topLeft();
    // QRect::right() is left + width - 1, hence the + 1: in an area 1024 wide from 0, a frame 600
    // wide may start at 0 to 424. The max keeps the upper bound from falling below the lower one,
    // which std::clamp requires.
    corner.setX(std::clamp(corner.x(), area.left(),
                           std::max(area.left(), area.right() + 1 - outer.width())));
    corner.setY(std::clamp(corner.y(), area.top(),
                           std::max(area.top(), area.bottom() + 1 - outer.height())));
    if (corner != window_.frameGeometry().topLeft()) {
        window_.move(corner);
    }
}

}  // namespace zantie
