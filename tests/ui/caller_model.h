#pragma once

#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <vector>

namespace zantie::testing {

// What a person expects of the caller's keys, clicks and windows, written from its rules rather
// than its code. It knows, per window, the widget the person gave the focus to; whether a roulette
// runs; how many balls are drawn; which message boxes appear; full screen; and the settings
// windows open. Qt's own handling of a selector's list is taken as given, through the
// `observe_...` calls.
class CallerModel {
  public:
    static constexpr int MAIN = 0;  // index of the main window; settings windows follow

    struct Window {
        bool settings = false;
        QString focus;         // object name of the focused widget; empty: none
        bool enabled = false;  // settings: the check box
        int mode = 0;          // settings: the selector's index (自然, 露骨, 王様)
        bool popup = false;    // the selector's list or a field's menu is open
    };

    // How the person answered one message box.
    enum class Answer {
        yes_button,
        no_button,
        ok_button,
        return_key,
        space_key,
        escape_key,
        close
    };

    explicit CallerModel(QStringList unlock_keys);

    // What the person does; `window` is an index into `windows`.
    void key(const QString& symbol, bool auto_repeat);
    void click(int window, const QString& target);  // target: object name; empty for anything else
    void right_click(int window, const QString& field);
    void activate(int window) { active = window; }
    void close(int window);  // the window's close control
    void run_frames(int count);

    // Qt's own part, taken from the real widgets.
    void observe_popup_closed(int window) {
        windows[static_cast<std::size_t>(window)].popup = false;
    }
    void observe_mode(int window, int mode) {
        windows[static_cast<std::size_t>(window)].mode = mode;
    }

    // Whether a widget takes clicks and Tab stops now.
    bool is_enabled(int window, const QString& name) const;
    static bool is_text_field(const QString& name);

    // Set by the test: whether the settings window's fields would pass Save's checks, from their
    // text; and the person's answers to the boxes the next event shows, oldest first.
    std::function<bool(int window)> input_is_valid;
    std::deque<Answer> answers;

    int drawn = 0;
    bool animating = false;
    bool fullscreen = false;
    int active = MAIN;
    std::vector<Window> windows{Window{false, QStringLiteral("draw")}};
    QStringList boxes;  // titles of the boxes shown, oldest first
    int saves = 0;      // successful ones

  private:
    void act_on_focused(int window, const QString& name, const QString& symbol);
    void act(int window, const QString& name);
    void request_draw();
    void reset();
    void save(int window);
    void track(const QString& symbol);
    void move_focus(int window, bool forward);
    Answer next_answer();

    QStringList unlock_keys_;
    int matched_ = 0;
    bool saved_enabled_ = false;
    int saved_mode_ = 0;
    bool in_key_press_ = false;
    bool press_draw_used_ = false;
    int frames_ = 0;
};

// The focus order of a window, by object name.
QStringList focus_chain(bool settings);

}  // namespace zantie::testing
