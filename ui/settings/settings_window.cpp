/*
 * Builds the special-draw form, greys the parts that do not apply and checks the input on Save.
 * The constructor lays out the widgets through build(), sets their enabled state and then fixes
 * the window's size. From then on the check box and the selector drive update_states(), and the
 * Save button drives save(). The widgets themselves hold the edited values until save() has read
 * them all and passes one complete set to the handler. A failed check goes through refuse() and
 * leaves the window open.
 */
#include "ui/settings/settings_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/settings/text_field.h"
#include "ui/settings/whole_number.h"
#include "ui/window/press_buttons.h"
#include "ui/window/widget_metrics.h"

namespace zantie {

namespace {

constexpr int MIN_PARTICIPANTS = 1;
constexpr int MAX_PARTICIPANTS = 10000;
constexpr int MIN_NUMBER = 1;
constexpr int DIALOG_MIN_WIDTH = 540;
const QString ERROR_TITLE = QStringLiteral("入力エラー");
// The ranges the checks below hold the fields to, as the host reads them.
const QString RANGE_MESSAGE =
    QStringLiteral("参加人数は%1\uFF5E%2、カードは%3\uFF5E%4の整数で入力してください。")
        .arg(MIN_PARTICIPANTS)
        .arg(MAX_PARTICIPANTS)
        .arg(MIN_NUMBER)
        .arg(MAX_NUMBER);
const QString DUPLICATE_MESSAGE = QStringLiteral("カード内で番号が重複しています。");

// Adds rows to a three-column grid, with fixed space above and below a row.
class GridRows {
  public:
    explicit GridRows(QGridLayout& grid) : grid_(grid) {}

    // A gap takes a grid row of its own, so the next widget lands below it without a call to
    // next(). Zero or less adds no row.
    void space(int pixels) {
        if (pixels > 0) {
            grid_.addItem(new QSpacerItem(0, pixels, QSizePolicy::Minimum, QSizePolicy::Fixed),
                          row_++, 0);
        }
    }
    // Stays on the current row, so that a label, its field and its unit can share it; next() must
    // follow before the row below is filled.
    void add(QWidget* widget, int column = 0, int span = 1,
             Qt::Alignment alignment = Qt::AlignLeft) {
        grid_.addWidget(widget, row_, column, 1, span, alignment);
    }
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

// The width is fixed from the field's own metrics plus 8 pixels, so typed text never changes the
// layout.
QLineEdit* make_field(int width_chars, Qt::Alignment alignment) {
    auto* field = new TextField;
    field->setAlignment(alignment);
    field->setFixedWidth(chars_wide(*field, width_chars) + 8);
    return field;
}

// A cell outside 1..MAX_NUMBER shows as an empty field, which save() refuses until a number is
// typed.
QString cell_text(Cell cell) {
    return cell >= 1 && cell <= MAX_NUMBER ? QString::number(cell) : QString();
}

// The card grid: 24 fields around the FREE cell, showing `card`; the fields go to `fields` in
// reading order.
QGridLayout* make_card_grid(const Card& card, std::array<QLineEdit*, 24>& fields) {
    auto* grid = new QGridLayout;
    grid->setSpacing(4);
    grid->setContentsMargins(2, 2, 2, 2);
    // Counts fields, not cells, because the centre has none: row 2, column 1 is field 11 and row
    // 2, column 3 is field 12. save() relies on this order when it rebuilds the card.
    std::size_t field_index = 0;
    for (int y = 0; y < CARD_SIZE; ++y) {
        for (int x = 0; x < CARD_SIZE; ++x) {
            if (y == 2 && x == 2) {
                auto* free_label = new QLabel(QStringLiteral("FREE"));
                free_label->setObjectName(QStringLiteral("free"));
                free_label->setAlignment(Qt::AlignCenter);
                free_label->setFixedWidth(chars_wide(*free_label, 7) + 8);
                grid->addWidget(free_label, y, x);
                continue;
            }
            QLineEdit* field = make_field(7, Qt::AlignCenter);
            field->setObjectName(QStringLiteral("card_%1_%2").arg(y).arg(x));
            // The spoken name counts from 1 while the object name counts from 0: card_0_0 is read
            // out as row 1, column 1.
            field->setAccessibleName(QStringLiteral("カード %1行%2列").arg(y + 1).arg(x + 1));
            field->setText(
                cell_text(card[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]));
            grid->addWidget(field, y, x);
            fields[field_index++] = field;
        }
    }
    return grid;
}

// The modes explained, and the warning that the special draw is not fair.
void add_notes(GridRows& rows) {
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
}

QPushButton* make_button(const QString& text, const QString& name) {
    auto* button = new PressButton(text);
    button->setObjectName(name);
    button->setAutoDefault(false);  // Return never presses a button of this window
    button->setMinimumWidth(chars_wide(*button, 12));
    return button;
}

// A string_view need not end in a null character, so its length is passed along.
QString mode_text(std::string_view mode) {
    return QString::fromUtf8(mode.data(), static_cast<qsizetype>(mode.size()));
}

// The read-only selector of the three modes, showing `mode`.
QComboBox* make_mode_selector(const std::string& mode) {
    auto* selector = new QComboBox;
    selector->setObjectName(QStringLiteral("mode"));
    // The entry's text is the mode's stored value as well: save() hands back the current text, so
    // an entry worded differently would change what is saved.
    for (const std::string_view each : {MODE_NATURAL, MODE_BLATANT, MODE_KING}) {
        selector->addItem(mode_text(each));
    }
    // In a selector that cannot be edited, a text that matches no entry changes nothing, so an
    // unknown mode shows as the first entry, MODE_NATURAL.
    selector->setCurrentText(QString::fromStdString(mode));
    selector->setMinimumWidth(chars_wide(*selector, 10) + 24);
    return selector;
}

}  // namespace

SettingsWindow::SettingsWindow(QWidget& owner, const SpecialSettings& current, MessageBoxes& boxes,
                               SaveHandler on_save, std::function<void()> on_refused)
    : QWidget(&owner, Qt::Window),
      boxes_(boxes),
      on_save_(std::move(on_save)),
      on_refused_(std::move(on_refused)) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("特殊抽選設定"));
    // The order matters: update_states() uses the widgets build() creates, and the size hint is
    // complete only once they are all laid out.
    build(current);
    update_states();
    const QSize natural_size = sizeHint();
    // The width is the larger of the two, so a hint of 500 gives 540 and a hint of 600 stays 600;
    // the height follows the content.
    setFixedSize(std::max(DIALOG_MIN_WIDTH, natural_size.width()), natural_size.height());
    // The window itself holds the focus, so that no field or button has it when it opens. It
    // takes no focus from clicks: a click on a label or a blank area leaves the focus alone.
    setFocus(Qt::OtherFocusReason);
}

// Fills the window from top to bottom. Widgets are created without a parent and get one when their
// layout is attached, so the members set here are plain pointers that the window's widget tree
// owns.
void SettingsWindow::build(const SpecialSettings& current) {
    auto* frame = new QWidget;
    auto* grid = new QGridLayout(frame);
    grid->setContentsMargins(16, 16, 16, 16);
    // No spacing from the grid itself: the gaps between rows come from GridRows::space() alone.
    grid->setSpacing(0);
    auto* window_layout = new QVBoxLayout(this);
    window_layout->setContentsMargins(0, 0, 0, 0);
    window_layout->addWidget(frame, 0, Qt::AlignHCenter | Qt::AlignTop);
    GridRows rows(*grid);

    ena = new PressCheckBox(QStringLiteral("特殊抽選を有効にする"));
    ena->setObjectName(QStringLiteral("enable"));
    ena->setChecked(current.enabled);
    rows.add(ena, 0, 3);
    rows.next();

    rows.space(8);
    auto* mode_label = new QLabel(QStringLiteral("モード"));
    mode = make_mode_selector(current.mode);
    mode_label->setBuddy(mode);  // the selector is labelled by it
    rows.add(mode_label);
    rows.add(mode, 1);
    rows.next();

    rows.space(8);
    auto* people_label = new QLabel(QStringLiteral("想定参加人数"));
    people = make_field(8, Qt::AlignRight | Qt::AlignVCenter);
    people->setObjectName(QStringLiteral("people"));
    people_label->setBuddy(people);  // the field reads as its label
    people->setText(QString::number(current.participants));
    auto* people_unit = new QLabel(QStringLiteral("人（自然のみ）"));
    rows.add(people_label);
    rows.add(people, 1);
    rows.add(people_unit, 2);
    rows.next();

    rows.space(8);
    description_ =
        two_line_label(u"参加人数が多いほど他の参加者が先にビンゴする可能性が高くなるため、",
                       u"自然モードでは目標球数が早くなります。");
    rows.add(description_, 0, 3);
    rows.next();
    rows.space(4);

    rows.space(10);
    auto* card_label = new QLabel(QStringLiteral("対象カード（中央FREE）"));
    rows.add(card_label, 0, 3);
    rows.next();
    rows.space(5);

    rows.add(make_card_grid(current.card, ent), Qt::AlignLeft);
    rows.next();

    add_notes(rows);

    rows.space(8);
    auto* save_button = make_button(QStringLiteral("保存"), QStringLiteral("save"));
    auto* cancel_button = make_button(QStringLiteral("キャンセル"), QStringLiteral("cancel"));
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    buttons->setContentsMargins(4, 0, 4, 0);
    buttons->addWidget(save_button);
    buttons->addWidget(cancel_button);
    rows.add(buttons, Qt::AlignHCenter);

    // The description is left out because it depends on the mode too, not on the check box alone.
    setting_labels_ = {mode_label, people_label, people_unit, card_label};
    // Connected after the initial values are set, so filling the form does not call
    // update_states() while some fields are still null.
    connect(ena, &QCheckBox::toggled, this, &SettingsWindow::update_states);
    connect(mode, &QComboBox::currentTextChanged, this, &SettingsWindow::update_states);
    connect(save_button, &QPushButton::clicked, this, &SettingsWindow::save);
    connect(cancel_button, &QPushButton::clicked, this, &QWidget::close);
}

// Two conditions are at work: the check box governs the selector, the card and the labels, while
// the participants field and the description also need MODE_NATURAL. With MODE_KING chosen and the
// box ticked, the card can be edited but the participants field is grey.
void SettingsWindow::update_states() {
    const bool enabled = ena->isChecked();
    const bool natural = enabled && mode->currentText() == mode_text(MODE_NATURAL);
    mode->setEnabled(enabled);
    for (QLineEdit* field : ent) {
        field->setEnabled(enabled);
    }
    people->setEnabled(natural);
    for (QLabel* label : setting_labels_) {
        label->setEnabled(enabled);
    }
    description_->setEnabled(natural);
}

// Reads everything into locals first and calls the handler only after the last check, so a refusal
// at any field leaves the settings as they were.
void SettingsWindow::save() {
    // A greyed field still returns its text, so a bad number here stops Save in the other modes
    // and with the special draw off as well.
    const std::optional<int> participants =
        read_whole_number(people->text(), MIN_PARTICIPANTS, MAX_PARTICIPANTS);
    if (!participants) {
        refuse(RANGE_MESSAGE);
        return;
    }
    std::array<Cell, 24> cells{};
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const std::optional<int> number = read_whole_number(ent[i]->text(), MIN_NUMBER, MAX_NUMBER);
        if (!number) {
            refuse(RANGE_MESSAGE);
            return;
        }
        // The index is the field's place in reading order, the centre skipped, as make_card_grid()
        // filled `ent`.
        cells[i] = *number;
    }
    const Card card = card_from_cells(cells);
    if (!valid(card)) {  // every number is in range, so only a repeated one is left
        refuse(DUPLICATE_MESSAGE);
        return;
    }
    // The handler runs before close(), which starts the deletion of this window and its fields.
    on_save_({ena->isChecked(), mode->currentText().toStdString(), *participants, card});
    close();
}

// Leaves the window open with the typed text in place, so the input can be corrected and saved
// again.
void SettingsWindow::refuse(const QString& message) {
    on_refused_();
    boxes_.error(this, ERROR_TITLE, message);
}

}  // namespace zantie
