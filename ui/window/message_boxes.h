#pragma once

#include <QString>
#include <QWidget>

namespace zantie {

// The message boxes the caller shows, each owned by a window. Tests answer them without a
// modal loop.
class MessageBoxes {
  public:
    virtual ~MessageBoxes() = default;
    virtual void information(QWidget* owner, const QString& title, const QString& text) = 0;
    virtual void error(QWidget* owner, const QString& title, const QString& text) = 0;
    // True when the answer is yes.
    virtual bool ask_yes_no(QWidget* owner, const QString& title, const QString& text) = 0;
};

// The real boxes, each in its own modal loop. They speak Japanese only (OK; はい and いいえ), and
// a question's default, focused and escape button is いいえ, so Return, Space, Escape or the close
// control never answer yes by accident.
class ModalMessageBoxes final : public MessageBoxes {
  public:
    void information(QWidget* owner, const QString& title, const QString& text) override;
    void error(QWidget* owner, const QString& title, const QString& text) override;
    bool ask_yes_no(QWidget* owner, const QString& title, const QString& text) override;
};

}  // namespace zantie
