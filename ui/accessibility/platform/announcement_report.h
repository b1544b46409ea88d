#pragma once

#include <QWidget>

namespace zantie {

// Tells a screen reader to speak `announcer`'s accessible name once: the announcer has just been
// shown under that name.
void report_announcement(QWidget& announcer);

}  // namespace zantie
