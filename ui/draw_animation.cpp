// The draw with its roulette, and the reset of a game.
#include <algorithm>
#include <chrono>

#include "ui/bingo_app.h"

namespace zantie {

namespace {
constexpr int FRAMES = 12;
// The roulette slows down: frame i stays 45 + 8 * i milliseconds.
constexpr std::chrono::milliseconds frame_delay(int frame) {
    return std::chrono::milliseconds(45 + 8 * frame);
}
}  // namespace

void BingoApp::start_draw() {
    if (state.animating) {
        return;
    }
    if (state.remaining_count() == 0) {
        boxes_.information(&root, QStringLiteral("BINGO"),
                           QStringLiteral("すべての番号を抽選しました。"));
        return;
    }
    const int final_number = state.choose_next();  // fixed before the first frame
    state.animating = true;
    // Disabling its window's focus widget would hand the focus on to the reset button, active
    // window or not, and the next Space would reset the game. The window itself holds the focus
    // meanwhile (it takes no clicks and no Tab stops, so only the person can move it on), and the
    // draw button gets it back at the commit. A window never focused yet is parked the same way:
    // activated mid-roulette, Qt would focus its first enabled button, the reset button.
    const bool parked = root.focusWidget() == draw_btn || root.focusWidget() == nullptr;
    if (parked) {
        root.setFocus(Qt::OtherFocusReason);
    }
    draw_btn->setEnabled(false);

    // Each frame is timed from when the one before it was due, not from when its timer fired, so
    // a late timer shortens the next wait and the roulette keeps its length.
    const auto tick = [this, final_number, parked, pool = state.undrawn()](
                          const auto& self, int i, Scheduler::Clock::time_point due) -> void {
        if (i < FRAMES) {
            current.set(QString::number(state.random().choice(pool)));
            const Scheduler::Clock::time_point next_due = due + frame_delay(i);
            const auto wait = std::max(
                std::chrono::milliseconds(0),
                std::chrono::round<std::chrono::milliseconds>(next_due - scheduler_.now()));
            scheduler_.schedule(wait, &lifetime_,
                                [self, i, next_due] { self(self, i + 1, next_due); });
            return;
        }
        state.commit_draw(final_number);
        current.set(QString::number(final_number));
        remaining.set(remaining_text(state.remaining_count()));
        state.animating = false;
        draw_btn->setEnabled(true);
        if (parked && root.focusWidget() == &root) {
            draw_btn->setFocus(Qt::OtherFocusReason);
        }
        refresh();
    };
    tick(tick, 0, scheduler_.now());
}

void BingoApp::reset() {
    if (state.animating) {
        return;
    }
    if (!state.drawn.empty() &&
        !boxes_.ask_yes_no(&root, QStringLiteral("リセット"),
                           QStringLiteral("抽選履歴をすべて消しますか？"))) {
        return;
    }
    state.clear_game();
    current.set(QStringLiteral("--"));
    remaining.set(remaining_text(state.remaining_count()));
    refresh();
}

}  // namespace zantie
