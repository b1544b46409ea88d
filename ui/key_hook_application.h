#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <functional>

namespace zantie {

// The application object, with one hook around every key press that a window receives: it hears
// when the press begins, before any widget handles it, and again when every widget has.
class KeyHookApplication : public QApplication {
  public:
    struct KeyHook {
        std::function<void()> press_begins;
        // `source` is the widget the press went to, or null when the press is not the caller's
        // to act on: Tab and Shift+Tab (focus traversal), or a key inside a message box. (Keys to
        // a window that a modal box blocks never get here: Qt drops them first.)
        std::function<void(const QKeyEvent& event, QWidget* source)> press_ends;
    };

    KeyHookApplication(int& argc, char** argv) : QApplication(argc, argv) {}

    static KeyHookApplication* instance() {
        return dynamic_cast<KeyHookApplication*>(QCoreApplication::instance());
    }

    // Installs the hook; it is dropped when `context` is destroyed.
    void set_key_hook(QObject* context, KeyHook hook) {
        hook_context_ = context;
        hook_ = std::move(hook);
    }

    bool notify(QObject* receiver, QEvent* event) override;

  private:
    QPointer<QObject> hook_context_;
    KeyHook hook_;
};

}  // namespace zantie
