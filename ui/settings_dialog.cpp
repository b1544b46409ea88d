// The special-draw settings dialog: edits copies of the settings and applies them on Save.
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/bingo_app.h"
#include "ui/press_buttons.h"
#include "ui/text_field.h"
#include "ui/whole_number.h"
#include "ui/widget_metrics.h"

namespace zantie {

namespace {

constexpr int MIN_PARTICIPANTS = 1;
constexpr int MAX_PARTICIPANTS = 10000;
constexpr int DIALOG_MIN_WIDTH = 540;
const QString ERROR_TITLE = QStringLiteral("入力エラー");
// The limits are written out in the text, so a change to either participants constant or to
// MAX_NUMBER has to be repeated here.
const QString RANGE_MESSAGE =
    QStringLiteral("参加人数は1\uFF5E10000、カードは1\uFF5E75の整数で入力してください。");
const QString DUPLICATE_MESSAGE = QStringLiteral("カード内で番号が重複しています。");

// The dialog's widgets; the widgets hold the dialog's copies of the settings.
struct SettingsWidgets {
    QCheckBox* enable = nullptr;              // ena
    QComboBox* mode = nullptr;                // mode
    QLineEdit* people = nullptr;              // people
    std::array<QLineEdit*, 24> ent{};         // card fields in reading order, the centre left out
    std::array<QLabel*, 4> setting_labels{};  // greyed when the special draw is off
    QLabel* description = nullptr;            // greyed unless mode "自然" is on
    QPushButton* save = nullptr;
    QPushButton* cancel = nullptr;
};

// Adds rows to a three-column grid, with fixed space above and below a row.
class GridRows {
  public:
    explicit GridRows(QGridLayout& grid) : grid_(grid) {}

    // Uses up one row for the gap and moves on to the next, so calls can follow each other:
    // space(4) and then space(10) leave 14 pixels in two rows.
    void space(int pixels) {
        if (pixels > 0) {
            grid_.addItem(new QSpacerItem(0, pixels, QSizePolicy::Minimum, QSizePolicy::Fixed),
                          row_++, 0);
        }
    }
    // Does not move to the next row. Several widgets can be placed side by side this way, and the
    // caller ends the row with next().
    void add(QWidget* widget, int column = 0, int span = 1,
             Qt::Alignment alignment = Qt::AlignLeft) {
        grid_.addWidget(widget, row_, column, 1, span, alignment);
    }
    // A nested layout always spans all three columns, so the card and the buttons do not widen the
    // column of labels.
    void add(QLayout* layout, Qt::Alignment alignment) {
        grid_.addLayout(layout, row_, 0, 1, 3, alignment);
    }
    void next() { ++row_; }

  private:
    QGridLayout& grid_;
    int row_ = 0;
};

QLabel* two_line_label(const char16_t* first, const char16_t* second) {
    auto* label =
        new QLabel(QString::fromUtf16(first) + QLatin1Char('\n') + QString::fromUtf16(second));
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

// The alignment is the caller's choice: centred for card numbers, to the right for the
// participants.
QLineEdit* make_field(int width_chars, Qt::Alignment alignment) {
    auto* field = new TextField;
    field->setAlignment(alignment);
    field->setFixedWidth(chars_wide(*field, width_chars) + 8);
    return field;
}

// Keeps a cell that holds no playable number, such as 0, from appearing as one; its field starts
// empty.
QString cell_text(Cell cell) {
    return cell >= 1 && cell <= MAX_NUMBER ? QString::number(cell) : QString();
}

// Creates the widgets and fills them from `state`, but connects no signals and greys nothing;
// settings() does both afterwards. The returned pointers own nothing: the widgets belong to
// `window` and go when it is deleted.
SettingsWidgets build_dialog(QWidget& window, const BingoState& state) {
    SettingsWidgets widgets;
    auto* frame = new QWidget;
    auto* grid = new QGridLayout(frame);
    grid->setContentsMargins(16, 16, 16, 16);
    grid->setSpacing(0);
    auto* window_layout = new QVBoxLayout(&window);
    window_layout->setContentsMargins(0, 0, 0, 0);
    // The alignment keeps the frame at its natural size, centred at the top, where the window is
    // wider than its content.
    window_layout->addWidget(frame, 0, Qt::AlignHCenter | Qt::AlignTop);
    GridRows rows(*grid);

    widgets.enable = new PressCheckBox(QStringLiteral("特殊抽選を有効にする"));
    widgets.enable->setObjectName(QStringLiteral("enable"));
    widgets.enable->setChecked(state.special_enabled);
    rows.add(widgets.enable, 0, 3);
    rows.next();

    rows.space(8);
    auto* mode_label = new QLabel(QStringLiteral("モード"));
    widgets.mode = new QComboBox;
    widgets.mode->setObjectName(QStringLiteral("mode"));
    // The mode's own text is what the entry shows, and Save stores the shown text back as the
    // mode, so the two must stay the same.
    for (const std::string_view mode : {MODE_NATURAL, MODE_BLATANT, MODE_KING}) {
        widgets.mode->addItem(QString::fromUtf8(mode.data(), static_cast<qsizetype>(mode.size())));
    }
    // The selector cannot be edited, so a stored mode that matches no entry leaves the first one
    // selected.
    widgets.mode->setCurrentText(QString::fromStdString(state.special_mode));
    widgets.mode->setMinimumWidth(chars_wide(*widgets.mode, 10) + 24);
    rows.add(mode_label);
    rows.add(widgets.mode, 1);
    rows.next();

    rows.space(8);
    auto* people_label = new QLabel(QStringLiteral("想定参加人数"));
    widgets.people = make_field(8, Qt::AlignRight | Qt::AlignVCenter);
    widgets.people->setObjectName(QStringLiteral("people"));
    widgets.people->setText(QString::number(state.participants));
    auto* people_unit = new QLabel(QStringLiteral("人（自然のみ）"));
    rows.add(people_label);
    rows.add(widgets.people, 1);
    rows.add(people_unit, 2);
    rows.next();

    rows.space(8);
    widgets.description =
        two_line_label(u"参加人数が多いほど他の参加者が先にビンゴする可能性が高くなるため、",
                       u"自然モードでは目標球数が早くなります。");
    rows.add(widgets.description, 0, 3);
    rows.next();
    rows.space(4);

    rows.space(10);
    auto* card_label = new QLabel(QStringLiteral("対象カード（中央FREE）"));
    rows.add(card_label, 0, 3);
    rows.next();
    rows.space(5);

    auto* card_grid = new QGridLayout;
    card_grid->setSpacing(4);
    card_grid->setContentsMargins(2, 2, 2, 2);
    std::size_t field_index = 0;
    for (int y = 0; y < CARD_SIZE; ++y) {
        for (int x = 0; x < CARD_SIZE; ++x) {
            // The centre has a label in place of a field and does not advance the index, which is
            // how 25 cells fill 24 entries: row 2, column 3 gets index 12.
            if (y == 2 && x == 2) {
                auto* free_label = new QLabel(QStringLiteral("FREE"));
                free_label->setObjectName(QStringLiteral("free"));
                free_label->setAlignment(Qt::AlignCenter);
                free_label->setFixedWidth(chars_wide(*free_label, 7) + 8);
                card_grid->addWidget(free_label, y, x);
                continue;
            }
            QLineEdit* field = make_field(7, Qt::AlignCenter);
            field->setObjectName(QStringLiteral("card_%1_%2").arg(y).arg(x));
            field->setText(
                cell_text(state.card[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]));
            card_grid->addWidget(field, y, x);
            widgets.ent[field_index++] = field;
        }
    }
    rows.add(card_grid, Qt::AlignLeft);
    rows.next();

    rows.space(10);
    rows.add(two_line_label(u"自然：200万試行の統計を基に参加人数から自動決定",
                            u"露骨：8\uFF5E12球 \uFF0F 王様：4球"),
             0, 3);
    rows.next();
    rows.space(4);
    rows.add(two_line_label(u"※特殊抽選はジョーク\uFF0F個人利用・演出用です。",
                            u"公正性を必要とする抽選には使用しないでください。"),
             0, 3);
    rows.next();

    rows.space(8);
    widgets.save = new PressButton(QStringLiteral("保存"));
    widgets.cancel = new PressButton(QStringLiteral("キャンセル"));
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    buttons->setContentsMargins(4, 0, 4, 0);
    for (QPushButton* button : {widgets.save, widgets.cancel}) {
        button->setAutoDefault(false);  // Return never presses a button of this dialog
        button->setMinimumWidth(chars_wide(*button, 12));
        buttons->addWidget(button);
    }
    widgets.save->setObjectName(QStringLiteral("save"));
    widgets.cancel->setObjectName(QStringLiteral("cancel"));
    rows.add(buttons, Qt::AlignHCenter);

    // These follow the check box alone; the description is kept apart because the mode affects it
    // as well.
    widgets.setting_labels = {mode_label, people_label, people_unit, card_label};
    return widgets;
}

}  // namespace

// Opens a new window on the present settings and returns at once; the work goes on in the two
// lambdas connected below. Nothing is written to `state` until Save has passed all its checks, so
// Cancel only has to close the window. While an animation runs, the call does nothing.
void BingoApp::settings() {
    if (state.animating) {
        return;
    }
    // Owned by the root window, yet a window of its own because of the Qt::Window flag. It deletes
    // itself on close, so neither case needs a delete here.
    auto* w = new QWidget(&root, Qt::Window);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->setWindowTitle(QStringLiteral("特殊抽選設定"));
    const SettingsWidgets widgets = build_dialog(*w, state);

    // Captures the pointers by value, because it runs on signals long after this function and its
    // locals are gone.
    const auto update_states = [widgets] {
        const bool enabled = widgets.enable->isChecked();
        const bool natural =
            enabled &&
            widgets.mode->currentText() ==
                QString::fromUtf8(MODE_NATURAL.data(), static_cast<qsizetype>(MODE_NATURAL.size()));
        widgets.mode->setEnabled(enabled);
        for (QLineEdit* field : widgets.ent) {
            field->setEnabled(enabled);
        }
        // Needs both the ticked box and MODE_NATURAL, unlike the card fields, which stay open to
        // editing in the other modes.
        widgets.people->setEnabled(natural);
        for (QLabel* label : widgets.setting_labels) {
            label->setEnabled(enabled);
        }
        widgets.description->setEnabled(natural);
    };

    const auto save = [this, w, widgets] {
        // A refused Save changes nothing: pressed with Space, it does not draw either.
        const auto refuse = [this, w](const QString& message) {
            use_up_press();
            boxes_.error(w, ERROR_TITLE, message);
        };
        // Checked whether the field is greyed or not, so an invalid number of participants is
        // refused in the other modes too.
        const std::optional<int> people =
            read_whole_number(widgets.people->text(), MIN_PARTICIPANTS, MAX_PARTICIPANTS);
        if (!people) {
            refuse(RANGE_MESSAGE);
            return;
        }
        std::array<Cell, 24> cells{};
        // Stops at the first field that is empty, not a number or out of range, so one error box
        // appears however many fields are wrong.
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const std::optional<int> number =
                read_whole_number(widgets.ent[i]->text(), 1, MAX_NUMBER);
            if (!number) {
                refuse(RANGE_MESSAGE);
                return;
            }
            cells[i] = *number;
        }
        // Sorting puts equal numbers side by side, where adjacent_find sees them: 5, 12, 5 becomes
        // 5, 5, 12. A copy is sorted because `cells` must keep its reading order for
        // card_from_cells().
        std::array<Cell, 24> sorted = cells;
        std::sort(sorted.begin(), sorted.end());
        if (std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end()) {
            refuse(DUPLICATE_MESSAGE);
            return;
        }
        // The first write to `state`. Every check lies above this point, so the settings change
        // together or not at all.
        state.participants = *people;
        state.card = card_from_cells(cells);
        state.special_enabled = widgets.enable->isChecked();
        state.special_mode = widgets.mode->currentText().toStdString();
        // Emptied on each successful Save, even one that leaves the settings as they were.
        state.special_plan.clear();
        w->close();
    };

    // The window is the context of these connections, so they end with it and the lambdas cannot
    // run on deleted widgets.
    QObject::connect(widgets.enable, &QCheckBox::toggled, w, update_states);
    QObject::connect(widgets.mode, &QComboBox::currentTextChanged, w, update_states);
    QObject::connect(widgets.save, &QPushButton::clicked, w, save);
    QObject::connect(widgets.cancel, &QPushButton::clicked, w, &QWidget::close);
    // Signals report only later changes, so the state the dialog opens with needs this one direct
    // call.
    update_states();

    const QSize natural_size = w->sizeHint();
    // Fixed at the content's height and at least DIALOG_MIN_WIDTH wide: a hint of 480 becomes 540,
    // while one of 620 is kept.
    w->setFixedSize(std::max(DIALOG_MIN_WIDTH, natural_size.width()), natural_size.height());
    // The window itself holds the focus, so that no field or button has it when it opens. It
    // takes no focus from clicks: a click on a label or a blank area leaves the focus alone.
    w->setFocus(Qt::OtherFocusReason);
    // Shown last, with its size, greyed fields and focus already settled.
    w->show();
}

}  // namespace zantie
