#pragma once

#include <QString>
#include <QWidget>

namespace zantie {

// One key press as the caller's key handling sees it.
struct KeyPress {
    QString symbol;             // the X key name: "space", "Return", "KP_Enter", "Home", "a", ...
    QWidget* source = nullptr;  // the widget the key went to
    bool held = false;          // continues a key held down: not a new press
};

}  // namespace zantie
