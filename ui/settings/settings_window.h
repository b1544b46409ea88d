#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <array>
#include <functional>

#include "draw/special_settings.h"
#include "ui/window/message_boxes.h"

namespace zantie {

// A special-draw settings window. It edits its own copy of the settings and hands them over on a
// Save whose checks pass, then closes; a refused Save reports in an error box and changes
// nothing. Not modal: draws go on while it is open. It deletes itself when closed.
class SettingsWindow : public QWidget {
  public:
    using SaveHandler = std::function<void(const SpecialSettings&)>;

    // A window of `owner`, showing `current`. `on_save` receives the checked settings;
    // `on_refused` runs when Save refuses the input, before the error box.
    SettingsWindow(QWidget& owner, const SpecialSettings& current, MessageBoxes& boxes,
                   SaveHandler on_save, std::function<void()> on_refused);

    // Greys what the check box and the mode make irrelevant.
    void update_states();
    // Checks every field, whatever is greyed, and applies them all or none.
    void save();

  private:
    void build(const SpecialSettings& current);
    void refuse(const QString& message);

    MessageBoxes& boxes_;
    SaveHandler on_save_;
    std::function<void()> on_refused_;

    // The fields the host edits, under the names the caller's rules give them.
    QCheckBox* ena = nullptr;     // switches the special draw on or off
    QComboBox* mode = nullptr;    // the mode: 自然, 露骨 or 王様
    QLineEdit* people = nullptr;  // the assumed number of participants, read in mode 自然 only
    std::array<QLineEdit*, 24> ent{};  // the card's numbers in reading order, the centre left out

    std::array<QLabel*, 4> setting_labels_{};  // greyed when the special draw is off
    QLabel* description_ = nullptr;            // greyed unless mode 自然 is on
};

}  // namespace zantie
