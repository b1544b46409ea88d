#include "ui/window/fusion_group_box_style.h"

#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QStyleOption>
#include <array>

namespace zantie {

namespace {

// Fusion draws the frame from its fusion_groupbox.png, 98×38 pixels, with qDrawBorderPixmap and
// margins of six: the corners as they are, the edges and the middle stretched.
constexpr int IMAGE_WIDTH = 98;
constexpr int IMAGE_HEIGHT = 38;
constexpr int MARGIN = 6;
constexpr int GROUP_BOX_TOP_MARGIN = 3;  // Fusion's, between the title and the frame

// The image's four corners side by side (unpremultiplied ARGB): its first and last six columns
// of its first and last six rows.
constexpr int CORNERS = 2 * MARGIN;
// clang-format off
constexpr std::array<QRgb, CORNERS * CORNERS> CORNER_PIXELS{
    0x00ffffff, 0x00ffffff, 0x00ffffff, 0x00ffffff, 0x00ffffff, 0x00ffffff, 0x00ffffff, 0x00ffffff, 0x00ffffff, 0x00ffffff, 0x00ffffff, 0x00ffffff,
    0x00ffffff, 0x0d272727, 0x345d5d5d, 0x346c6c6c, 0x32757575, 0x32757575, 0x32757575, 0x32757575, 0x32757575, 0x346c6c6c, 0x37666666, 0x0c151515,
    0x00ffffff, 0x39626262, 0x1f5a5a5a, 0x0a000000, 0x08000000, 0x07000000, 0x07000000, 0x07000000, 0x08000000, 0x0a000000, 0x1e5e5e5e, 0x355b5b5b,
    0x00ffffff, 0x346c6c6c, 0x09000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000, 0x09000000, 0x346c6c6c,
    0x00ffffff, 0x32757575, 0x08000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000, 0x08000000, 0x32757575,
    0x00ffffff, 0x32757575, 0x07000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000, 0x07000000, 0x32757575,
    0x00ffffff, 0x32757575, 0x07000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000, 0x07000000, 0x32757575,
    0x00ffffff, 0x32757575, 0x07000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000, 0x07000000, 0x32757575,
    0x00ffffff, 0x32757575, 0x08000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000, 0x08000000, 0x32757575,
    0x00ffffff, 0x346c6c6c, 0x09000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000, 0x09000000, 0x346c6c6c,
    0x00ffffff, 0x355b5b5b, 0x1e5e5e5e, 0x0a000000, 0x08000000, 0x07000000, 0x07000000, 0x07000000, 0x08000000, 0x0a000000, 0x1f5a5a5a, 0x39626262,
    0x00ffffff, 0x0c151515, 0x37666666, 0x346c6c6c, 0x32757575, 0x32757575, 0x32757575, 0x32757575, 0x32757575, 0x346c6c6c, 0x345d5d5d, 0x0d272727,
};
// clang-format on

// Across the edges the image is the same all along them, and its middle is one colour; what
// Qt's smooth stretching makes of them (premultiplied), from the outside in: the left and top
// edges, then the right and bottom edges from the inside out.
constexpr std::array<QRgb, MARGIN> NEAR_EDGE{0x00000000, 0x31161616, 0x07000000,
                                             0x03000000, 0x03000000, 0x03000000};
constexpr std::array<QRgb, MARGIN> FAR_EDGE{0x03000000, 0x03000000, 0x03000000,
                                            0x03000000, 0x06000000, 0x31161616};
constexpr QRgb MIDDLE = 0x03000000;

// The corners premultiplied, as a pixmap made of the image holds them.
const QImage& corner_image() {
    static const QImage corners =
        QImage(reinterpret_cast<const uchar*>(CORNER_PIXELS.data()), CORNERS, CORNERS,
               CORNERS * static_cast<int>(sizeof(QRgb)), QImage::Format_ARGB32)
            .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return corners;
}

void fill(QPainter& painter, const QRect& area, QRgb premultiplied) {
    if (qAlpha(premultiplied) != 0 && !area.isEmpty()) {
        painter.fillRect(area, QColor::fromRgba(qUnpremultiply(premultiplied)));
    }
}

// Qt's raster engine spreads a fill of 96 spans (rows, split where the clip leaves a box's
// children out) or more over its thread pool, and the first such fill starts about nine threads:
// more than the whole frame's filling takes on one. So the frame is filled in bands that stay
// below that: the middle in bands of eight rows (each row split into at most eleven pieces, as
// five board cells split it into six), the one-pixel sides in bands of 64.
constexpr int MIDDLE_BAND_ROWS = 8;
constexpr int SIDE_BAND_ROWS = 64;

void fill_in_bands(QPainter& painter, const QRect& area, QRgb premultiplied, int band_rows) {
    for (int top = area.top(); top <= area.bottom(); top += band_rows) {
        fill(painter,
             QRect(area.left(), top, area.width(), qMin(band_rows, area.bottom() + 1 - top)),
             premultiplied);
    }
}

// The colours above are what Qt makes of the image where it stretches it both ways (at the image's
// own size it does not stretch it at all), smoothly, on the raster engine, with no scaling of the
// painter's own (such as a high-DPI screen's).
bool draws_like_fusion(const QPainter& painter, const QRect& frame) {
    return frame.width() > IMAGE_WIDTH && frame.height() > IMAGE_HEIGHT &&
           painter.paintEngine()->type() == QPaintEngine::Raster &&
           painter.testRenderHint(QPainter::SmoothPixmapTransform) &&
           painter.deviceTransform().type() <= QTransform::TxTranslate &&
           painter.opacity() == 1.0 &&
           painter.compositionMode() == QPainter::CompositionMode_SourceOver;
}

}  // namespace

bool draw_fusion_group_box_frame(QPainter& painter, const QRect& frame) {
    if (!draws_like_fusion(painter, frame)) {
        return false;
    }
    const QImage& corners = corner_image();
    const int right = frame.right() - MARGIN + 1;  // the right corners' first column
    const int bottom = frame.bottom() - MARGIN + 1;
    const int inner_left = frame.left() + MARGIN;
    const int inner_top = frame.top() + MARGIN;
    const int inner_width = right - inner_left;
    const int inner_height = bottom - inner_top;
    painter.drawImage(frame.topLeft(), corners, QRect(0, 0, MARGIN, MARGIN));
    painter.drawImage(QPoint(right, frame.top()), corners, QRect(MARGIN, 0, MARGIN, MARGIN));
    painter.drawImage(QPoint(frame.left(), bottom), corners, QRect(0, MARGIN, MARGIN, MARGIN));
    painter.drawImage(QPoint(right, bottom), corners, QRect(MARGIN, MARGIN, MARGIN, MARGIN));
    for (int i = 0; i < MARGIN; ++i) {
        const auto at = static_cast<std::size_t>(i);
        fill(painter, QRect(inner_left, frame.top() + i, inner_width, 1), NEAR_EDGE[at]);
        fill(painter, QRect(inner_left, bottom + i, inner_width, 1), FAR_EDGE[at]);
        fill_in_bands(painter, QRect(frame.left() + i, inner_top, 1, inner_height), NEAR_EDGE[at],
                      SIDE_BAND_ROWS);
        fill_in_bands(painter, QRect(right + i, inner_top, 1, inner_height), FAR_EDGE[at],
                      SIDE_BAND_ROWS);
    }
    fill_in_bands(painter, QRect(inner_left, inner_top, inner_width, inner_height), MIDDLE,
                  MIDDLE_BAND_ROWS);
    return true;
}

FusionGroupBoxStyle::FusionGroupBoxStyle() : QProxyStyle(QStringLiteral("fusion")) {}

void FusionGroupBoxStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                        QPainter* painter, const QWidget* widget) const {
    if (element == PE_FrameGroupBox) {
        // Fusion's own placing of the frame below the title.
        const auto* box = qobject_cast<const QGroupBox*>(widget);
        const int top_margin =
            box != nullptr && !box->isCheckable() && box->title().isEmpty()
                ? GROUP_BOX_TOP_MARGIN
                : qMax(pixelMetric(PM_ExclusiveIndicatorHeight), option->fontMetrics.height()) +
                      GROUP_BOX_TOP_MARGIN;
        if (draw_fusion_group_box_frame(*painter, option->rect.adjusted(0, top_margin, 0, 0))) {
            return;
        }
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

QStyle* fusion_group_box_style(QObject& owner) {
    if (QApplication::style()->name() != QStringLiteral("fusion")) {
        return nullptr;
    }
    auto* style = new FusionGroupBoxStyle;
    style->setParent(&owner);
    return style;
}

}  // namespace zantie
