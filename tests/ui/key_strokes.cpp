#include "tests/ui/key_strokes.h"

#include <QKeyEvent>
#include <QMap>
#include <QPointer>

#include "ui/key_press.h"
#include "ui/unlock_sequence.h"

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

void press_key(QWindow* window, const QString& symbol, bool auto_repeat) {
    const KeyStroke stroke = stroke_for(symbol);
    const QPointer<QWindow> target = window;  // the press may close the window
    qt_handleKeyEvent(window, QEvent::KeyPress, stroke.key, stroke.modifiers, stroke.text,
                      auto_repeat);
    if (target) {
        qt_handleKeyEvent(target, QEvent::KeyRelease, stroke.key, stroke.modifiers, stroke.text,
                          auto_repeat);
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
