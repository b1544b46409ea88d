#include "ui/key_hook_application.h"

#include <QMessageBox>
#include <QPointer>
#include <QWindow>
#include <stdexcept>

namespace zantie {

namespace {

// The widget a key press delivered to `window` goes to: an open popup, else the window's
// focus widget, else the window itself.
QWidget* key_target(const QWindow& window) {
    if (QWidget* popup = QApplication::activePopupWidget()) {
        return popup->focusWidget() != nullptr ? popup->focusWidget() : popup;
    }
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->windowHandle() == &window) {
            return top->focusWidget() != nullptr ? top->focusWidget() : top;
        }
    }
    return nullptr;
}

bool reaches_hook(const QKeyEvent& event, const QWidget& source) {
    const bool focus_traversal = event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab;
    return !focus_traversal && qobject_cast<const QMessageBox*>(source.window()) == nullptr;
}

}  // namespace

KeyHookApplication& KeyHookApplication::require() {
    auto* application = dynamic_cast<KeyHookApplication*>(QCoreApplication::instance());
    if (application == nullptr) {
        throw std::logic_error("the caller's key handling needs a KeyHookApplication");
    }
    return *application;
}

bool KeyHookApplication::notify(QObject* receiver, QEvent* event) {
    // A key press comes to the window first, and the window hands it to its focus widget inside
    // this call: the hook wraps that, once per press. Presses nest when a widget's reaction opens
    // a modal box that takes keys of its own.
    if (event->type() != QEvent::KeyPress || !receiver->isWindowType() || hook_ == nullptr) {
        return QApplication::notify(receiver, event);
    }
    const auto& key_event = *static_cast<QKeyEvent*>(event);
    const QPointer<QWidget> source = key_target(*static_cast<QWindow*>(receiver));
    const bool reaches = source && reaches_hook(key_event, *source);
    KeyHook* const hook = hook_;
    hook->press_begins();
    const bool handled = QApplication::notify(receiver, event);
    if (hook_ == hook) {  // the press may have ended the hook's owner
        hook->press_ends(key_event, reaches && source ? source.data() : nullptr);
    }
    return handled;
}

}  // namespace zantie
