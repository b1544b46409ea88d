/*
 * Turns a Qt key event into the X key name that the key handling compares with, such as "space" or
 * "F11". key_symbol asks xkbcommon first when the event carries an X keysym, and otherwise, or
 * when that yields no name, falls back to mapped_name, which works from Qt's key code and text. No
 * state is kept between calls.
 */
#include <xkbcommon/xkbcommon.h>
#include <QGuiApplication>

#include <array>

#include "ui/key_press.h"

namespace zantie {

namespace {

// xkbcommon returns -1 for an invalid keysym; the empty string then tells key_symbol to fall back.
QString x_keysym_name(quint32 keysym) {
    std::array<char, 64> name{};
    const int length = xkb_keysym_get_name(keysym, name.data(), name.size());
    return length > 0 ? QString::fromLatin1(name.data(), length) : QString();
}

struct NamedKey {
    int key;
    const char* name;
};

// Qt key codes of keys whose X name is not the character they type.
constexpr std::array NAMED_KEYS{
    NamedKey{Qt::Key_Space, "space"},
    NamedKey{Qt::Key_Return, "Return"},
    NamedKey{Qt::Key_Escape, "Escape"},
    NamedKey{Qt::Key_Tab, "Tab"},
    NamedKey{Qt::Key_Backtab, "ISO_Left_Tab"},
    NamedKey{Qt::Key_Backspace, "BackSpace"},
    NamedKey{Qt::Key_Delete, "Delete"},
    NamedKey{Qt::Key_Insert, "Insert"},
    NamedKey{Qt::Key_Home, "Home"},
    NamedKey{Qt::Key_End, "End"},
    NamedKey{Qt::Key_PageUp, "Prior"},
    NamedKey{Qt::Key_PageDown, "Next"},
    NamedKey{Qt::Key_Left, "Left"},
    NamedKey{Qt::Key_Right, "Right"},
    NamedKey{Qt::Key_Up, "Up"},
    NamedKey{Qt::Key_Down, "Down"},
    NamedKey{Qt::Key_Shift, "Shift_L"},
    NamedKey{Qt::Key_Control, "Control_L"},
    NamedKey{Qt::Key_Alt, "Alt_L"},
    NamedKey{Qt::Key_Meta, "Super_L"},
    NamedKey{Qt::Key_AltGr, "ISO_Level3_Shift"},
    NamedKey{Qt::Key_CapsLock, "Caps_Lock"},
    NamedKey{Qt::Key_NumLock, "Num_Lock"},
    NamedKey{Qt::Key_Menu, "Menu"},
    NamedKey{Qt::Key_Print, "Print"},
    NamedKey{Qt::Key_Pause, "Pause"},
};

QString mapped_name(const QKeyEvent& event) {
    const int key = event.key();
    if (key == Qt::Key_Enter) {
        return event.modifiers().testFlag(Qt::KeypadModifier) ? QStringLiteral("KP_Enter")
                                                              : QStringLiteral("Return");
    }
    // Qt numbers the function keys consecutively, so Key_F11 - Key_F1 + 1 gives 11 and "F11".
    if (key >= Qt::Key_F1 && key <= Qt::Key_F35) {
        return QStringLiteral("F%1").arg(key - Qt::Key_F1 + 1);
    }
    for (const NamedKey& named : NAMED_KEYS) {
        if (named.key == key) {
            return QString::fromLatin1(named.name);
        }
    }
    // Case is kept, so Shift+A gives "A". Ctrl+A carries a control character as its text, which is
    // not printable, and ends as the hex key code "0x41".
    const QString text = event.text();
    if (text.size() == 1 && text.at(0).isPrint()) {
        return text;
    }
    return QStringLiteral("0x%1").arg(key, 0, 16);
}

}  // namespace

QString key_symbol(const QKeyEvent& event) {
    // The native key is an X keysym under xcb, but on Windows, for one, it is a virtual-key code
    // that xkbcommon would misread. Zero means the event has none.
    if (event.nativeVirtualKey() != 0 && QGuiApplication::platformName() == QLatin1String("xcb")) {
        QString name = x_keysym_name(event.nativeVirtualKey());
        if (!name.isEmpty()) {
            return name;
        }
    }
    return mapped_name(event);
}

}  // namespace zantie
