// Platforms without X keysyms (Windows, or a build without xkbcommon) give no key name of their
// own: key_symbol maps every one from Qt's key code.
#include "ui/keys/platform/native_key_name.h"

namespace zantie {

QString native_key_name(const QKeyEvent& /*event*/) {
    return {};
}

}  // namespace zantie
