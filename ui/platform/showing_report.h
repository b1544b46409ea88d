#pragma once

#include <QWidget>

namespace zantie {

// Tells a screen reader that `widget`, just shown, is now showing.
void report_showing(QWidget& widget);

}  // namespace zantie
