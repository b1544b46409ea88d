// On Windows, the system's own flag, which most screen readers set while they run, and Narrator's
// own sign: Narrator, the screen reader every Windows has, never sets the flag (Microsoft Learn,
// "Screen reader parameter"), but holds a mutex named NarratorRunning while it runs, which Chromium
// and Electron look for to the same end.
#include <qt_windows.h>

#include <QTimer>

#include "ui/accessibility/platform/screen_reader.h"

namespace zantie {

namespace {

bool narrator_runs() {
    const HANDLE running = OpenMutexW(SYNCHRONIZE, FALSE, L"NarratorRunning");
    if (running == nullptr) {
        return false;
    }
    CloseHandle(running);
    return true;
}

}  // namespace

void ask_whether_screen_reader_runs(QObject& context, std::function<void(bool)> answer) {
    BOOL flagged = FALSE;
    const bool asked = SystemParametersInfoW(SPI_GETSCREENREADER, 0, &flagged, 0) != 0;
    const bool narrator = narrator_runs();
    if (asked || narrator) {
        QTimer::singleShot(0, &context,
                           [answer = std::move(answer), running = flagged || narrator] {
                               answer(running != FALSE);
                           });
    }
}

}  // namespace zantie
