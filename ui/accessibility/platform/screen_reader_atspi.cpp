// On Linux, the accessibility bus says whether a screen reader runs: its ScreenReaderEnabled is
// what the desktop's screen-reader switch sets (GNOME's, for one), and what Orca itself reads to
// decide whether to start. Orca started by hand leaves it as it is.
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>

#include "ui/accessibility/platform/screen_reader.h"

namespace zantie {

void ask_whether_screen_reader_runs(QObject& context, std::function<void(bool)> answer) {
    QDBusMessage get = QDBusMessage::createMethodCall(
        QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get << QStringLiteral("org.a11y.Status") << QStringLiteral("ScreenReaderEnabled");
    auto* watcher =
        new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(get), &context);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, &context,
                     [answer = std::move(answer)](QDBusPendingCallWatcher* call) {
                         const QDBusPendingReply<QDBusVariant> reply = *call;
                         if (reply.isValid()) {
                             answer(reply.value().variant().toBool());
                         }
                         call->deleteLater();
                     });
}

}  // namespace zantie
