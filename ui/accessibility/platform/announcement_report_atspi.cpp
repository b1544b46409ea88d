// On the AT-SPI bus the caller sends the report itself. Qt's bridge attaches the object to the
// event as its data, where AT-SPI expects none, and Orca then asks the caller about the object a
// second time, some ten questions for every draw.
#include <QAccessible>
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QObject>
#include <QPointer>

#include "ui/accessibility/platform/announcement_report.h"

namespace zantie {

namespace {

const QString REGISTRY = QStringLiteral("org.a11y.atspi.Registry");
const QString REGISTRY_PATH = QStringLiteral("/org/a11y/atspi/registry");
const QString OBJECT_PATH = QStringLiteral("/org/a11y/atspi/accessible/");

// Where an AT-SPI event comes from: the bus name and the path of the application's root.
struct Application {
    QString bus_name;
    QDBusObjectPath root;
};

QDBusArgument& operator<<(QDBusArgument& out, const Application& application) {
    out.beginStructure();
    out << application.bus_name << application.root;
    out.endStructure();
    return out;
}

const QDBusArgument& operator>>(const QDBusArgument& in, Application& application) {
    in.beginStructure();
    in >> application.bus_name >> application.root;
    in.endStructure();
    return in;
}

// Whether a listener's event name, such as "Object:StateChanged:", takes in a showing change: an
// empty part stands for every event at its level.
bool takes_showing(const QString& event) {
    const QStringList parts = event.split(u':');
    const QStringList showing{QStringLiteral("Object"), QStringLiteral("StateChanged"),
                              QStringLiteral("Showing")};
    for (qsizetype i = 0; i < showing.size(); ++i) {
        if (i < parts.size() && !parts[i].isEmpty() && parts[i] != showing[i]) {
            return false;
        }
    }
    return true;
}

// Whether an assistive technology listens for showing changes, kept up to date from the AT-SPI
// registry as Qt's bridge keeps its own: no one listening, no event is sent. The registry is asked
// without waiting for it, so a hung one never holds up the window. Until it has answered, the
// caller takes someone to listen: Qt only opens the accessibility bus when a screen reader may.
class ShowingListeners : public QObject {
    Q_OBJECT

  public:
    explicit ShowingListeners(QDBusConnection bus) : bus_(std::move(bus)) {
        for (const char* change : {"EventListenerRegistered", "EventListenerDeregistered"}) {
            bus_.connect(REGISTRY, REGISTRY_PATH, REGISTRY, QString::fromLatin1(change), this,
                         SLOT(refresh()));
        }
        refresh();
    }

    // Whether to send a showing: someone listens, or the registry has not said yet. A question
    // that went unanswered is asked again, one at a time.
    bool listening() {
        if (!known_ && !asking_) {
            refresh();
        }
        return !known_ || any_;
    }

  private slots:
    // A newer question stands for an older one still unanswered.
    void refresh() {
        asking_ = true;
        const unsigned question = ++questions_;
        auto* call = new QDBusPendingCallWatcher(
            bus_.asyncCall(QDBusMessage::createMethodCall(REGISTRY, REGISTRY_PATH, REGISTRY,
                                                          QStringLiteral("GetRegisteredEvents"))),
            this);
        connect(call, &QDBusPendingCallWatcher::finished, this,
                [this, question](QDBusPendingCallWatcher* answered) {
                    answered->deleteLater();
                    if (question == questions_) {
                        asking_ = false;
                        read_answer(answered->reply());
                    }
                });
    }

  private:
    void read_answer(const QDBusMessage& reply) {
        known_ = reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty();
        any_ = false;
        if (!known_) {
            return;
        }
        const auto listeners = reply.arguments().front().value<QDBusArgument>();
        listeners.beginArray();
        while (!listeners.atEnd()) {
            QString bus_name;
            QString event;
            listeners.beginStructure();
            listeners >> bus_name >> event;
            listeners.endStructure();
            any_ = any_ || takes_showing(event);
        }
        listeners.endArray();
    }

    QDBusConnection bus_;
    unsigned questions_ = 0;  // the questions asked so far; only the latest one's answer counts
    bool asking_ = false;     // the latest question awaits its answer
    bool known_ = false;      // the registry has answered the latest question
    bool any_ = false;
};

}  // namespace

}  // namespace zantie

Q_DECLARE_METATYPE(zantie::Application)

namespace zantie {

void report_announcement(QWidget& widget) {
    // The connection Qt's bridge opens to the accessibility bus while a screen reader may listen.
    const QDBusConnection bus(QStringLiteral("a11y"));
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&widget);
    if (!bus.isConnected() || accessible == nullptr) {
        QAccessibleEvent event(&widget, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&event);
        return;
    }
    // Made once the bus is there, and gone with the application.
    static QPointer<ShowingListeners> listeners;
    if (listeners == nullptr) {
        qDBusRegisterMetaType<Application>();
        listeners = new ShowingListeners(bus);
        listeners->setParent(QCoreApplication::instance());
    }
    if (!listeners->listening()) {
        return;
    }
    QDBusMessage event = QDBusMessage::createSignal(
        OBJECT_PATH + QString::number(QAccessible::uniqueId(accessible)),
        QStringLiteral("org.a11y.atspi.Event.Object"), QStringLiteral("StateChanged"));
    event << QStringLiteral("showing") << 1 << 0 << QVariant::fromValue(QDBusVariant(0))
          << QVariant::fromValue(Application{
                 bus.baseService(), QDBusObjectPath(OBJECT_PATH + QStringLiteral("root"))});
    bus.send(event);
}

}  // namespace zantie

#include "announcement_report_atspi.moc"
