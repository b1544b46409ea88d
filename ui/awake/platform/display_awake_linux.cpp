// On Linux, every route a desktop may listen to, each where it is present: the desktop portal
// (GNOME, on X11 and Wayland alike), the freedesktop screen saver service (KDE, Xfce,
// xscreensaver) and, on an X server, the X screen saver itself. D-Bus calls are asynchronous, so
// a slow or hung desktop service never holds up a draw.
#include <xcb/screensaver.h>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QGuiApplication>
#include <QObject>
#include <QVariantMap>
#include <functional>

#include "ui/awake/platform/display_awake.h"

namespace zantie {

namespace {

const QString APPLICATION = QStringLiteral("Zantie Bingo");
constexpr uint PORTAL_INHIBIT_IDLE = 8;

// The X server's own saver, suspended for as long as the hold lasts (or the connection). The
// extension is looked up at the first hold, off the start-up path.
class XScreenSaver {
  public:
    void suspend(bool suspended) {
        xcb_connection_t* connection = this->connection();
        if (connection != nullptr) {
            xcb_screensaver_suspend(connection, suspended ? 1 : 0);
            xcb_flush(connection);
        }
    }

  private:
    xcb_connection_t* connection() {
        if (!looked_up_) {
            looked_up_ = true;
            auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
            xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
            const xcb_query_extension_reply_t* extension =
                connection != nullptr ? xcb_get_extension_data(connection, &xcb_screensaver_id)
                                      : nullptr;
            if (extension != nullptr && extension->present != 0) {
                connection_ = connection;
            }
        }
        return connection_;
    }

    bool looked_up_ = false;
    xcb_connection_t* connection_ = nullptr;
};

// One inhibit of a D-Bus service: asked for without waiting, and let go once it is granted if
// the hold has ended meanwhile.
template <class Grant>
class BusInhibit {
  public:
    using Release = std::function<void(const Grant&)>;

    explicit BusInhibit(Release release) : release_(std::move(release)) {}

    void take(const QDBusMessage& request) {
        const int hold = ++holds_;
        held_ = true;
        QDBusConnection bus = QDBusConnection::sessionBus();
        if (!bus.isConnected()) {
            return;
        }
        auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(request), &lifetime_);
        QObject::connect(watcher, &QDBusPendingCallWatcher::finished, &lifetime_,
                         [this, hold](QDBusPendingCallWatcher* call) {
                             call->deleteLater();
                             const QDBusPendingReply<Grant> reply = *call;
                             if (reply.isError()) {  // the service is not there
                                 return;
                             }
                             if (hold == holds_ && held_) {
                                 grant_ = reply.value();
                                 granted_ = true;
                             } else {
                                 release_(reply.value());
                             }
                         });
    }

    void let_go() {
        held_ = false;
        if (granted_) {
            granted_ = false;
            release_(grant_);
        }
    }

  private:
    Release release_;
    int holds_ = 0;
    bool held_ = false;
    bool granted_ = false;
    Grant grant_{};
    QObject lifetime_;  // context of every pending reply: none outlives this object
};

void call_without_reply(const QDBusMessage& message) {
    QDBusConnection::sessionBus().send(message);
}

QDBusMessage portal_inhibit(const QWidget& window) {
    QDBusMessage request = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.portal.Desktop"),
        QStringLiteral("/org/freedesktop/portal/desktop"),
        QStringLiteral("org.freedesktop.portal.Inhibit"), QStringLiteral("Inhibit"));
    const QString parent = QGuiApplication::platformName() == QLatin1String("xcb")
                               ? QStringLiteral("x11:%1").arg(window.winId(), 0, 16)
                               : QString();
    request << parent << PORTAL_INHIBIT_IDLE
            << QVariantMap{{QStringLiteral("reason"), display_awake_reason()}};
    return request;
}

void portal_release(const QDBusObjectPath& handle) {
    call_without_reply(QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.portal.Desktop"), handle.path(),
        QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Close")));
}

QDBusMessage screen_saver_call(const QString& method) {
    return QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.ScreenSaver"),
                                          QStringLiteral("/org/freedesktop/ScreenSaver"),
                                          QStringLiteral("org.freedesktop.ScreenSaver"), method);
}

QDBusMessage screen_saver_inhibit() {
    QDBusMessage request = screen_saver_call(QStringLiteral("Inhibit"));
    request << APPLICATION << display_awake_reason();
    return request;
}

void screen_saver_release(uint cookie) {
    QDBusMessage request = screen_saver_call(QStringLiteral("UnInhibit"));
    request << cookie;
    call_without_reply(request);
}

class LinuxDisplayAwake final : public DisplayAwake {
  public:
    explicit LinuxDisplayAwake(QWidget& window) : window_(window) {}
    ~LinuxDisplayAwake() override { set_held(false); }
    LinuxDisplayAwake(const LinuxDisplayAwake&) = delete;
    LinuxDisplayAwake& operator=(const LinuxDisplayAwake&) = delete;

    void set_held(bool held) override {
        if (held == held_) {
            return;
        }
        held_ = held;
        x_saver_.suspend(held);
        if (held) {
            portal_.take(portal_inhibit(window_));
            screen_saver_.take(screen_saver_inhibit());
        } else {
            portal_.let_go();
            screen_saver_.let_go();
        }
    }

  private:
    QWidget& window_;
    bool held_ = false;
    XScreenSaver x_saver_;
    BusInhibit<QDBusObjectPath> portal_{portal_release};
    BusInhibit<uint> screen_saver_{screen_saver_release};
};

}  // namespace

std::unique_ptr<DisplayAwake> make_display_awake(QWidget& window) {
    return std::make_unique<LinuxDisplayAwake>(window);
}

}  // namespace zantie
