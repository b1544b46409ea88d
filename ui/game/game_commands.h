#pragma once

#include <QObject>
#include <functional>
#include <vector>

#include "draw/bingo_state.h"
#include "ui/game/scheduler.h"
#include "ui/window/main_window.h"
#include "ui/window/message_boxes.h"

namespace zantie {

// The two commands that change the game: a draw, which fixes its number at once and then plays
// twelve slowing frames of random numbers before the number settles and is committed; and the
// reset, which asks first once numbers are drawn. Neither does anything while a draw runs.
class GameCommands {
  public:
    GameCommands(BingoState& state, MainWindow& window, Scheduler& scheduler, MessageBoxes& boxes);
    GameCommands(const GameCommands&) = delete;
    GameCommands& operator=(const GameCommands&) = delete;

    void start_draw();
    void reset();

    bool animating() const { return animating_; }
    // Hear each draw as it starts (a refused draw is not one), its number as it settles on the
    // window, and each reset that clears a game.
    void on_draw(std::function<void()> listener) { draw_started_ = std::move(listener); }
    void on_settle(std::function<void(int)> listener) { settled_ = std::move(listener); }
    void on_reset(std::function<void()> listener) { reset_ = std::move(listener); }

  private:
    // Frame `frame` of the draw running now, due at `due`; the last one commits the draw.
    void tick(int frame, Scheduler::Clock::time_point due);
    void commit();

    BingoState& state_;
    MainWindow& window_;
    Scheduler& scheduler_;
    MessageBoxes& boxes_;
    bool animating_ = false;
    int final_number_ = 0;   // the number of the draw running now
    std::vector<int> pool_;  // what its frames show: the numbers undrawn when it started
    std::function<void()> draw_started_ = [] {};
    std::function<void(int)> settled_ = [](int) {};
    std::function<void()> reset_ = [] {};
    QObject lifetime_;  // context of every pending frame: none outlives this object
};

}  // namespace zantie
