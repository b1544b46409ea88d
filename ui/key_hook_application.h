#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <functional>

namespace zantie {

// The application object, with one hook that sees every key press of every window after the
// focused widget has handled it. Tab and Shift+Tab (focus traversal) and presses inside a
// message box never reach the hook.
class KeyHookApplication : public QApplication {
  public:
    using KeyHook = std::function<void(const QKeyEvent& event, QWidget& source)>;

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
