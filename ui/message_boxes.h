#pragma once

#include <QMessageBox>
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

class ModalMessageBoxes final : public MessageBoxes {
  public:
    void information(QWidget* owner, const QString& title, const QString& text) override {
        QMessageBox::information(owner, title, text);
    }
    void error(QWidget* owner, const QString& title, const QString& text) override {
        QMessageBox::critical(owner, title, text);
    }
    bool ask_yes_no(QWidget* owner, const QString& title, const QString& text) override {
        return QMessageBox::question(owner, title, text, QMessageBox::Yes | QMessageBox::No) ==
               QMessageBox::Yes;
    }
};

}  // namespace zantie
