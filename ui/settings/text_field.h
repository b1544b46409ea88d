#pragma once

#include <QLineEdit>

namespace zantie {

// A single-line text field whose context menu speaks Japanese, like the rest of the caller. The
// menu is a child of the field, so keys pressed in it count as typed in the field.
class TextField : public QLineEdit {
  public:
    using QLineEdit::QLineEdit;

  protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
};

}  // namespace zantie
