#pragma once

#include <QMessageBox>
#include <QObject>
#include <QStringList>
#include <functional>

#include "tests/ui/caller_model.h"

namespace zantie::testing {

// Answers every message box the caller opens, from inside its modal loop, with real clicks and
// keys; and checks that each box speaks Japanese and defaults to the harmless answer.
class BoxAnswerer : public QObject {
  public:
    using Chooser = std::function<CallerModel::Answer(bool question)>;
    // Before answering, `before_answer` may press keys elsewhere (a window the box blocks).
    BoxAnswerer(Chooser choose, std::function<void()> before_answer);
    ~BoxAnswerer() override;

    QStringList titles;                      // every box shown, oldest first
    std::vector<CallerModel::Answer> given;  // the answers, in the same order
    QStringList faults;                      // what was wrong with a box

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void answer(QMessageBox* box);

    Chooser choose_;
    std::function<void()> before_answer_;
};

}  // namespace zantie::testing
