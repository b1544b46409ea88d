// X11 and Wayland flag no repeats of their own that Qt does not already read.
#include "ui/keys/platform/key_down_watch.h"

namespace zantie {

std::unique_ptr<QAbstractNativeEventFilter> make_key_down_watch(WindowSystemRepeats& /*repeats*/) {
    return nullptr;
}

}  // namespace zantie
