/*
 * Plays the caller's rules as a small state machine. key() offers a press first to the focused
 * widget and then to the window-wide handling of full screen, draws and the unlock keys; click()
 * reaches the same act(). request_draw() starts a roulette, but the ball counts only once
 * run_frames() has seen enough steps. track() opens a settings window, and save() or close()
 * removes it, which shifts the indexes of later ones. A box is a title added to a list plus one
 * answer taken from the queue, so answers must be queued before the event that needs them.
 */
#include "tests/ui/caller_model.h"

#include <stdexcept>

namespace zantie::testing {

namespace {

constexpr int FRAMES = 12;  // roulette steps before the commit
constexpr int BALLS = 75;

bool is_draw_key(const QString& symbol) {
    return symbol == QLatin1String("space") || symbol == QLatin1String("Return") ||
           symbol == QLatin1String("KP_Enter");
}

bool is_card_field(const QString& name) {
    return name.startsWith(QLatin1String("card_"));
}

}  // namespace

QStringList focus_chain(bool settings) {
    if (!settings) {
        return {QStringLiteral("draw"), QStringLiteral("reset"), QStringLiteral("fullscreen")};
    }
    QStringList chain{QStringLiteral("enable"), QStringLiteral("mode"), QStringLiteral("people")};
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 5; ++x) {
            // The middle cell has no field, which leaves 24 card names and a chain of 29.
            if (y != 2 || x != 2) {
                chain << QStringLiteral("card_%1_%2").arg(y).arg(x);
            }
        }
    }
    chain << QStringLiteral("save") << QStringLiteral("cancel");
    return chain;
}

CallerModel::CallerModel(QStringList unlock_keys) : unlock_keys_(std::move(unlock_keys)) {}

bool CallerModel::is_text_field(const QString& name) {
    return name == QLatin1String("people") || name == QLatin1String("mode") || is_card_field(name);
}

bool CallerModel::is_enabled(int window, const QString& name) const {
    const Window& w = windows[static_cast<std::size_t>(window)];
    if (!w.settings) {
        return name != QLatin1String("draw") || !animating;
    }
    if (name == QLatin1String("mode") || is_card_field(name)) {
        return w.enabled;
    }
    // This field needs mode 0 as well as the check box; in mode 1, Tab from the selector passes
    // over it to card_0_0.
    if (name == QLatin1String("people")) {
        return w.enabled && w.mode == 0;
    }
    return true;
}

void CallerModel::key(const QString& symbol, bool auto_repeat) {
    in_key_press_ = true;
    press_draw_used_ = false;
    const int window = active;
    Window& w = windows[static_cast<std::size_t>(window)];
    const bool traversal =
        symbol == QLatin1String("Tab") || symbol == QLatin1String("ISO_Left_Tab");
    if (w.popup) {
        // An open list or menu takes every key, as typed into its field.
        if (!traversal) {
            track(symbol);
        }
    } else if (traversal) {
        move_focus(window, symbol == QLatin1String("Tab"));
    } else {
        // Copied because Space on save or cancel can erase this window, after which w must not be
        // used.
        const QString focus = w.focus;
        // A held key acts on a widget once; only the selector reacts to repeats as well.
        if (!auto_repeat || focus == QLatin1String("mode")) {
            act_on_focused(window, focus, symbol);
        }
        // The key handler, after the focused widget.
        if (window == MAIN && symbol == QLatin1String("F11")) {
            fullscreen = !fullscreen;
        } else if (window == MAIN && symbol == QLatin1String("Escape")) {
            fullscreen = false;
        }
        // In a text field Space and Return are typing: they go to the unlock keys and draw
        // nothing. Elsewhere a draw key never reaches track(), not even as a repeat.
        if (is_text_field(focus)) {
            track(symbol);
        } else if (is_draw_key(symbol)) {
            if (!auto_repeat) {
                request_draw();
            }
        } else {
            track(symbol);
        }
    }
    in_key_press_ = false;
}

// The focused widget's own reaction to a key: buttons and the check box act on Space, the
// selector opens its list.
void CallerModel::act_on_focused(int window, const QString& name, const QString& symbol) {
    if (symbol != QLatin1String("space") || name.isEmpty() ||
        (is_text_field(name) && name != QLatin1String("mode"))) {
        return;
    }
    act(window, name);
}

void CallerModel::click(int window, const QString& target) {
    if (target.isEmpty() || !is_enabled(window, target)) {
        return;  // labels, blank areas and disabled widgets take no click
    }
    // The focus is set before acting, since save and cancel may remove the window. The active
    // window is left alone; activate() changes that.
    windows[static_cast<std::size_t>(window)].focus = target;
    if (!is_text_field(target) || target == QLatin1String("mode")) {
        act(window, target);
    }
}

void CallerModel::right_click(int window, const QString& field) {
    if (!is_enabled(window, field)) {
        return;
    }
    Window& w = windows[static_cast<std::size_t>(window)];
    w.focus = field;
    w.popup = true;
}

void CallerModel::act(int window, const QString& name) {
    Window& w = windows[static_cast<std::size_t>(window)];
    if (name == QLatin1String("draw")) {
        request_draw();
    } else if (name == QLatin1String("reset")) {
        reset();
    } else if (name == QLatin1String("fullscreen")) {
        fullscreen = !fullscreen;
    } else if (name == QLatin1String("enable")) {
        w.enabled = !w.enabled;
    } else if (name == QLatin1String("mode")) {
        w.popup = true;
    } else if (name == QLatin1String("save")) {
        save(window);
    } else if (name == QLatin1String("cancel")) {
        close(window);
    } else {
        throw std::logic_error("no action for " + name.toStdString());
    }
}

// One key press asks for one draw at most, whoever asks first.
void CallerModel::request_draw() {
    if (in_key_press_) {
        // Space on the draw button gets here twice, from the widget and from the key handler. With
        // 75 balls drawn, the second call would otherwise show another BINGO box and take another
        // answer.
        if (press_draw_used_) {
            return;
        }
        press_draw_used_ = true;
    }
    if (animating) {
        return;
    }
    if (drawn == BALLS) {
        boxes << QStringLiteral("BINGO");
        // The answer changes nothing here but must still be taken, or the next box would get it.
        next_answer();
        return;
    }
    animating = true;
    frames_ = 0;
}

void CallerModel::reset() {
    if (animating) {
        return;
    }
    if (drawn > 0) {
        boxes << QStringLiteral("リセット");
        // Return and Space count as a refusal, because this box defaults to いいえ.
        if (next_answer() != Answer::yes_button) {
            return;
        }
    }
    drawn = 0;
}

void CallerModel::save(int window) {
    if (!input_is_valid(window)) {
        boxes << QStringLiteral("入力エラー");
        next_answer();
        press_draw_used_ = true;  // a refused Save changes nothing, and draws nothing
        return;
    }
    const Window& w = windows[static_cast<std::size_t>(window)];
    // Settings windows opened later start from these values. They are read before close() erases
    // w.
    saved_enabled_ = w.enabled;
    saved_mode_ = w.mode;
    ++saves;
    close(window);
}

void CallerModel::close(int window) {
    // Later windows move down one index. With windows 0, 1 and 2 and the last one active, closing
    // 1 leaves active at 1, which is still the same window.
    windows.erase(windows.begin() + window);
    if (active == window) {
        active = MAIN;  // the window manager hands the focus back to the main window
    } else if (active > window) {
        --active;
    }
}

void CallerModel::run_frames(int count) {
    if (!animating) {
        return;
    }
    // Steps beyond the twelfth are dropped: 11 and then 5 make 16, yet drawn rises by 1.
    frames_ += count;
    if (frames_ >= FRAMES) {
        animating = false;
        ++drawn;
    }
}

void CallerModel::track(const QString& symbol) {
    // Letters match in either case, so the unlock keys must hold them in lower case; names such as
    // Return are compared as they are.
    const QString k = symbol.size() == 1 ? symbol.toLower() : symbol;
    if (k == unlock_keys_[matched_]) {
        if (++matched_ == unlock_keys_.size()) {
            // A complete sequence is used up even while a roulette runs, when no window opens.
            matched_ = 0;
            if (!animating) {
                windows.push_back(Window{true, QString(), saved_enabled_, saved_mode_, false});
                active = static_cast<int>(windows.size()) - 1;  // a new window gets the focus
            }
        }
        return;
    }
    // A wrong key may itself begin a new attempt: for the keys a, b, typing a, a, b still matches.
    matched_ = k == unlock_keys_.front() ? 1 : 0;
}

void CallerModel::move_focus(int window, bool forward) {
    Window& w = windows[static_cast<std::size_t>(window)];
    const QStringList chain = focus_chain(w.settings);
    const int size = static_cast<int>(chain.size());
    // Without a focus the start lies just outside the chain, so the first step lands on its first
    // or last name.
    const int from =
        w.focus.isEmpty() ? (forward ? -1 : size) : static_cast<int>(chain.indexOf(w.focus));
    for (int step = 1; step <= size; ++step) {
        // Adding size keeps the index from going negative: one step back from 0 in a chain of 3
        // gives -1, then 2.
        const int index = ((forward ? from + step : from - step) % size + size) % size;
        if (is_enabled(window, chain[index])) {
            w.focus = chain[index];
            return;
        }
    }
}

CallerModel::Answer CallerModel::next_answer() {
    if (answers.empty()) {
        throw std::logic_error("a box the person did not answer");
    }
    const Answer answer = answers.front();
    answers.pop_front();
    return answer;
}

}  // namespace zantie::testing
