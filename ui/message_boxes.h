#pragma once

#include <QMessageBox>
#include <QString>
#include <QWidget>
#include <memory>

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

enum class BoxKind { information, error, question };

// A box as the caller shows it, not yet shown: Japanese captions only (OK; はい and いいえ). A
// question's default, focused and escape button is いいえ, so Return, Space, Escape or the close
// control never answer yes by accident.
std::unique_ptr<QMessageBox> make_message_box(BoxKind kind, QWidget* owner, const QString& title,
                                              const QString& text);

// True when a question box was answered with はい.
bool answered_yes(const QMessageBox& box);

// The real boxes, each in its own modal loop.
class ModalMessageBoxes final : public MessageBoxes {
  public:
    void information(QWidget* owner, const QString& title, const QString& text) override;
    void error(QWidget* owner, const QString& title, const QString& text) override;
    bool ask_yes_no(QWidget* owner, const QString& title, const QString& text) override;
};

}  // namespace zantie
