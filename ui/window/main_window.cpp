// The main window: its layout, the board's repainting and the full-screen switch.
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QPalette>
#include <QShortcut>
#include <QSignalBlocker>
#include <QStyle>
#include <QVBoxLayout>

#include "ui/accessibility/accessibility.h"
#include "ui/window/ball_cell.h"
#include "ui/window/board_texts.h"
#include "ui/window/fusion_group_box_style.h"
#include "ui/window/main_window.h"
#include "ui/window/press_buttons.h"
#include "ui/window/screen_fit.h"
#include "ui/window/text_band_item.h"
#include "ui/window/widget_metrics.h"

namespace zantie {

namespace {

// How a board cell shows its ball: colours for the eye, a word for a screen reader.
struct CellLook {
    QColor background;
    QColor text;
    const char16_t* description;
};

const CellLook LATEST_LOOK{QColor(0x30, 0x30, 0x30), QColor(0xff, 0xff, 0xff), u"最新の番号"};
const CellLook EARLIER_LOOK{QColor(0x77, 0x77, 0x77), QColor(0xff, 0xff, 0xff), u"抽選済み"};
const CellLook UNDRAWN_LOOK{QColor(0xf0, 0xf0, 0xf0), QColor(0x00, 0x00, 0x00), u"未抽選"};

void paint_cell(QLabel& cell, const CellLook& look) {
    QPalette palette = cell.palette();
    if (palette.color(QPalette::Window) == look.background &&
        palette.color(QPalette::WindowText) == look.text) {
        return;
    }
    palette.setColor(QPalette::Window, look.background);
    palette.setColor(QPalette::WindowText, look.text);
    cell.setPalette(palette);
    cell.setAccessibleDescription(QString::fromUtf16(look.description));
}

// A button `width_chars` wide with 8 pixels of padding above and below its text.
QPushButton* make_button(const QString& text, int width_chars) {
    auto* button = new PressButton(text);
    const int frame = button->style()->pixelMetric(QStyle::PM_ButtonMargin);
    button->setMinimumSize(chars_wide(*button, width_chars) + 2 * frame,
                           QFontMetrics(button->font()).height() + 2 * 8 + frame);
    return button;
}

QLabel* make_label(const QString& text, int point_size, bool bold = false) {
    auto* label = new QLabel(text);
    set_font(*label, point_size, bold);
    return label;
}

}  // namespace

MainWindow::MainWindow(QWidget& root) : root_(root), remaining_(remaining_text(MAX_NUMBER)) {
    install_window_roles();  // before anything asks for the window's accessible interface
    root_.setWindowTitle(QStringLiteral("Zantie Bingo Ver.1.00"));
    new ScreenFit(root_, QSize(980, 720), QSize(820, 620));  // a child of the window
    build_ui();
    build_context_menu();
    announcer_ = new Announcer(root_);
    refresh({});
}

void MainWindow::build_ui() {
    box_style_ = fusion_group_box_style(root_);
    auto* outer = new QVBoxLayout(&root_);
    outer->setContentsMargins(14, 14, 14, 14);
    outer->setSpacing(0);

    QLabel* remaining_label = make_label(QString(), 12);
    remaining_label->setObjectName(QStringLiteral("remaining"));
    remaining_.bind(remaining_label);
    outer->addWidget(remaining_label, 0, Qt::AlignRight);
    outer->addSpacing(10);

    auto* body = new QGridLayout;
    body->setContentsMargins(0, 0, 0, 0);
    body->setHorizontalSpacing(12);  // the board's gap on its left
    body->setColumnStretch(0, 3);
    body->setColumnStretch(1, 2);
    body->setRowStretch(0, 1);
    outer->addLayout(body, 1);

    body->addWidget(build_left_panel(), 0, 0);
    body->addWidget(build_board(), 0, 1);
    outer->addSpacing(10);
    outer->addWidget(build_recent_box());
}

// Caption, the big number, the buttons and the hint.
QWidget* MainWindow::build_left_panel() {
    auto* left = new QWidget;
    auto* left_column = new QVBoxLayout(left);
    left_column->setContentsMargins(8, 4, 8, 4);
    left_column->setSpacing(0);
    left_column->addSpacing(4);
    const QString caption = QStringLiteral("現在の番号");
    left_column->addWidget(make_label(caption, 14), 0, Qt::AlignHCenter);
    QLabel* number_label = make_label(QString(), 132, true);
    number_label->setParent(left);  // an item of its own adopts no widget, as addWidget would
    number_label->setObjectName(QStringLiteral("number"));
    number_label->setAccessibleDescription(caption);
    number_label->setAlignment(Qt::AlignCenter);
    current_.bind(number_label);
    left_column->addItem(new TextBandItem(*number_label, 2));  // "--", or up to 75
    left_column->setStretchFactor(number_label, 1);

    draw_btn_ = make_button(QStringLiteral("抽 選"), 20);
    reset_btn_ = make_button(QStringLiteral("リセット"), 12);
    fullscreen_btn_ = make_button(QStringLiteral("全画面 (F11)"), 14);
    draw_btn_->setObjectName(QStringLiteral("draw"));
    reset_btn_->setObjectName(QStringLiteral("reset"));
    fullscreen_btn_->setObjectName(QStringLiteral("fullscreen"));
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(6, 0, 6, 0);
    buttons->setSpacing(12);
    buttons->addStretch();
    buttons->addWidget(draw_btn_);
    buttons->addWidget(reset_btn_);
    buttons->addWidget(fullscreen_btn_);
    buttons->addStretch();
    left_column->addSpacing(12);
    left_column->addLayout(buttons);
    left_column->addSpacing(12);
    left_column->addWidget(new QLabel(QStringLiteral("Space / Enter\uFF1A抽選\u3000\u3000F11\uFF1A"
                                                     "全画面\u3000\u3000Esc\uFF1A全画面解除")),
                           0, Qt::AlignHCenter);
    left_column->addSpacing(4);
    return left;
}

// The board, five balls a row.
QGroupBox* MainWindow::build_board() {
    auto* board_box = new QGroupBox(QStringLiteral("抽選状況 1\u201375"));
    use_box_style(*board_box);
    auto* board = new QGridLayout(board_box);
    board->setContentsMargins(12, 12, 12, 12);  // padding 10, plus each cell's 2
    board->setSpacing(4);
    for (int number = 1; number <= MAX_NUMBER; ++number) {
        auto* cell = new BallCell(ball_text(number));
        cell->setObjectName(QStringLiteral("ball_%1").arg(number));
        ball_labels_[static_cast<std::size_t>(number)] = cell;
        board->addWidget(cell, (number - 1) / 5, (number - 1) % 5);
    }
    for (int row = 0; row < MAX_NUMBER / 5; ++row) {
        board->setRowStretch(row, 1);
    }
    for (int column = 0; column < 5; ++column) {
        board->setColumnStretch(column, 1);
    }
    return board_box;
}

void MainWindow::use_box_style(QGroupBox& box) const {
    if (box_style_ != nullptr) {
        box.setStyle(box_style_);
    }
}

// The numbers drawn before the latest.
QGroupBox* MainWindow::build_recent_box() {
    auto* recent_box = new QGroupBox(QStringLiteral("直近の番号"));
    use_box_style(*recent_box);
    auto* recent_column = new QVBoxLayout(recent_box);
    recent_column->setContentsMargins(8, 12, 8, 12);  // padding 8, plus 4 around the label
    QLabel* recent_label = make_label(QString(), 16, true);
    recent_label->setObjectName(QStringLiteral("recent"));
    recent_label->setAccessibleDescription(recent_box->title());
    recent_label->setAlignment(Qt::AlignCenter);
    recent_.bind(recent_label);
    recent_column->addWidget(recent_label);
    return recent_box;
}

void MainWindow::refresh(const std::vector<int>& drawn) {
    std::array<bool, MAX_NUMBER + 1> is_drawn{};
    for (int number : drawn) {
        is_drawn[static_cast<std::size_t>(number)] = true;
    }
    const int latest = drawn.empty() ? 0 : drawn.back();
    for (int number = 1; number <= MAX_NUMBER; ++number) {
        const CellLook& look = number == latest                             ? LATEST_LOOK
                               : is_drawn[static_cast<std::size_t>(number)] ? EARLIER_LOOK
                                                                            : UNDRAWN_LOOK;
        paint_cell(*ball_labels_[static_cast<std::size_t>(number)], look);
    }
    recent_.set(recent_text(drawn));
}

// Orca would fetch and discard each frame's number.
void MainWindow::show_roulette_frame(const QString& text) {
    const QuietAccessibility quiet;
    current_.set(text);
}

void MainWindow::show_remaining(int count) {
    remaining_.set(remaining_text(count));
}

// Orca fetches every object that a change is reported on, and drops what does not have the
// focus: told of the counter, the strip and two board cells, it costs a draw twice the CPU.
void MainWindow::show_draw(int number, int remaining, const std::vector<int>& drawn) {
    {
        const QuietAccessibility quiet;
        show_remaining(remaining);
        refresh(drawn);
    }
    show_current(QString::number(number));
    announcer_->announce(draw_announcement(number));
}

void MainWindow::set_drawing(bool drawing) {
    // A screen reader would announce the focus leaving the draw button and coming back: the
    // window's title and the button again, for every draw. It hears of neither.
    const QuietAccessibility quiet;
    if (drawing) {
        // Disabling its window's focus widget would hand the focus on to the reset button,
        // active window or not, and the next Space would reset the game. The window itself
        // holds the focus meanwhile (it takes no clicks and no Tab stops, so only the person can
        // move it on). A window never focused yet is parked the same way: activated mid-draw,
        // Qt would focus its first enabled button, the reset button.
        QWidget* focus = root_.focusWidget();
        focus_parked_ = focus == draw_btn_ || focus == nullptr;
        if (focus_parked_) {
            root_.setFocus(Qt::OtherFocusReason);
        }
        draw_btn_->setEnabled(false);
        return;
    }
    draw_btn_->setEnabled(true);
    if (focus_parked_ && root_.focusWidget() == &root_) {
        draw_btn_->setFocus(Qt::OtherFocusReason);
    }
    focus_parked_ = false;
}

// A right click anywhere in the window or the Menu key (through the window system) opens it, and
// so does Shift+F10, which only Windows turns into a context menu itself. It pops up without a
// modal loop of its own, and its keys are its own.
void MainWindow::build_context_menu() {
    context_menu_ = new QMenu(&root_);
    context_menu_->setObjectName(QStringLiteral("context_menu"));
    sound_action_ = context_menu_->addAction(QStringLiteral("効果音"));
    sound_action_->setCheckable(true);
    sound_action_->setChecked(true);
    voice_action_ = context_menu_->addAction(QStringLiteral("読み上げ"));
    voice_action_->setCheckable(true);
    voice_action_->setChecked(true);
    root_.setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(
        &root_, &QWidget::customContextMenuRequested, context_menu_,
        [this](const QPoint& position) { open_context_menu(root_.mapToGlobal(position)); });
    auto* shift_f10 = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10), &root_);
    QObject::connect(shift_f10, &QShortcut::activated, context_menu_, [this] {
        const QWidget* focus = root_.focusWidget() != nullptr ? root_.focusWidget() : &root_;
        open_context_menu(focus->mapToGlobal(focus->rect().center()));
    });
}

void MainWindow::open_context_menu(const QPoint& global_position) {
    context_menu_->popup(global_position);
    context_menu_->setActiveAction(sound_action_);
}

void MainWindow::show_voice_missing(bool missing, bool voice_on) {
    const QSignalBlocker quiet(voice_action_);
    voice_action_->setChecked(!missing && voice_on);
    voice_action_->setEnabled(!missing);
    voice_action_->setText(missing ? QStringLiteral("読み上げ（日本語の音声がありません）")
                                   : QStringLiteral("読み上げ"));
}

void MainWindow::toggle_fullscreen() {
    fullscreen_ = !fullscreen_;
    apply_fullscreen();
}

void MainWindow::exit_fullscreen() {
    if (fullscreen_) {
        fullscreen_ = false;
        apply_fullscreen();
    }
}

void MainWindow::apply_fullscreen() {
    const Qt::WindowStates others = root_.windowState() & ~Qt::WindowFullScreen;
    root_.setWindowState(fullscreen_ ? others | Qt::WindowFullScreen : others);
    fullscreen_listener_(fullscreen_);
}

}  // namespace zantie
