/*
 * Collects Qt's accessibility updates in a list for as long as one recorder lives. The update
 * handler is a plain function, so record() finds its recorder through a file-level pointer, and
 * only one may exist at a time. of_type() filters the list afterwards.
 */
#include "tests/ui/accessibility_events.h"

#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <QtGui/private/qguiapplication_p.h>

namespace zantie::testing {

namespace {

AccessibilityEvents* recording = nullptr;

void set_platform_active(bool active) {
    QPlatformAccessibility* platform =
        QGuiApplicationPrivate::platformIntegration()->accessibility();
    Q_ASSERT(platform != nullptr);
    platform->setActive(active);
}

}  // namespace

AccessibilityEvents::AccessibilityEvents() {
    Q_ASSERT(recording == nullptr);
    recording = this;
    set_platform_active(true);
    QAccessible::installUpdateHandler(&record);
}

AccessibilityEvents::~AccessibilityEvents() {
    // The handler goes first, so record() is not called once the pointer is null.
    QAccessible::installUpdateHandler(nullptr);
    set_platform_active(false);
    recording = nullptr;
}

QList<AccessibilityEvents::Event> AccessibilityEvents::of_type(QAccessible::Event type) const {
    QList<Event> found;
    for (const Event& event : events) {
        if (event.type == type) {
            found << event;
        }
    }
    return found;
}

void AccessibilityEvents::record(QAccessibleEvent* event) {
    // An event whose object has no accessible interface is still kept, with an empty name.
    QAccessibleInterface* target = event->accessibleInterface();
    recording->events << Event{event->type(), event->object(),
                               target != nullptr ? target->text(QAccessible::Name) : QString()};
}

}  // namespace zantie::testing
