#include "ui/key_hook_application.h"

#include <QMessageBox>
#include <QWindow>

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

bool KeyHookApplication::notify(QObject* receiver, QEvent* event) {
    // A key press comes to the window first, and the window hands it to its focus widget inside
    // this call: the hook runs after that, once per press.
    if (event->type() != QEvent::KeyPress || !receiver->isWindowType() || !hook_context_) {
        return QApplication::notify(receiver, event);
    }
    const QPointer<QWidget> source = key_target(*static_cast<QWindow*>(receiver));
    const bool handled = QApplication::notify(receiver, event);
    const auto& key_event = *static_cast<QKeyEvent*>(event);
    if (source && hook_context_ && reaches_hook(key_event, *source)) {
        hook_(key_event, *source);
    }
    return handled;
}

}  // namespace zantie
