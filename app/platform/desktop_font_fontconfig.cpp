// Linux: fontconfig already picks a Japanese font for Japanese text in the default family.
#include "app/platform/desktop_font.h"

namespace zantie {

void use_desktop_japanese_font(QApplication& /*application*/) {}

}  // namespace zantie
