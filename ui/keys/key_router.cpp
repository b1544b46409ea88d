#include "ui/keys/key_router.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMenu>

namespace zantie {

namespace {

// The fields typed into, where keys feed the tracker and never draw. A mode selector counts, and
// so does a popup of a field: the selector's open list, a text field's context menu.
bool is_text_field(const QWidget* widget) {
    for (; widget != nullptr; widget = widget->parentWidget()) {
        if (qobject_cast<const QLineEdit*>(widget) != nullptr ||
            qobject_cast<const QComboBox*>(widget) != nullptr) {
            return true;
        }
    }
    return false;
}

// A menu of the window's own: its keys choose in it, as a message box's keys do there.
bool is_menu(const QWidget* widget) {
    return widget != nullptr && qobject_cast<const QMenu*>(widget->window()) != nullptr;
}

bool is_draw_key(const QString& symbol) {
    return symbol == QLatin1String("space") || symbol == QLatin1String("Return") ||
           symbol == QLatin1String("KP_Enter");
}

}  // namespace

KeyRouter::KeyRouter(Commands commands, UnlockTracker tracker)
    : commands_(std::move(commands)), tracker_(std::move(tracker)) {
    KeyHookApplication::require().set_key_hook(this);
}

KeyRouter::~KeyRouter() {
    KeyHookApplication::require().remove_key_hook(this);
}

void KeyRouter::press_begins() {
    presses_.push_back({});
}

void KeyRouter::press_ends(const KeyPress& press) {
    if (press.source != nullptr) {
        if (press.source->window() == commands_.main_window) {
            if (press.symbol == QLatin1String("F11")) {
                commands_.toggle_fullscreen();
            } else if (press.symbol == QLatin1String("Escape")) {
                commands_.exit_fullscreen();
            }
        }
        key(press);
    }
    presses_.pop_back();
}

void KeyRouter::key(const KeyPress& press) {
    if (is_text_field(press.source)) {
        track_sequence(press.symbol);
    } else if (is_menu(press.source)) {
        return;
    } else if (is_draw_key(press.symbol)) {
        if (!press.held) {  // a key held down draws once
            request_draw();
        }
    } else {
        track_sequence(press.symbol);
    }
}

void KeyRouter::track_sequence(const QString& symbol) {
    if (tracker_.track(symbol.toStdString())) {
        commands_.settings();
    }
}

void KeyRouter::request_draw() {
    if (!presses_.empty()) {
        if (presses_.back().draw_used) {
            return;
        }
        presses_.back().draw_used = true;
    }
    commands_.start_draw();
}

void KeyRouter::use_up_press() {
    if (!presses_.empty()) {
        presses_.back().draw_used = true;
    }
}

}  // namespace zantie
