// X11: the event carries the X keysym, whose name xkbcommon knows.
#include <xkbcommon/xkbcommon.h>
#include <QGuiApplication>

#include <array>

#include "ui/keys/platform/native_key_name.h"

namespace zantie {

QString native_key_name(const QKeyEvent& event) {
    if (event.nativeVirtualKey() == 0 || QGuiApplication::platformName() != QLatin1String("xcb")) {
        return {};
    }
    std::array<char, 64> name{};
    const int length = xkb_keysym_get_name(event.nativeVirtualKey(), name.data(), name.size());
    return length > 0 ? QString::fromLatin1(name.data(), length) : QString();
}

}  // namespace zantie
