#pragma once

#include <QAccessible>
#include <QList>
#include <QObject>
#include <QString>

namespace zantie::testing {

// Records the accessibility events the caller sends, as a screen reader's bridge would receive
// them. While one lives, accessibility is switched on as an assistive technology switches it on.
class AccessibilityEvents {
  public:
    struct Event {
        QAccessible::Event type;
        QObject* object;
        QString name;  // the object's accessible name when the event was sent
    };

    AccessibilityEvents();
    ~AccessibilityEvents();
    AccessibilityEvents(const AccessibilityEvents&) = delete;
    AccessibilityEvents& operator=(const AccessibilityEvents&) = delete;

    QList<Event> of_type(QAccessible::Event type) const;

    QList<Event> events;

  private:
    static void record(QAccessibleEvent* event);
};

}  // namespace zantie::testing
