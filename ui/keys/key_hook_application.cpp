#include "ui/keys/key_hook_application.h"

#include <QMessageBox>
#include <QPointer>
#include <QWindow>
#include <algorithm>
#include <optional>
#include <stdexcept>

#include "ui/keys/key_symbol.h"
#include "ui/keys/platform/key_down_watch.h"

namespace zantie {

namespace {

bool reaches_hook(const QKeyEvent& event, const QWidget& source) {
    const bool focus_traversal = event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab;
    return !focus_traversal && qobject_cast<const QMessageBox*>(source.window()) == nullptr;
}

bool is_key_event(const QEvent& event) {
    return event.type() == QEvent::KeyPress || event.type() == QEvent::KeyRelease;
}

// Pushes a value for the length of a scope.
template <class T>
class Pushed {
  public:
    Pushed(std::vector<T>& stack, T value) : stack_(stack) { stack_.push_back(value); }
    ~Pushed() { stack_.pop_back(); }
    Pushed(const Pushed&) = delete;
    Pushed& operator=(const Pushed&) = delete;

  private:
    std::vector<T>& stack_;
};

}  // namespace

KeyHookApplication::KeyHookApplication(int& argc, char** argv)
    : QApplication(argc, argv), key_down_watch_(make_key_down_watch(window_system_repeats_)) {
    if (key_down_watch_ != nullptr) {
        installNativeEventFilter(key_down_watch_.get());
    }
    connect(this, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) {
                if (state != Qt::ApplicationActive) {
                    holds_.forget_keys_down();
                    window_system_repeats_.forget();
                }
            });
    // A key's release goes to the window that has the keyboard when the key comes up, and after
    // the keyboard moves on it may reach no window of ours: the settings window saved by Space
    // closes on the press, and until the window manager activates the main window the release
    // goes wherever the pointer is. Were the key still taken as down, its next press would count
    // as held and draw nothing. A key really held shows again as a repeat, a release first.
    connect(this, &QGuiApplication::focusWindowChanged, this,
            [this] { holds_.forget_keys_down(); });
}

KeyHookApplication& KeyHookApplication::require() {
    auto* application = dynamic_cast<KeyHookApplication*>(QCoreApplication::instance());
    if (application == nullptr) {
        throw std::logic_error("the caller's key handling needs a KeyHookApplication");
    }
    return *application;
}

bool KeyHookApplication::continues_hold(const QKeyEvent& event) {
    auto* application = dynamic_cast<KeyHookApplication*>(QCoreApplication::instance());
    const Turn* turn = application != nullptr ? application->turn_of(event) : nullptr;
    return turn != nullptr ? turn->held : event.isAutoRepeat();
}

const KeyHookApplication::Turn* KeyHookApplication::turn_of(const QKeyEvent& event) const {
    const auto turn = std::find_if(turns_.rbegin(), turns_.rend(),
                                   [&event](const Turn& t) { return t.event == &event; });
    return turn != turns_.rend() ? &*turn : nullptr;
}

bool KeyHookApplication::notify(QObject* receiver, QEvent* event) {
    if (!is_key_event(*event)) {
        return QApplication::notify(receiver, event);
    }
    return deliver_key(receiver, *static_cast<QKeyEvent*>(event));
}

bool KeyHookApplication::deliver_key(QObject* receiver, QKeyEvent& event) {
    // The first delivery of a spontaneous event is the window system's own: it comes before any
    // event filter, an accessibility bridge's included, can swallow it.
    const bool handed_on =
        std::find(deliveries_.begin(), deliveries_.end(), &event) != deliveries_.end();
    if (!handed_on && event.spontaneous()) {
        if (event.type() == QEvent::KeyPress) {
            const std::optional<bool> window_system_repeat =
                window_system_repeats_.take(event.nativeVirtualKey());
            holds_.observe_press(event.key(), event.timestamp(), event.isAutoRepeat(),
                                 window_system_repeat);
            if (event.isAutoRepeat() && window_system_repeat.has_value() &&
                !*window_system_repeat) {
                return deliver_as_new(receiver, event);
            }
        } else {
            holds_.observe_release(event.key(), event.timestamp());
        }
    }
    const Pushed<const QKeyEvent*> delivering(deliveries_, &event);
    const bool first_widget = turn_of(event) == nullptr;
    if (event.type() == QEvent::KeyPress && receiver->isWidgetType() && first_widget) {
        return run_turn(*static_cast<QWidget*>(receiver), event);
    }
    return QApplication::notify(receiver, &event);
}

// Qt's own widgets ignore a press flagged as repeated: a message box's button would not act on it.
// A press the window system calls new goes to them as new, in a copy without Qt's flag.
bool KeyHookApplication::deliver_as_new(QObject* receiver, QKeyEvent& event) {
    QKeyEvent press(event.type(), event.key(), event.modifiers(), event.nativeScanCode(),
                    event.nativeVirtualKey(), event.nativeModifiers(), event.text(), false,
                    static_cast<quint16>(event.count()), event.device());
    press.setTimestamp(event.timestamp());
    const bool handled = notify(receiver, &press);
    event.setAccepted(press.isAccepted());
    return handled;
}

// The press's turn: the receiver and the widgets it propagates to act inside the base call, and
// the hook hears of the press before and after. Presses nest when a widget's reaction opens a
// modal box that takes keys of its own.
bool KeyHookApplication::run_turn(QWidget& receiver, QKeyEvent& event) {
    const bool held = holds_.receive_press(event.key(), event.isAutoRepeat());
    const Pushed<Turn> turn(turns_, {&event, held});
    const QPointer<QWidget> source = &receiver;
    const bool reaches = reaches_hook(event, receiver);
    KeyHook* const hook = hook_;
    if (hook != nullptr) {
        hook->press_begins();
    }
    const bool handled = QApplication::notify(&receiver, &event);
    if (hook != nullptr && hook_ == hook) {  // the press may have ended the hook's owner
        hook->press_ends({key_symbol(event), reaches ? source.data() : nullptr, held});
    }
    return handled;
}

}  // namespace zantie
