// Elsewhere than on Linux, Qt's own choice stands.
#include "app/platform/window_system.h"

namespace zantie {

void choose_window_system() {}

}  // namespace zantie
