#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

#include "draw/unlock_tracker.h"
#include "ui/keys/key_hook_application.h"
#include "ui/keys/key_press.h"

namespace zantie {

// Every key press of every window of the caller, after the focused widget has acted on it:
// Space, Return and keypad Enter draw outside a text field; F11 and Escape switch full screen on
// the main window; every other key, and any key typed into a field, goes to the unlock tracker.
// Buttons and the check box act on the press (see press_buttons.h), so they act first.
// Installs itself as the application's key hook for its lifetime.
class KeyRouter final : public KeyHookApplication::KeyHook {
  public:
    // What the keys ask of the rest of the caller.
    struct Commands {
        const QWidget* main_window = nullptr;  // F11 and Escape act on this window's widgets only
        std::function<void()> start_draw;
        std::function<void()> toggle_fullscreen;
        std::function<void()> exit_fullscreen;
        std::function<void()> settings;  // the unlock sequence is complete
    };

    KeyRouter(Commands commands, UnlockTracker tracker);
    ~KeyRouter() override;
    KeyRouter(const KeyRouter&) = delete;
    KeyRouter& operator=(const KeyRouter&) = delete;

    // Starts a draw, unless the key press being handled has already asked for one: the focused
    // draw button and the key handler both answer Space, and the first one draws.
    void request_draw();
    // The key press being handled draws nothing more (a refused Save pressed with Space).
    void use_up_press();

    // One press that the focused widget has acted on: draws, or feeds the unlock tracker.
    void key(const KeyPress& press);
    void track_sequence(const QString& symbol);

    void press_begins() override;
    void press_ends(const KeyPress& press) override;

  private:
    struct PressTurn {
        bool draw_used = false;
    };

    Commands commands_;
    UnlockTracker tracker_;
    std::vector<PressTurn> presses_;  // the key presses being handled, innermost last
};

}  // namespace zantie
