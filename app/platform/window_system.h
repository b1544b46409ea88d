#pragma once

namespace zantie {

// Chooses the window system the caller runs on. To be called before the application object is
// made, which reads the choice.
void choose_window_system();

}  // namespace zantie
