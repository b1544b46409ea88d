/*
 * Decides from the four values it is handed, without reading the environment itself, whether
 * XWayland should be used.
 */
#include "app/platform/gnome_session.h"

#include <QList>
#include <algorithm>

namespace zantie {

bool runs_through_xwayland(const SessionEnvironment& session) {
    if (!session.qt_platform.isEmpty() || session.x_display.isEmpty() ||
        session.session_type.toLower() != "wayland") {
        return false;
    }
    const QList<QByteArray> desktops = session.current_desktop.split(':');
    // Whole entries are compared, so "ubuntu:GNOME" matches through its second one.
    return std::any_of(desktops.begin(), desktops.end(),
                       [](const QByteArray& desktop) { return desktop.toLower() == "gnome"; });
}

}  // namespace zantie
