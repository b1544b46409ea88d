// Every key press of the application, and the unlock sequence of the settings dialog.
#include <QComboBox>
#include <QLineEdit>
#include <stdexcept>

#include "ui/bingo_app.h"
#include "ui/key_hook_application.h"
#include "ui/unlock_sequence.h"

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

bool is_draw_key(const QString& symbol) {
    return symbol == QLatin1String("space") || symbol == QLatin1String("Return") ||
           symbol == QLatin1String("KP_Enter");
}

}  // namespace

void BingoApp::install_key_bindings() {
    KeyHookApplication* application = KeyHookApplication::instance();
    if (application == nullptr) {
        throw std::logic_error("BingoApp needs a KeyHookApplication");
    }
    KeyHookApplication::KeyHook hook;
    hook.press_begins = [this] { presses_.push_back({}); };
    hook.press_ends = [this](const QKeyEvent& event, QWidget* source) {
        if (source != nullptr) {
            const KeyPress press{key_symbol(event), source, event.isAutoRepeat()};
            if (source->window() == &root) {
                if (press.symbol == QLatin1String("F11")) {
                    toggle_fullscreen();
                } else if (press.symbol == QLatin1String("Escape")) {
                    exit_fullscreen();
                }
            }
            key(press);
        }
        presses_.pop_back();
    };
    application->set_key_hook(&lifetime_, std::move(hook));
}

void BingoApp::request_draw() {
    // The focused draw button and the key handler both answer Space: the first one draws.
    if (!presses_.empty()) {
        if (presses_.back().draw_used) {
            return;
        }
        presses_.back().draw_used = true;
    }
    start_draw();
}

void BingoApp::use_up_press() {
    if (!presses_.empty()) {
        presses_.back().draw_used = true;
    }
}

void BingoApp::key(const KeyPress& press) {
    if (is_text_field(press.source)) {
        track_sequence(press.symbol);
    } else if (is_draw_key(press.symbol)) {
        if (!press.auto_repeat) {  // a key held down draws once
            request_draw();
        }
    } else {
        track_sequence(press.symbol);
    }
}

void BingoApp::track_sequence(const QString& symbol) {
    const bool one_character = symbol.toUcs4().size() == 1;
    const std::string k = (one_character ? symbol.toLower() : symbol).toStdString();
    std::vector<std::string>& buffer = state.command_buffer;
    if (k == UNLOCK_SEQUENCE[buffer.size()]) {
        buffer.push_back(k);
        if (buffer.size() == UNLOCK_SEQUENCE.size()) {
            buffer.clear();
            settings();
        }
        return;
    }
    buffer.clear();
    if (k == UNLOCK_SEQUENCE.front()) {
        buffer.push_back(k);
    }
}

}  // namespace zantie
