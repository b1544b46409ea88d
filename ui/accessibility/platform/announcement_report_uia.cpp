// Windows: UI Automation makes nothing of a showing. A program's words reach Narrator and NVDA as
// a notification event, which Qt raises for a text announcement; before Qt 6.8 there is no such
// event, but Qt 6.4's bridge raises the same notification for a value change that carries text.
#include <QAccessible>
#include <QtGlobal>

#include "ui/accessibility/platform/announcement_report.h"

namespace zantie {

void report_announcement(QWidget& announcer) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent event(&announcer, announcer.accessibleName());
    event.setPoliteness(QAccessible::AnnouncementPoliteness::Assertive);
#else
    QAccessibleValueChangeEvent event(&announcer, announcer.accessibleName());
#endif
    QAccessible::updateAccessibility(&event);
}

}  // namespace zantie
