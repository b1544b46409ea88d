#pragma once

#include <QWidget>

namespace zantie {

// Puts a top-level window not yet shown centred over `owner`, frame included, taking the frame
// the owner has. Window managers of X11 keep a program's own placement; a Wayland compositor
// places windows itself and ignores it.
void centre_over(QWidget& window, const QWidget& owner);

}  // namespace zantie
