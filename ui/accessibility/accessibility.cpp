#include "ui/accessibility/accessibility.h"

#include <QAccessibleWidget>

#include "ui/accessibility/platform/announcement_report.h"

namespace zantie {

namespace {

QAccessibleInterface* caller_accessible(const QString& class_name, QObject* object) {
    if (!object->isWidgetType()) {
        return nullptr;
    }
    auto* widget = static_cast<QWidget*>(object);
    if (class_name == QLatin1String("zantie::Announcer")) {
        return new QAccessibleWidget(widget, QAccessible::Notification);
    }
    if (class_name == QLatin1String("QWidget") && widget->isWindow()) {
        return new QAccessibleWidget(
            widget, widget->parentWidget() != nullptr ? QAccessible::Dialog : QAccessible::Window);
    }
    return nullptr;
}

void drop_event(QAccessibleEvent* /*event*/) {}

}  // namespace

void install_window_roles() {
    static const bool installed = [] {
        QAccessible::installFactory(&caller_accessible);
        return true;
    }();
    (void)installed;
}

Announcer::Announcer(QWidget& owner) : QWidget(&owner) {
    setObjectName(QStringLiteral("announcer"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 0, 0);
    hide();
}

// A screen reader speaks a notification when it becomes showing; hiding it first makes the same
// words appear again. Only the showing is reported: it reads the new name then, and each report
// of the hiding and the renaming would cost it a round of questions to the caller.
void Announcer::announce(const QString& text) {
    {
        const QuietAccessibility quiet;
        hide();
        setAccessibleName(text);
        show();
    }
    report_announcement(*this);
}

QuietAccessibility::QuietAccessibility()
    : previous_(QAccessible::installUpdateHandler(&drop_event)) {}

QuietAccessibility::~QuietAccessibility() {
    QAccessible::installUpdateHandler(previous_);
}

}  // namespace zantie
