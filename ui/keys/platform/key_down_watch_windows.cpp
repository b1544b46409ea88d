// Windows sets bit 30 of a key-down message's lParam when the key was already down: a repeat.
// Qt for Windows decides from its own record of keys down instead, which a lost release (Wine
// loses one when a window closes on the press) leaves standing, so the next real press would be
// taken for a repeat.
#include <qt_windows.h>

#include <QAbstractNativeEventFilter>
#include <QByteArray>

#include "ui/keys/platform/key_down_watch.h"

namespace zantie {

namespace {

// Modifier keys repeat without a press from Qt, and keys held with Alt go to Windows' own menus:
// for those, no flag would ever be taken.
bool delivered_as_press(WPARAM key) {
    switch (key) {
        case VK_SHIFT:
        case VK_CONTROL:
        case VK_MENU:
        case VK_LSHIFT:
        case VK_RSHIFT:
        case VK_LCONTROL:
        case VK_RCONTROL:
        case VK_LMENU:
        case VK_RMENU:
        case VK_LWIN:
        case VK_RWIN:
        case VK_CAPITAL:
        case VK_NUMLOCK:
        case VK_SCROLL:
        case VK_PROCESSKEY:
            return false;
        default:
            return true;
    }
}

class KeyDownFilter final : public QAbstractNativeEventFilter {
  public:
    explicit KeyDownFilter(WindowSystemRepeats& repeats) : repeats_(repeats) {}

    bool nativeEventFilter(const QByteArray& event_type, void* message,
                           qintptr* /*result*/) override {
        if (event_type == "windows_generic_MSG") {
            const auto* msg = static_cast<const MSG*>(message);
            if (msg->message == WM_KEYDOWN && delivered_as_press(msg->wParam)) {
                repeats_.observe_key_down(static_cast<quint32>(msg->wParam),
                                          (msg->lParam & 0x40000000) != 0);
            }
        }
        return false;
    }

  private:
    WindowSystemRepeats& repeats_;
};

}  // namespace

std::unique_ptr<QAbstractNativeEventFilter> make_key_down_watch(WindowSystemRepeats& repeats) {
    return std::make_unique<KeyDownFilter>(repeats);
}

}  // namespace zantie
