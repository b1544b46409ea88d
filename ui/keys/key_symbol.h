#pragma once

#include <QKeyEvent>
#include <QString>

namespace zantie {

// The X key name of a key event: the X keysym's own name where the platform gives one,
// otherwise a name mapped from Qt's key code (offscreen platform, synthesized events).
QString key_symbol(const QKeyEvent& event);

}  // namespace zantie
