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

// The roads by which a key event reaches the caller's widgets.
enum class KeyRoute {
    // From the window system to the window, which hands it to its focus widget (or an open popup).
    window,
    // The same, with a screen reader's bridge in the way, as Qt's accessibility bridge does: it
    // swallows the window system's event and posts a copy without native codes or timestamp.
    screen_reader,
    // Straight to the widget that has the focus, as the window would hand it on.
    focus_widget,
};

// The window system's keyboard, as the tests play it: each event carries a timestamp of its own
// unless it is one half of a held key's repeat, and all go along `route`.
void key_down(QWindow* window, const QString& symbol, KeyRoute route = KeyRoute::window);
void key_up(QWindow* window, const QString& symbol, KeyRoute route = KeyRoute::window);
// One repeat of a key held down, as X11 sends it: a release and a press with the same timestamp,
// flagged as repeated when Qt saw both in time, unflagged when it did not (a busy machine).
void key_repeat(QWindow* window, const QString& symbol, bool flagged,
                KeyRoute route = KeyRoute::window);

// A key-down as Qt for Windows delivers it: Windows' message, flagged as a repeat or not, reaches
// the caller's watch of the window system first; Qt then sends a press flagged as repeated when
// its own record holds the key as down (with a release before it, as for a held key), whether or
// not Windows calls it a repeat.
void windows_key_down(QWindow* window, const QString& symbol, bool windows_repeat, bool qt_record,
                      KeyRoute route = KeyRoute::window);

// Presses and releases a key on a window. `auto_repeat` sends a lone press flagged as repeated.
void press_key(QWindow* window, const QString& symbol, bool auto_repeat = false,
               KeyRoute route = KeyRoute::window);

// The unlock keys of this build, as X key names.
QStringList unlock_keys();

// Types the unlock keys on a window.
void type_unlock_keys(QWindow* window);

}  // namespace zantie::testing
