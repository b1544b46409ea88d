// Windows: the default interface font (Segoe UI on a western Windows) has no Japanese glyphs, and
// per-character fallback would mix fonts within one label. Windows' own Japanese interface font
// is preferred instead, newest first; the system's default stays last for a Windows without any.
#include "app/platform/desktop_font.h"

#include <QFont>

namespace zantie {

void use_desktop_japanese_font(QApplication& application) {
    QFont font = QApplication::font();
    font.setFamilies({QStringLiteral("Yu Gothic UI"), QStringLiteral("Meiryo UI"),
                      QStringLiteral("MS UI Gothic"), font.family()});
    // Set without a class name, so the message boxes' own font follows too.
    application.setFont(font);
}

}  // namespace zantie
