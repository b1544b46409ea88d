#pragma once

#include <QPointer>
#include <QWidget>
#include <vector>

#include "app/system_services.h"
#include "draw/bingo_state.h"
#include "draw/random_source.h"
#include "ui/awake/display_hold.h"
#include "ui/game/game_commands.h"
#include "ui/game/scheduler.h"
#include "ui/keys/key_router.h"
#include "ui/settings/settings_window.h"
#include "ui/sound/roulette_sound.h"
#include "ui/voice/number_voice.h"
#include "ui/window/main_window.h"
#include "ui/window/message_boxes.h"

namespace zantie {

// The one application object: the game and the pieces of the main window, wired together. Needs
// a running KeyHookApplication.
class BingoApp {
  public:
    // Builds the caller on `root`; `root` and the services must outlive the object.
    BingoApp(QWidget& root, RandomSource& random, Scheduler& scheduler, MessageBoxes& boxes,
             const SystemServices& services);
    // Closes the settings windows still open: they are `root`'s, which outlives this object.
    ~BingoApp();
    BingoApp(const BingoApp&) = delete;
    BingoApp& operator=(const BingoApp&) = delete;

    // Opens a new special-draw settings window, unless a draw is running: what the unlock
    // sequence does.
    void settings();

    // The game and its settings, to read.
    const BingoState& state() const { return state_; }

  private:
    void start_voice(const ScreenReaderQuestion& ask_screen_reader);
    void update_chime();

    MessageBoxes& boxes_;
    DisplayHold display_hold_;
    RouletteSound sounds_;
    NumberVoice voice_;
    BingoState state_;
    MainWindow main_window_;
    GameCommands game_;
    KeyRouter keys_;
    std::vector<QPointer<SettingsWindow>> settings_windows_;
    bool voice_chosen_ = false;   // the host has switched 読み上げ: their choice stands
    bool voice_missing_ = false;  // the voice answered that it has no Japanese
    QObject lifetime_;            // context of the buttons' connections: none outlives this object
};

}  // namespace zantie
