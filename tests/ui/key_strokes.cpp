#include "tests/ui/key_strokes.h"

#include <qpa/qwindowsysteminterface.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMap>
#include <QPointer>
#include <QSpontaneKeyEvent>

#include "ui/keys/key_hook_application.h"
#include "ui/keys/key_symbol.h"
#include "ui/keys/unlock_sequence.h"

namespace zantie::testing {

namespace {

KeyStroke make_stroke(int key, const QString& text) {
    KeyStroke stroke{key, Qt::NoModifier, text};
    if (key == Qt::Key_Backtab || key == Qt::Key_Shift) {
        stroke.modifiers = Qt::ShiftModifier;
    }
    return stroke;
}

// Every key a test may press: the printable keys with their lower-case text, and Qt's special
// keys, on the main block and on the keypad.
QList<KeyStroke> candidate_strokes() {
    QList<KeyStroke> strokes;
    for (int key = 0x20; key <= 0x7e; ++key) {
        strokes << make_stroke(key, QString(QChar(key)).toLower());
    }
    for (int key = Qt::Key_Escape; key <= Qt::Key_Direction_R; ++key) {
        strokes << make_stroke(key, key == Qt::Key_Return ? QStringLiteral("\r") : QString());
    }
    strokes << KeyStroke{Qt::Key_Enter, Qt::KeypadModifier, QStringLiteral("\r")};
    return strokes;
}

// The window system's clock, in milliseconds: every event but a repeat's second half moves it on.
ulong next_time() {
    static ulong now = 1000;
    return now += 10;
}

// What Qt's accessibility bridge does with a key event while a screen reader listens: it
// swallows the window system's event and posts a plain copy to the same receiver.
class ScreenReaderBridge final : public QObject {
  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!event->spontaneous() ||
            (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)) {
            return false;
        }
        const auto& key = *static_cast<QKeyEvent*>(event);
        QCoreApplication::postEvent(watched, new QKeyEvent(key.type(), key.key(), key.modifiers(),
                                                           key.text(), key.isAutoRepeat()));
        return true;
    }
};

// The native key code the tests give a key on the window system they play: any code that names
// the key alone will do.
quint32 native_key_of(const KeyStroke& stroke) {
    return static_cast<quint32>(stroke.key);
}

void send_to_window(QWindow* window, QEvent::Type type, const KeyStroke& stroke, ulong time,
                    bool flagged, quint32 native_key) {
    if (type == QEvent::KeyPress &&
        QWindowSystemInterface::handleShortcutEvent(window, time, stroke.key, stroke.modifiers, 0,
                                                    native_key, 0, stroke.text, flagged)) {
        return;
    }
    // Queued, as Qt queues every key event from the window system, and delivered at once.
    QWindowSystemInterface::handleExtendedKeyEvent(window, time, type, stroke.key, stroke.modifiers,
                                                   0, native_key, 0, stroke.text, flagged);
    QWindowSystemInterface::flushWindowSystemEvents();
}

// The widget a window hands a key to, unless a modal box blocks the window.
QWidget* focus_receiver(QWindow* window) {
    if (QWidget* popup = QApplication::activePopupWidget()) {
        return popup->focusWidget() != nullptr ? popup->focusWidget() : popup;
    }
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->windowHandle() == window) {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal != nullptr && modal != top) {
                return nullptr;
            }
            return top->focusWidget() != nullptr ? top->focusWidget() : top;
        }
    }
    return nullptr;
}

// `native_key`: the key's code from the window system, or 0 where it gives none.
void send(QWindow* window, QEvent::Type type, const QString& symbol, ulong time, bool flagged,
          KeyRoute route, quint32 native_key = 0) {
    const KeyStroke stroke = stroke_for(symbol);
    switch (route) {
        case KeyRoute::window:
            send_to_window(window, type, stroke, time, flagged, native_key);
            break;
        case KeyRoute::screen_reader: {
            ScreenReaderBridge bridge;
            qApp->installEventFilter(&bridge);
            send_to_window(window, type, stroke, time, flagged, native_key);
            qApp->removeEventFilter(&bridge);
            QCoreApplication::sendPostedEvents();  // the screen reader answers at once
            break;
        }
        case KeyRoute::focus_widget:
            if (QWidget* receiver = focus_receiver(window)) {
                QKeyEvent event(type, stroke.key, stroke.modifiers, 0, native_key, 0, stroke.text,
                                flagged);
                event.setTimestamp(time);
                QSpontaneKeyEvent::setSpontaneous(&event);
                qApp->notify(receiver, &event);
            }
            break;
    }
}

}  // namespace

KeyStroke stroke_for(const QString& symbol) {
    static QMap<QString, KeyStroke> found;
    if (found.isEmpty()) {
        const QList<KeyStroke> strokes = candidate_strokes();
        for (auto it = strokes.crbegin(); it != strokes.crend(); ++it) {
            const QKeyEvent event(QEvent::KeyPress, it->key, it->modifiers, it->text);
            found.insert(key_symbol(event), *it);  // the first candidate of a name wins
        }
    }
    const auto it = found.constFind(symbol);
    if (it == found.constEnd()) {
        qFatal("no key is named %s", qPrintable(symbol));
    }
    return *it;
}

void key_down(QWindow* window, const QString& symbol, KeyRoute route) {
    send(window, QEvent::KeyPress, symbol, next_time(), false, route);
}

void key_up(QWindow* window, const QString& symbol, KeyRoute route) {
    send(window, QEvent::KeyRelease, symbol, next_time(), false, route);
}

void key_repeat(QWindow* window, const QString& symbol, bool flagged, KeyRoute route) {
    const ulong time = next_time();
    const QPointer<QWindow> target = window;  // the release may close the window
    send(window, QEvent::KeyRelease, symbol, time, flagged, route);
    if (target) {
        send(target, QEvent::KeyPress, symbol, time, flagged, route);
    }
}

void windows_key_down(QWindow* window, const QString& symbol, bool windows_repeat, bool qt_record,
                      KeyRoute route) {
    const quint32 native_key = native_key_of(stroke_for(symbol));
    KeyHookApplication::require().window_system_repeats().observe_key_down(native_key,
                                                                           windows_repeat);
    const ulong time = next_time();
    const QPointer<QWindow> target = window;  // the release may close the window
    if (qt_record) {
        send(window, QEvent::KeyRelease, symbol, time, true, route, native_key);
    }
    if (target) {
        send(target, QEvent::KeyPress, symbol, time, qt_record, route, native_key);
    }
}

void press_key(QWindow* window, const QString& symbol, bool auto_repeat, KeyRoute route) {
    const QPointer<QWindow> target = window;  // the press may close the window
    send(window, QEvent::KeyPress, symbol, next_time(), auto_repeat, route);
    if (target) {
        send(target, QEvent::KeyRelease, symbol, next_time(), auto_repeat, route);
    }
}

QStringList unlock_keys() {
    QStringList keys;
    for (const std::string_view key : UNLOCK_SEQUENCE) {
        keys << QString::fromLatin1(key.data(), static_cast<qsizetype>(key.size()));
    }
    return keys;
}

void type_unlock_keys(QWindow* window) {
    for (const QString& key : unlock_keys()) {
        press_key(window, key);
    }
}

}  // namespace zantie::testing
