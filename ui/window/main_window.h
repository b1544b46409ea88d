#pragma once

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QString>
#include <QStyle>
#include <QWidget>
#include <array>
#include <functional>
#include <vector>

#include "draw/card.h"
#include "ui/accessibility/accessibility.h"
#include "ui/window/bound_text.h"

namespace zantie {

// The main window: the big number, the ball board, the recent strip, the remaining counter, the
// three buttons and the full-screen switch. It shows what it is told; the game lives elsewhere.
class MainWindow {
  public:
    // Makes `root` the caller's main window: title, size and layout, showing a game not begun.
    // `root` must outlive this object.
    explicit MainWindow(QWidget& root);
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    QWidget& root() const { return root_; }
    QPushButton& draw_button() const { return *draw_btn_; }
    QPushButton& reset_button() const { return *reset_btn_; }
    QPushButton& fullscreen_button() const { return *fullscreen_btn_; }
    // The 効果音 item of the window's context menu, checked while the draws sound.
    QAction& sound_action() const { return *sound_action_; }
    // The 読み上げ item below it, checked while the settled numbers are called aloud.
    QAction& voice_action() const { return *voice_action_; }
    // Whether the system's Japanese voice answers: while it does not, 読み上げ is greyed, unchecked
    // and says why; once it answers, the item shows `voice_on` again, the host's choice. Neither
    // change is a toggle of the item: the choice stands while the voice is missing.
    void show_voice_missing(bool missing, bool voice_on);

    // Repaints every board cell and the recent strip from the history, oldest first.
    void refresh(const std::vector<int>& drawn);
    // The big number display: a number, or "--" before the first draw.
    void show_current(const QString& text) { current_.set(text); }
    // A roulette frame on the big number display, of which a screen reader hears nothing.
    void show_roulette_frame(const QString& text);
    void show_remaining(int count);
    // The draw just committed: the big number, the counter, the board and the strip. A screen
    // reader is told of the big number's new name and speaks the number once; the rest changes
    // without a word, and is read as it is whenever the screen reader asks.
    void show_draw(int number, int remaining, const std::vector<int>& drawn);

    // While a draw runs, the draw button is disabled. Its window's focus stays where the person
    // put it: had it been on the draw button, it returns there afterwards.
    void set_drawing(bool drawing);

    // Full screen as the caller last asked for it, never read back from the window system.
    void toggle_fullscreen();
    void exit_fullscreen();
    // Hears each change of full screen the caller asks for.
    void on_fullscreen(std::function<void(bool)> listener) {
        fullscreen_listener_ = std::move(listener);
    }

  private:
    void build_ui();
    QWidget* build_left_panel();
    QGroupBox* build_board();
    QGroupBox* build_recent_box();
    void use_box_style(QGroupBox& box) const;
    void apply_fullscreen();
    void build_context_menu();
    void open_context_menu(const QPoint& global_position);

    QWidget& root_;
    QStyle* box_style_ = nullptr;  // the group boxes' own, or null for the application's
    BoundText current_{QStringLiteral("--")};
    BoundText remaining_;
    BoundText recent_{QStringLiteral("--")};
    std::array<QLabel*, MAX_NUMBER + 1> ball_labels_{};  // index = ball number; 0 unused
    Announcer* announcer_ = nullptr;
    QPushButton* draw_btn_ = nullptr;
    QPushButton* reset_btn_ = nullptr;
    QPushButton* fullscreen_btn_ = nullptr;
    QMenu* context_menu_ = nullptr;
    QAction* sound_action_ = nullptr;
    QAction* voice_action_ = nullptr;
    bool fullscreen_ = false;
    std::function<void(bool)> fullscreen_listener_ = [](bool) {};
    bool focus_parked_ = false;
};

}  // namespace zantie
