// On Windows, the system's own flag, which every screen reader sets while it runs.
#include <qt_windows.h>

#include <QTimer>

#include "ui/accessibility/platform/screen_reader.h"

namespace zantie {

void ask_whether_screen_reader_runs(QObject& context, std::function<void(bool)> answer) {
    BOOL running = FALSE;
    if (SystemParametersInfoW(SPI_GETSCREENREADER, 0, &running, 0) != 0) {
        QTimer::singleShot(0, &context,
                           [answer = std::move(answer), running] { answer(running != FALSE); });
    }
}

}  // namespace zantie
