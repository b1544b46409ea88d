#pragma once

#include <QString>
#include <QWindow>
#include <QtTest>

namespace zantie::testing {

// A key as Qt reports it: what a key named by its X name sends on the offscreen platform.
struct KeyStroke {
    int key = 0;
    Qt::KeyboardModifiers modifiers;
    QString text;
};

// The stroke that the caller names `symbol` ("space", "KP_Enter", "Home", "s", ...), found by
// asking the caller's own key naming, so the tests never spell a second mapping. Fails the
// running test when no key has that name.
KeyStroke stroke_for(const QString& symbol);

// Presses and releases a key on a window, the way the window system delivers it: to the window,
// which hands it to its focus widget (or to an open popup). `auto_repeat` sends a repeated press
// of a key held down.
void press_key(QWindow* window, const QString& symbol, bool auto_repeat = false);

// The unlock keys of this build, as X key names.
QStringList unlock_keys();

// Types the unlock keys on a window.
void type_unlock_keys(QWindow* window);

}  // namespace zantie::testing
