#pragma once

#include <QLabel>
#include <QObject>
#include <QPushButton>
#include <QString>
#include <QWidget>
#include <array>
#include <vector>

#include "draw/bingo_state.h"
#include "ui/bound_text.h"
#include "ui/display_texts.h"
#include "ui/key_press.h"
#include "ui/message_boxes.h"
#include "ui/scheduler.h"

namespace zantie {

// The one application object: the state of the caller and the widgets of its main window.
class BingoApp {
  public:
    // Builds the main window on `root`; `root` must outlive the object.
    BingoApp(QWidget& root, RandomSource& random, Scheduler& scheduler, MessageBoxes& boxes);
    BingoApp(const BingoApp&) = delete;
    BingoApp& operator=(const BingoApp&) = delete;

    BingoState state;
    QWidget& root;
    BoundText current{QStringLiteral("--")};
    BoundText remaining{remaining_text(MAX_NUMBER)};
    BoundText recent{QStringLiteral("--")};

    std::array<QLabel*, MAX_NUMBER + 1> ball_labels{};  // index = ball number; 0 unused
    QLabel* number_label = nullptr;
    QLabel* remaining_label = nullptr;
    QLabel* recent_label = nullptr;
    QPushButton* draw_btn = nullptr;
    QPushButton* reset_btn = nullptr;
    QPushButton* fullscreen_btn = nullptr;

    // The main window.
    void build_ui();
    void refresh();
    void toggle_fullscreen();
    void exit_fullscreen();

    // The draw animation and the reset.
    void start_draw();
    void reset();

    // The keyboard: every key press of the application, and the unlock sequence.
    void install_key_bindings();
    void key(const KeyPress& press);
    void track_sequence(const QString& symbol);
    // Starts a draw, unless the key press being handled has already asked for one.
    void request_draw();
    // The key press being handled draws nothing more (a refused Save pressed with Space).
    void use_up_press();

    // Opens a special-draw settings dialog, unless a draw is running.
    void settings();

  private:
    Scheduler& scheduler_;
    MessageBoxes& boxes_;
    struct PressTurn {
        bool draw_used = false;
    };
    std::vector<PressTurn> presses_;  // the key presses being handled, innermost last
    QObject lifetime_;  // context of every pending timer step: none outlives this object
};

}  // namespace zantie
