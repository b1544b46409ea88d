// Platforms without X keysyms (Windows, or a build without xkbcommon): every key name comes from
// the caller's own map of Qt's key codes.
#include "ui/platform/native_key_name.h"

namespace zantie {

QString native_key_name(const QKeyEvent& /*event*/) {
    return {};
}

}  // namespace zantie
