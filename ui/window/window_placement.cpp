/*
 * Positions a window from its owner's centre and frame margins.
 */
#include "ui/window/window_placement.h"

#include <QWindow>

namespace zantie {

void centre_over(QWidget& window, const QWidget& owner) {
    const QWindow* owner_handle = owner.windowHandle();
    const QMargins frame = owner_handle != nullptr ? owner_handle->frameMargins() : QMargins();
    const QSize outer = window.size().grownBy(frame);
    // For a top-level window move() sets the frame's corner, so half the framed size is
    // subtracted.
    window.move(owner.frameGeometry().center() - QPoint(outer.width() / 2, outer.height() / 2));
}

}  // namespace zantie
