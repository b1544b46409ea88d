/*
 * Turns a key event into an X-style name for its key. A name given by the platform wins; when that
 * is empty, the event's keypad modifier decides whether the keypad table is tried before the
 * main-block rules. Those rules go from function keys through a table of names to the typed
 * character, and end in a hexadecimal key code, so the fallback never yields an empty name.
 */
#include "ui/keys/key_symbol.h"

#include <array>

#include "ui/keys/platform/native_key_name.h"

namespace zantie {

namespace {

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

QString main_block_name(const QKeyEvent& event) {
    const int key = event.key();
    // Reached only for an Enter without the keypad modifier; with it, keypad_name has already
    // answered "KP_Enter".
    if (key == Qt::Key_Enter) {
        return QStringLiteral("Return");
    }
    // Relies on Qt numbering the function keys in one unbroken run: Key_F11 is 10 past Key_F1,
    // which gives "F11".
    if (key >= Qt::Key_F1 && key <= Qt::Key_F35) {
        return QStringLiteral("F%1").arg(key - Qt::Key_F1 + 1);
    }
    for (const NamedKey& named : NAMED_KEYS) {
        if (named.key == key) {
            return QString::fromLatin1(named.name);
        }
    }
    // Asked after the table because Space types a printable character and would come out as " "
    // instead of "space". The text follows Shift, so the A key gives "a" or "A". Ctrl+A types a
    // control character, fails isPrint() and falls through to "0x41".
    const QString text = event.text();
    if (text.size() == 1 && text.at(0).isPrint()) {
        return text;
    }
    return QStringLiteral("0x%1").arg(key, 0, 16);
}

// Keypad keys whose X name is not "KP_" and the name of the main-block key.
constexpr std::array KEYPAD_KEYS{
    NamedKey{Qt::Key_Enter, "KP_Enter"},     NamedKey{Qt::Key_Plus, "KP_Add"},
    NamedKey{Qt::Key_Minus, "KP_Subtract"},  NamedKey{Qt::Key_Asterisk, "KP_Multiply"},
    NamedKey{Qt::Key_Slash, "KP_Divide"},    NamedKey{Qt::Key_Period, "KP_Decimal"},
    NamedKey{Qt::Key_Comma, "KP_Separator"}, NamedKey{Qt::Key_Clear, "KP_Begin"},
    NamedKey{Qt::Key_Equal, "KP_Equal"},
};

// A keypad key is named apart from its twin on the main block, as X names it: "KP_7", "KP_Home".
QString keypad_name(const QKeyEvent& event) {
    // Searched before the prefix rule, which would turn the keypad's plus into "KP_+" rather than
    // "KP_Add".
    for (const NamedKey& named : KEYPAD_KEYS) {
        if (named.key == event.key()) {
            return QString::fromLatin1(named.name);
        }
    }
    return QStringLiteral("KP_") + main_block_name(event);
}

QString mapped_name(const QKeyEvent& event) {
    return event.modifiers().testFlag(Qt::KeypadModifier) ? keypad_name(event)
                                                          : main_block_name(event);
}

}  // namespace

QString key_symbol(const QKeyEvent& event) {
    QString name = native_key_name(event);
    return name.isEmpty() ? mapped_name(event) : name;
}

}  // namespace zantie
