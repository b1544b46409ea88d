#pragma once

#include <QKeyEvent>
#include <QString>
#include <QWidget>

namespace zantie {

// One key press as the caller's key handling sees it.
struct KeyPress {
    QString symbol;             // the X key name: "space", "Return", "KP_Enter", "Home", "a", ...
    QWidget* source = nullptr;  // the widget the key went to
    bool held = false;          // continues a key held down: not a new press
};

// The X key name of a key event: the X keysym's own name where the platform gives one,
// otherwise a name mapped from Qt's key code (offscreen platform, synthesized events).
QString key_symbol(const QKeyEvent& event);

}  // namespace zantie
