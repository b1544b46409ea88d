#pragma once

#include <QObject>
#include <QPainter>
#include <QProxyStyle>
#include <QRect>

namespace zantie {

// Fusion, with its group-box frame drawn from a few constants instead of the image Fusion
// stretches over the box. Loading that image has Qt look through its image-format plugins, and
// stretching it over a large box starts Qt's painting threads: together most of the first
// frame's paint. The frame is the same to the pixel.
class FusionGroupBoxStyle final : public QProxyStyle {
  public:
    FusionGroupBoxStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
};

// Draws Fusion's group-box frame over `frame` (the box below its title) where it looks the same as
// Fusion's own, to the pixel, and says whether it did; where it did not, Fusion's own is needed.
bool draw_fusion_group_box_frame(QPainter& painter, const QRect& frame);

// That style, a child of `owner`, where the application's style is Fusion; otherwise null, and
// group boxes keep the application's style.
QStyle* fusion_group_box_style(QObject& owner);

}  // namespace zantie
