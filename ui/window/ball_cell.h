#pragma once

#include <QLabel>
#include <QSize>

#include "ui/window/widget_metrics.h"

namespace zantie {

// One cell of the ball board: flat, coloured directly, four characters wide and one line high
// with five pixels of padding. The padding is only asked for, not required, so a small window
// still shows every cell's number.
class BallCell : public QLabel {
  public:
    explicit BallCell(const QString& text) : QLabel(text) {
        setAlignment(Qt::AlignCenter);
        setAutoFillBackground(true);
        setFrameShape(QFrame::NoFrame);
        set_font(*this, 11, true);
    }

    QSize sizeHint() const override {
        const QFontMetrics metrics(font());
        return {chars_wide(*this, 4) + 2 * PADDING, metrics.height() + 2 * PADDING};
    }

  private:
    static constexpr int PADDING = 5;
};

}  // namespace zantie
