#pragma once

#include <QApplication>

namespace zantie {

// Makes the desktop's own Japanese interface font the application's font, where the platform
// does not pick one for Japanese text by itself.
void use_desktop_japanese_font(QApplication& application);

}  // namespace zantie
