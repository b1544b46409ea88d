#pragma once

#include <QApplication>
#include <QKeyEvent>

namespace zantie {

// The application object, with one hook around every key press that a window receives: it hears
// when the press begins, before any widget handles it, and again when every widget has.
class KeyHookApplication : public QApplication {
  public:
    class KeyHook {
      public:
        virtual ~KeyHook() = default;
        virtual void press_begins() = 0;
        // `source` is the widget the press went to, or null when the press is not the caller's
        // to act on: Tab and Shift+Tab (focus traversal), or a key inside a message box. (Keys
        // to a window that a modal box blocks never get here: Qt drops them first.)
        virtual void press_ends(const QKeyEvent& event, QWidget* source) = 0;
    };

    KeyHookApplication(int& argc, char** argv) : QApplication(argc, argv) {}

    // The running application; throws when it is not a KeyHookApplication.
    static KeyHookApplication& require();

    void set_key_hook(KeyHook* hook) { hook_ = hook; }
    // Removes `hook` if it is the one installed.
    void remove_key_hook(const KeyHook* hook) {
        if (hook_ == hook) {
            hook_ = nullptr;
        }
    }

    bool notify(QObject* receiver, QEvent* event) override;

  private:
    KeyHook* hook_ = nullptr;
};

}  // namespace zantie
