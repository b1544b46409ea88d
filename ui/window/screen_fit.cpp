#include "ui/window/screen_fit.h"

#include <QEvent>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <cmath>

namespace zantie {

namespace {

// The most device pixels that Qt reports as at most `logical` ones.
int widest_device(int logical, qreal factor) {
    int device = int(std::ceil((logical + 1) * factor)) + 1;
    while (qRound(device / factor) > logical) {
        --device;
    }
    return device;
}

// The largest logical length whose device pixels, as Qt rounds them, are at most `device`.
int longest_logical(int device, qreal factor) {
    int logical = int(std::floor((device + 1) / factor)) + 1;
    while (qRound(logical * factor) > device) {
        --logical;
    }
    return logical;
}

// One axis of the work area and of the frame around a window, in logical pixels.
struct Axis {
    int start;  // the area's first pixel
    int end;    // just past its last
    int frame_before;
    int frame_after;
    int origin;  // the screen's first pixel
    qreal factor;

    int device_at(int position) const { return qRound((position - origin) * factor); }
    int frame_device() const {
        return widest_device(frame_before, factor) + widest_device(frame_after, factor);
    }
    // The longest window whose frame fits between start and end.
    int room() const {
        return longest_logical(device_at(end) - device_at(start) - frame_device(), factor);
    }
    // The last position of the frame's first pixel that keeps a window of `length` inside.
    int last_corner(int length) const {
        return origin +
               longest_logical(device_at(end) - frame_device() - qRound(length * factor), factor);
    }
};

Axis horizontal(const QRect& available, const QMargins& frame, const ScreenScale& scale) {
    return {available.left(), available.right() + 1, frame.left(),
            frame.right(),    scale.origin.x(),      scale.factor};
}

Axis vertical(const QRect& available, const QMargins& frame, const ScreenScale& scale) {
    return {available.top(), available.bottom() + 1, frame.top(),
            frame.bottom(),  scale.origin.y(),       scale.factor};
}

QSize room_in(const QRect& available, const QMargins& frame, const ScreenScale& scale) {
    return {horizontal(available, frame, scale).room(), vertical(available, frame, scale).room()};
}

}  // namespace

QSize fitted_minimum(QSize minimum, const QRect& available, const QMargins& frame,
                     const ScreenScale& scale) {
    return minimum.boundedTo(room_in(available, frame, scale));
}

QSize fitted_size(QSize wanted, QSize minimum, const QRect& available, const QMargins& frame,
                  const ScreenScale& scale) {
    return wanted.boundedTo(room_in(available, frame, scale))
        .expandedTo(fitted_minimum(minimum, available, frame, scale));
}

QPoint fitted_corner(QPoint corner, QSize size, const QRect& available, const QMargins& frame,
                     const ScreenScale& scale) {
    const Axis across = horizontal(available, frame, scale);
    const Axis down = vertical(available, frame, scale);
    return {
        std::clamp(corner.x(), across.start,
                   std::max(across.start, across.last_corner(size.width()))),
        std::clamp(corner.y(), down.start, std::max(down.start, down.last_corner(size.height())))};
}

ScreenReport screen_report_of(const QString& platform_name) {
    return platform_name == QLatin1String("windows") ? ScreenReport::before_geometry
                                                     : ScreenReport::after_geometry;
}

ScreenFit::ScreenFit(QWidget& window, QSize wanted, QSize minimum, ScreenReport report)
    : QObject(&window), window_(window), minimum_(minimum), report_(report) {
    window_.installEventFilter(this);
    connect(qGuiApp, &QGuiApplication::screenRemoved, this, &ScreenFit::on_screen_removed);
    // The frame is not known before the window is shown; it is taken into account then.
    fit_minimum();
    window_.resize(fitted_size(wanted, minimum_, available(), frame(), scale()));
}

bool ScreenFit::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &window_ || window_.isFullScreen()) {
        return false;
    }
    if (event->type() == QEvent::Show && !watching_screen_ && window_.windowHandle() != nullptr) {
        watching_screen_ = true;
        connect(window_.windowHandle(), &QWindow::screenChanged, this,
                &ScreenFit::on_screen_changed);
    }
    // A window manager frames the window after it is shown, and moves it as it does.
    if ((event->type() == QEvent::Show || event->type() == QEvent::Move) && !framed_ &&
        !frame().isNull()) {
        framed_ = true;
        fit_minimum();
        fit_into_screen();
    }
    if ((event->type() == QEvent::Move || event->type() == QEvent::Resize) && screen_changed_) {
        screen_changed_ = false;
        fit_minimum();
        fit_into_screen();
    }
    // Leaving full screen, the window passes through the full-screen size before the window
    // system gives back the windowed place: only the windowed size wholly on the screen will do.
    if ((event->type() == QEvent::Move || event->type() == QEvent::Resize) && stranded_) {
        if (window_.size() ==
                fitted_size(stranded_size_, minimum_, available(), known_frame(), scale()) &&
            frame_inside_screen()) {
            stranded_ = false;
        } else {
            fit_into_screen(stranded_size_);
        }
    }
    return false;
}

// Qt then moves the window to a remaining screen. In full screen the window system keeps the
// windowed place on the lost monitor, and gives it back when full screen ends.
void ScreenFit::on_screen_removed(const QScreen* screen) {
    if (screen == window_.screen()) {
        stranded_ = true;
        stranded_size_ = window_.isFullScreen() ? window_.normalGeometry().size() : window_.size();
    }
}

bool ScreenFit::frame_inside_screen() {
    return available().contains(window_.geometry().marginsAdded(known_frame()));
}

// A window manager takes the frame off in full screen and puts it back only after the windowed
// place: a window once framed is fitted with the frame it had.
QMargins ScreenFit::known_frame() {
    const QMargins now = frame();
    if (!now.isNull()) {
        last_frame_ = now;
    }
    return framed_ ? last_frame_ : now;
}

void ScreenFit::on_screen_changed() {
    // Fitted now, the window would be moved from where it was on the old screen, and a larger
    // minimum would resize it there.
    if (report_ == ScreenReport::before_geometry) {
        screen_changed_ = true;
        return;
    }
    fit_minimum();
    if (!window_.isFullScreen()) {
        fit_into_screen();
    }
}

QRect ScreenFit::available() const {
    return window_.screen()->availableGeometry();
}

QMargins ScreenFit::frame() const {
    const QWindow* handle = window_.windowHandle();
    return handle != nullptr ? handle->frameMargins() : QMargins();
}

ScreenScale ScreenFit::scale() const {
    const QScreen* screen = window_.screen();
    return {screen->devicePixelRatio(), screen->geometry().topLeft()};
}

void ScreenFit::fit_minimum() {
    window_.setMinimumSize(fitted_minimum(minimum_, available(), frame(), scale()));
}

void ScreenFit::fit_into_screen(QSize wanted) {
    const QRect area = available();
    const QMargins margins = known_frame();
    const QSize size = fitted_size(wanted, minimum_, area, margins, scale());
    if (size != window_.size()) {
        window_.resize(size);
    }
    const QPoint corner = window_.frameGeometry().topLeft();
    const QPoint fitted = fitted_corner(corner, size, area, margins, scale());
    if (fitted != corner) {
        window_.move(fitted);
    }
}

}  // namespace zantie
