#pragma once

#include <QAccessible>
#include <QString>
#include <QWidget>

namespace zantie {

// What a screen reader learns of the caller beyond what Qt tells it by itself.

// Top-level windows made of a plain QWidget read as windows: the main window as a frame, a
// window that has an owner as a dialog. Qt would present both as an anonymous filler. Installed
// once per process, before the first window is made; later calls do nothing. Announcers need it.
void install_window_roles();

// A spoken announcement: an invisible notification that a screen reader speaks when it appears,
// once, whatever has the focus. It takes no space and paints nothing.
class Announcer : public QWidget {
    Q_OBJECT

  public:
    explicit Announcer(QWidget& owner);

    void announce(const QString& text);
};

// While it lives, no accessibility event leaves the program: a screen reader is told nothing of
// focus that moves and comes back within one operation, so it announces nothing twice.
class QuietAccessibility {
  public:
    QuietAccessibility();
    ~QuietAccessibility();
    QuietAccessibility(const QuietAccessibility&) = delete;
    QuietAccessibility& operator=(const QuietAccessibility&) = delete;

  private:
    QAccessible::UpdateHandler previous_;
};

}  // namespace zantie
