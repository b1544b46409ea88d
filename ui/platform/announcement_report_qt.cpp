// Where there is no AT-SPI bus, Qt's own report of the showing, which a screen reader that speaks
// notifications as they appear takes up.
#include <QAccessible>

#include "ui/platform/announcement_report.h"

namespace zantie {

void report_announcement(QWidget& announcer) {
    QAccessibleEvent event(&announcer, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&event);
}

}  // namespace zantie
