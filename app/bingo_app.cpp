#include "ui/bingo_app.h"

namespace zantie {

BingoApp::BingoApp(QWidget& root_window, RandomSource& random, Scheduler& scheduler,
                   MessageBoxes& boxes)
    : state(random), root(root_window), scheduler_(scheduler), boxes_(boxes) {
    root.setWindowTitle(QStringLiteral("Zantie Bingo Ver.1.00"));
    root.resize(980, 720);
    root.setMinimumSize(820, 620);
    // The state and the bound texts took their defaults above; the layout reads them.
    build_ui();
    install_key_bindings();
}

}  // namespace zantie
