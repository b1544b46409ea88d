#pragma once

#include <QLabel>
#include <QPointer>
#include <QString>
#include <vector>

namespace zantie {

// A text that the labels bound to it show, updated whenever it is set.
class BoundText {
  public:
    explicit BoundText(QString initial) : value_(std::move(initial)) {}

    void set(const QString& value) {
        value_ = value;
        for (const QPointer<QLabel>& view : views_) {
            if (view) {
                view->setText(value_);
            }
        }
    }

    void bind(QLabel* view) {
        views_.emplace_back(view);
        view->setText(value_);
    }

  private:
    QString value_;
    std::vector<QPointer<QLabel>> views_;
};

}  // namespace zantie
