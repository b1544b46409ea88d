#pragma once

#include <QWidget>

#include "draw/bingo_state.h"
#include "draw/random_source.h"
#include "ui/display_hold.h"
#include "ui/draw_sounds.h"
#include "ui/key_router.h"
#include "ui/main_window.h"
#include "ui/message_boxes.h"
#include "ui/number_voice.h"
#include "ui/roulette.h"
#include "ui/scheduler.h"

namespace zantie {

// The one application object: the game and the pieces of the main window, wired together. Needs
// a running KeyHookApplication.
class BingoApp {
  public:
    // Builds the caller on `root`; `root` and the services must outlive the object.
    BingoApp(QWidget& root, RandomSource& random, Scheduler& scheduler, MessageBoxes& boxes,
             DisplayAwake& display, DrawSounds::OutputFactory make_sound_output,
             const VoiceServices& voice);
    BingoApp(const BingoApp&) = delete;
    BingoApp& operator=(const BingoApp&) = delete;

    // Opens a special-draw settings window, unless a draw is running.
    void settings();

    // The game and its settings, to read.
    const BingoState& state() const { return state_; }

  private:
    void start_voice(const VoiceServices& voice);
    void update_chime();

    MessageBoxes& boxes_;
    DisplayHold display_hold_;
    DrawSounds sounds_;
    NumberVoice voice_;
    BingoState state_;
    MainWindow main_window_;
    Roulette roulette_;
    KeyRouter keys_;
    bool voice_chosen_ = false;   // the host has switched 読み上げ: their choice stands
    bool voice_missing_ = false;  // the voice answered that it has no Japanese
    QObject lifetime_;            // context of the buttons' connections: none outlives this object
};

}  // namespace zantie
