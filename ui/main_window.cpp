// The main window: its layout, the board's repainting and the full-screen switch.
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPalette>
#include <QStyle>
#include <QVBoxLayout>

#include "ui/ball_cell.h"
#include "ui/bingo_app.h"
#include "ui/press_buttons.h"
#include "ui/widget_metrics.h"

namespace zantie {

namespace {

// The fill and number colour of one ball; paint_cell compares and applies the two as a pair.
struct CellColours {
    QColor background;
    QColor text;
};

const CellColours LATEST_COLOURS{QColor(0x30, 0x30, 0x30), QColor(0xff, 0xff, 0xff)};
const CellColours EARLIER_COLOURS{QColor(0x77, 0x77, 0x77), QColor(0xff, 0xff, 0xff)};
const CellColours UNDRAWN_COLOURS{QColor(0xf0, 0xf0, 0xf0), QColor(0x00, 0x00, 0x00)};

// Leaves a cell alone when it already has these colours, because refresh() passes every cell each
// time. After an ordinary draw only two cells get a new palette: the new latest ball and the one
// that was latest before.
void paint_cell(QLabel& cell, const CellColours& colours) {
    QPalette palette = cell.palette();
    if (palette.color(QPalette::Window) == colours.background &&
        palette.color(QPalette::WindowText) == colours.text) {
        return;
    }
    palette.setColor(QPalette::Window, colours.background);
    palette.setColor(QPalette::WindowText, colours.text);
    cell.setPalette(palette);
}

// A button `width_chars` wide with 8 pixels of padding above and below its text.
QPushButton* make_button(const QString& text, int width_chars) {
    // Has no parent yet; the layout it is added to gives it one, and with it an owner.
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

// Builds the widget tree under `root` from top to bottom: the remaining line, the body with its
// two panels, then the recent box. Run it once, since a widget accepts only one layout. Widgets
// start without a parent and are owned through the layouts they join, so the pointers kept in
// members must not be deleted separately. The closing refresh() needs every ball cell to exist.
void BingoApp::build_ui() {
    auto* outer = new QVBoxLayout(&root);
    outer->setContentsMargins(14, 14, 14, 14);
    outer->setSpacing(0);

    remaining_label = make_label(QString(), 12);
    remaining_label->setObjectName(QStringLiteral("remaining"));
    remaining.bind(remaining_label);
    outer->addWidget(remaining_label, 0, Qt::AlignRight);
    outer->addSpacing(10);

    auto* body = new QGridLayout;
    body->setContentsMargins(0, 0, 0, 0);
    body->setHorizontalSpacing(12);  // the board's gap on its left
    // The columns share the width 3 to 2 as far as their minimum sizes allow: of 1000 pixels,
    // about 600 go to the left panel and 400 to the board.
    body->setColumnStretch(0, 3);
    body->setColumnStretch(1, 2);
    body->setRowStretch(0, 1);
    // The only stretching item of the outer column, so extra window height goes to the body and
    // not to the lines above and below it.
    outer->addLayout(body, 1);

    // Left panel: caption, the big number, the buttons and the hint.
    auto* left = new QWidget;
    auto* left_column = new QVBoxLayout(left);
    left_column->setContentsMargins(8, 4, 8, 4);
    left_column->setSpacing(0);
    left_column->addSpacing(4);
    left_column->addWidget(make_label(QStringLiteral("現在の番号"), 14), 0, Qt::AlignHCenter);
    number_label = make_label(QString(), 132, true);
    number_label->setAlignment(Qt::AlignCenter);
    current.bind(number_label);
    // Stretch 1 gives the big number the panel's spare height, which keeps the buttons and the
    // hint at the bottom.
    left_column->addWidget(number_label, 1);

    draw_btn = make_button(QStringLiteral("抽 選"), 20);
    reset_btn = make_button(QStringLiteral("リセット"), 12);
    fullscreen_btn = make_button(QStringLiteral("全画面 (F11)"), 14);
    draw_btn->setObjectName(QStringLiteral("draw"));
    reset_btn->setObjectName(QStringLiteral("reset"));
    fullscreen_btn->setObjectName(QStringLiteral("fullscreen"));
    // The handlers capture `this`. With `lifetime_` as their context object, Qt drops the
    // connections when it is destroyed, and no later click can call them.
    QObject::connect(draw_btn, &QPushButton::clicked, &lifetime_, [this] { request_draw(); });
    QObject::connect(reset_btn, &QPushButton::clicked, &lifetime_, [this] { reset(); });
    QObject::connect(fullscreen_btn, &QPushButton::clicked, &lifetime_,
                     [this] { toggle_fullscreen(); });
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(6, 0, 6, 0);
    buttons->setSpacing(12);
    // This stretch and its twin after the last button keep the group centred.
    buttons->addStretch();
    buttons->addWidget(draw_btn);
    buttons->addWidget(reset_btn);
    buttons->addWidget(fullscreen_btn);
    buttons->addStretch();
    left_column->addSpacing(12);
    left_column->addLayout(buttons);
    left_column->addSpacing(12);
    left_column->addWidget(new QLabel(QStringLiteral("Space / Enter\uFF1A抽選\u3000\u3000F11\uFF1A"
                                                     "全画面\u3000\u3000Esc\uFF1A全画面解除")),
                           0, Qt::AlignHCenter);
    left_column->addSpacing(4);
    body->addWidget(left, 0, 0);

    // Right panel: the board, five balls a row.
    auto* board_box = new QGroupBox(QStringLiteral("抽選状況 1\u201375"));
    auto* board = new QGridLayout(board_box);
    board->setContentsMargins(12, 12, 12, 12);  // padding 10, plus each cell's 2
    board->setSpacing(4);
    // Cells are stored under their own number, so this loop leaves slot 0 unset. Positions count
    // from zero and fill row by row: ball 17 lands in row 16 / 5 = 3, column 16 % 5 = 1.
    for (int number = 1; number <= MAX_NUMBER; ++number) {
        auto* cell = new BallCell(ball_text(number));
        ball_labels[static_cast<std::size_t>(number)] = cell;
        board->addWidget(cell, (number - 1) / 5, (number - 1) % 5);
    }
    // Equal stretch keeps the rows growing together. The division counts full rows only: a
    // MAX_NUMBER that is not a multiple of 5 would leave its last, partial row without stretch.
    // The range in the box's caption is fixed text and has to be changed by hand.
    for (int row = 0; row < MAX_NUMBER / 5; ++row) {
        board->setRowStretch(row, 1);
    }
    for (int column = 0; column < 5; ++column) {
        board->setColumnStretch(column, 1);
    }
    body->addWidget(board_box, 0, 1);

    // Recent box: the numbers drawn before the latest.
    outer->addSpacing(10);
    auto* recent_box = new QGroupBox(QStringLiteral("直近の番号"));
    auto* recent_column = new QVBoxLayout(recent_box);
    recent_column->setContentsMargins(8, 12, 8, 12);  // padding 8, plus 4 around the label
    recent_label = make_label(QString(), 16, true);
    recent_label->setAlignment(Qt::AlignCenter);
    recent.bind(recent_label);
    recent_column->addWidget(recent_label);
    outer->addWidget(recent_box);

    refresh();
}

// Recomputes the board and the recent line from `state.drawn`, which is in draw order, so calling
// it again without a change is harmless. It does not set the big number or the remaining count.
void BingoApp::refresh() {
    // One slot more than there are balls, so a number is its own index. Entries of `state.drawn`
    // must lie within 1 to MAX_NUMBER, as they are used as indexes directly.
    std::array<bool, MAX_NUMBER + 1> is_drawn{};
    for (int number : state.drawn) {
        is_drawn[static_cast<std::size_t>(number)] = true;
    }
    // Before the first draw this is 0, which matches no ball because the loop below starts at 1.
    const int latest = state.drawn.empty() ? 0 : state.drawn.back();
    for (int number = 1; number <= MAX_NUMBER; ++number) {
        // The latest ball is also marked as drawn, so it has to be tested first. With 12, 40 and 7
        // drawn in that order, 7 gets the latest colours, 12 and 40 the earlier ones, and the rest
        // stay undrawn.
        const CellColours& colours = number == latest                             ? LATEST_COLOURS
                                     : is_drawn[static_cast<std::size_t>(number)] ? EARLIER_COLOURS
                                                                                  : UNDRAWN_COLOURS;
        paint_cell(*ball_labels[static_cast<std::size_t>(number)], colours);
    }
    recent.set(recent_text(state.drawn));
}

namespace {
// Changes the full-screen flag alone and carries the others over, so a maximized window is still
// maximized after leaving full screen.
void show_fullscreen(QWidget& window, bool fullscreen) {
    const Qt::WindowStates others = window.windowState() & ~Qt::WindowFullScreen;
    window.setWindowState(fullscreen ? others | Qt::WindowFullScreen : others);
}
}  // namespace

// The direction comes from `state.fullscreen`, not from the window's own state, so code that
// switches full screen has to keep that flag in step.
void BingoApp::toggle_fullscreen() {
    state.fullscreen = !state.fullscreen;
    show_fullscreen(root, state.fullscreen);
}

void BingoApp::exit_fullscreen() {
    // Outside full screen this leaves the window untouched, so it can be called at any time.
    if (state.fullscreen) {
        state.fullscreen = false;
        show_fullscreen(root, false);
    }
}

}  // namespace zantie
