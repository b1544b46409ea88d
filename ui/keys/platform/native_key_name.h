#pragma once

#include <QKeyEvent>
#include <QString>

namespace zantie {

// The X key name the window system itself gave this event, or an empty string where it gives
// none (another platform, or a synthesized event): the caller then maps Qt's key code.
QString native_key_name(const QKeyEvent& event);

}  // namespace zantie
