/*
 * Runs a draw from request to committed number, and clears the game. start_draw picks the number
 * and gathers the pool, tick then reschedules itself frame by frame, and commit hands the result
 * to the state, the window and the listener. animating_ spans all of it, so both commands return
 * early in between.
 */
#include "ui/game/game_commands.h"

#include <algorithm>
#include <chrono>

#include "ui/game/roulette_timing.h"

namespace zantie {

GameCommands::GameCommands(BingoState& state, MainWindow& window, Scheduler& scheduler,
                           MessageBoxes& boxes)
    : state_(state), window_(window), scheduler_(scheduler), boxes_(boxes) {}

void GameCommands::start_draw() {
    if (animating_) {
        return;
    }
    if (state_.remaining_count() == 0) {
        boxes_.information(&window_.root(), QStringLiteral("BINGO"),
                           QStringLiteral("すべての番号を抽選しました。"));
        return;
    }
    final_number_ = state_.choose_next();  // fixed before the first frame
    animating_ = true;
    window_.set_drawing(true);
    pool_ = state_.undrawn();
    draw_started_();
    tick(0, scheduler_.now());
}

// Each frame is timed from when the one before it was due, not from when its timer fired, so a
// late timer shortens the next wait and the roulette keeps its length.
void GameCommands::tick(int frame, Scheduler::Clock::time_point due) {
    // Frames 0 to 11 show numbers; the call with 12 shows none and commits, 1068 ms after the
    // start when timers keep up.
    if (frame == ROULETTE_FRAMES) {
        commit();
        return;
    }
    window_.show_roulette_frame(QString::number(state_.random().choice(pool_)));
    const Scheduler::Clock::time_point next_due = due + roulette_frame_delay(frame);
    // If frame 1, due at 45 ms, runs at 50, the next is due at 98 and the wait is 48, not 53. A
    // frame later than its whole delay would give a negative wait, hence the floor of 0.
    const auto wait =
        std::max(std::chrono::milliseconds(0),
                 std::chrono::round<std::chrono::milliseconds>(next_due - scheduler_.now()));
    scheduler_.schedule(wait, &lifetime_, [this, frame, next_due] { tick(frame + 1, next_due); });
}

void GameCommands::commit() {
    state_.commit_draw(final_number_);
    // Cleared before settled_ runs, so a listener can start another draw or reset from there.
    animating_ = false;
    window_.set_drawing(false);
    window_.show_draw(final_number_, state_.remaining_count(), state_.drawn);
    settled_(final_number_);
}

void GameCommands::reset() {
    if (animating_) {
        return;
    }
    if (!state_.drawn.empty() &&
        !boxes_.ask_yes_no(&window_.root(), QStringLiteral("リセット"),
                           QStringLiteral("抽選履歴をすべて消しますか？"))) {
        return;
    }
    state_.clear_game();
    reset_();
    window_.show_current(QStringLiteral("--"));
    window_.show_remaining(state_.remaining_count());
    window_.refresh(state_.drawn);
}

}  // namespace zantie
