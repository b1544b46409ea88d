#pragma once

#include <QCheckBox>
#include <QKeyEvent>
#include <QPushButton>

#include "ui/keys/key_hook_application.h"

namespace zantie {

// Qt clicks a focused button and toggles a check box when Space is released. The caller's
// key handling runs on the press and expects the focused widget to have acted already, so
// these act on the press and ignore the release. A key held down acts once.
template <class Button>
class ActOnPress : public Button {
  public:
    using Button::Button;

  protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Space) {
            if (!KeyHookApplication::continues_hold(*event)) {
                this->click();
            }
            event->accept();
            return;
        }
        Button::keyPressEvent(event);
    }

    void keyReleaseEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Space) {
            event->accept();
            return;
        }
        Button::keyReleaseEvent(event);
    }
};

using PressButton = ActOnPress<QPushButton>;
using PressCheckBox = ActOnPress<QCheckBox>;

}  // namespace zantie
