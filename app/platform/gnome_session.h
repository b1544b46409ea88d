#pragma once

#include <QByteArray>

namespace zantie {

// What the caller's environment says of the desktop session it starts in.
struct SessionEnvironment {
    QByteArray qt_platform;      // QT_QPA_PLATFORM: the user's own choice, when set
    QByteArray session_type;     // XDG_SESSION_TYPE: "wayland", "x11", ...
    QByteArray current_desktop;  // XDG_CURRENT_DESKTOP: a colon-separated list, "ubuntu:GNOME"
    QByteArray x_display;        // DISPLAY: set when XWayland serves X clients
};

// True on a GNOME Wayland session with XWayland, when the user has chosen no platform. GNOME's
// compositor neither frames a Qt 6.4 window nor places it over its parent; through XWayland it
// does both, as for every other X window.
bool runs_through_xwayland(const SessionEnvironment& session);

}  // namespace zantie
