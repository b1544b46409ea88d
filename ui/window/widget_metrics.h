#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QWidget>

namespace zantie {

// Widths are given in average characters (the width of "0" in the widget's font), heights in
// text lines, spacing in pixels.
inline int chars_wide(const QWidget& widget, int chars) {
    return chars * QFontMetrics(widget.font()).horizontalAdvance(QLatin1Char('0'));
}

// The widget's font in the default family at a point size, bold or not.
inline void set_font(QWidget& widget, int point_size, bool bold = false) {
    QFont font = widget.font();
    font.setPointSize(point_size);
    font.setBold(bold);
    widget.setFont(font);
}

}  // namespace zantie
