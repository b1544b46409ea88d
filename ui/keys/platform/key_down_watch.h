#pragma once

#include <QAbstractNativeEventFilter>
#include <memory>

#include "ui/keys/window_system_repeats.h"

namespace zantie {

// A filter of the window system's messages that feeds `repeats` with its key-downs, where the
// window system flags repeats itself; elsewhere none. The caller installs it on the application.
std::unique_ptr<QAbstractNativeEventFilter> make_key_down_watch(WindowSystemRepeats& repeats);

}  // namespace zantie
