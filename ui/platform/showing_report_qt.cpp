/*
 * Passes an ObjectShow event for the widget to Qt's accessibility layer, keeping no state.
 */
#include <QAccessible>

#include "ui/platform/showing_report.h"

namespace zantie {

void report_showing(QWidget& widget) {
    QAccessibleEvent event(&widget, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&event);
}

}  // namespace zantie
