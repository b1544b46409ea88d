#pragma once

#include "ui/awake/platform/display_awake.h"

namespace zantie {

// When the display stays on: while a game runs, from its first draw until it is reset, and while
// the caller fills the screen. Otherwise the desktop's idle rules apply as usual.
class DisplayHold {
  public:
    // `awake` must outlive this object.
    explicit DisplayHold(DisplayAwake& awake) : awake_(awake) {}
    DisplayHold(const DisplayHold&) = delete;
    DisplayHold& operator=(const DisplayHold&) = delete;

    void set_game_running(bool running);
    void set_fullscreen(bool fullscreen);

  private:
    void apply();

    DisplayAwake& awake_;
    bool game_running_ = false;
    bool fullscreen_ = false;
    bool held_ = false;
};

}  // namespace zantie
