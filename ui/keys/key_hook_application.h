#pragma once

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QKeyEvent>
#include <memory>
#include <vector>

#include "ui/keys/key_holds.h"
#include "ui/keys/key_press.h"
#include "ui/keys/window_system_repeats.h"

namespace zantie {

// The application object, with one hook around every key press: it hears when the first widget
// receives the press, before that widget handles it, and again when every widget has. That holds
// on each road a press can take: from the window system to a window, which hands it to its focus
// widget; swallowed by an accessibility bridge, which asks the screen reader first and posts a
// copy later; or sent to a widget directly. It also watches the window system's own key events,
// to tell a key held down from a new press whatever Qt's repeat flag says.
class KeyHookApplication : public QApplication {
  public:
    class KeyHook {
      public:
        virtual ~KeyHook() = default;
        virtual void press_begins() = 0;
        // `press.source` is the widget the press went to, or null when the press is not the
        // caller's to act on: Tab and Shift+Tab (focus traversal), or a key inside a message box.
        // (Keys to a window that a modal box blocks never get here: Qt drops them first.)
        virtual void press_ends(const KeyPress& press) = 0;
    };

    KeyHookApplication(int& argc, char** argv);

    // The running application; throws when it is not a KeyHookApplication.
    static KeyHookApplication& require();

    // Whether `event`, a key press being delivered, continues a key held down. Without a
    // KeyHookApplication, Qt's flag.
    static bool continues_hold(const QKeyEvent& event);

    void set_key_hook(KeyHook* hook) { hook_ = hook; }
    // Removes `hook` if it is the one installed.
    void remove_key_hook(const KeyHook* hook) {
        if (hook_ == hook) {
            hook_ = nullptr;
        }
    }

    bool notify(QObject* receiver, QEvent* event) override;

    // The window system's key-down messages, as the platform's watch reports them; a test plays
    // the window system with it.
    WindowSystemRepeats& window_system_repeats() { return window_system_repeats_; }

  private:
    struct Turn {
        const QKeyEvent* event;
        bool held;
    };

    // The turn of a press being handled, or null before a widget has received it.
    const Turn* turn_of(const QKeyEvent& event) const;
    bool deliver_key(QObject* receiver, QKeyEvent& event);
    bool deliver_as_new(QObject* receiver, QKeyEvent& event);
    bool run_turn(QWidget& receiver, QKeyEvent& event);

    KeyHook* hook_ = nullptr;
    KeyHolds holds_;
    WindowSystemRepeats window_system_repeats_;
    std::unique_ptr<QAbstractNativeEventFilter> key_down_watch_;
    std::vector<const QKeyEvent*> deliveries_;  // key events being delivered, innermost last
    std::vector<Turn> turns_;                   // presses being handled, innermost last
};

}  // namespace zantie
