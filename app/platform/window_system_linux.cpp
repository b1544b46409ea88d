// On Linux: X11 through XWayland on a GNOME Wayland session, unless the user chose a platform.
#include <QtGlobal>

#include "app/platform/gnome_session.h"
#include "app/platform/window_system.h"

namespace zantie {

void choose_window_system() {
    const SessionEnvironment session{qgetenv("QT_QPA_PLATFORM"), qgetenv("XDG_SESSION_TYPE"),
                                     qgetenv("XDG_CURRENT_DESKTOP"), qgetenv("DISPLAY")};
    if (runs_through_xwayland(session)) {
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
}

}  // namespace zantie
