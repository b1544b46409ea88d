#pragma once

#include <QObject>
#include <functional>

namespace zantie {

// Asks whether a screen reader runs now, without waiting for the answer: `answer` hears it later,
// on the GUI thread, while `context` lives; or never, where the desktop cannot tell.
using ScreenReaderQuestion =
    std::function<void(QObject& context, std::function<void(bool)> answer)>;

// The desktop's own answer.
void ask_whether_screen_reader_runs(QObject& context, std::function<void(bool)> answer);

}  // namespace zantie
