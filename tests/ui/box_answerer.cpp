/*
 * Watches the whole application for message boxes being shown, then checks and answers each one.
 * eventFilter() only queues the work; answer() runs later from the event loop and compares the
 * buttons, default, escape and focus with what the box's icon calls for. It then runs
 * before_answer_, asks choose_ for an answer and delivers it. Faults are collected as text instead
 * of stopping the run, so the box still gets its answer.
 */
#include "tests/ui/box_answerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "tests/ui/key_strokes.h"

namespace zantie::testing {

namespace {

QString text_of(const QWidget* widget) {
    const auto* button = qobject_cast<const QAbstractButton*>(widget);
    return button != nullptr ? button->text() : QStringLiteral("(none)");
}

QAbstractButton* button_with_text(const QMessageBox& box, const QString& text) {
    for (QAbstractButton* button : box.buttons()) {
        if (button->text() == text) {
            return button;
        }
    }
    return nullptr;
}

}  // namespace

BoxAnswerer::BoxAnswerer(Chooser choose, std::function<void()> before_answer)
    : choose_(std::move(choose)), before_answer_(std::move(before_answer)) {
    qApp->installEventFilter(this);
}

BoxAnswerer::~BoxAnswerer() {
    qApp->removeEventFilter(this);
}

bool BoxAnswerer::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show) {
        if (auto* box = qobject_cast<QMessageBox*>(watched)) {
            // Answered from the box's own modal loop, once it runs.
            QTimer::singleShot(0, box, [this, box] { answer(box); });
        }
    }
    // The Show event goes on to the box, which appears as usual.
    return false;
}

void BoxAnswerer::answer(QMessageBox* box) {
    titles << box->windowTitle();
    const bool question = box->icon() == QMessageBox::Question;
    QStringList captions;
    for (const QAbstractButton* button : box->buttons()) {
        captions << button->text();
    }
    // Sorting frees the check from the platform's button order: いいえ comes before はい by code point.
    captions.sort();
    const QStringList expected = question
                                     ? QStringList{QStringLiteral("いいえ"), QStringLiteral("はい")}
                                     : QStringList{QStringLiteral("OK")};
    const QString harmless = question ? QStringLiteral("いいえ") : QStringLiteral("OK");
    // The default button must carry some accessible description; its wording is not checked.
    const bool default_told =
        box->defaultButton() != nullptr && !box->defaultButton()->accessibleDescription().isEmpty();
    if (captions != expected || text_of(box->defaultButton()) != harmless || !default_told ||
        text_of(box->escapeButton()) != harmless || text_of(box->focusWidget()) != harmless) {
        faults << QStringLiteral("box %1: buttons %2, default %3 (told: %6), escape %4, focus %5")
                      .arg(box->windowTitle(), captions.join(QLatin1Char('/')),
                           text_of(box->defaultButton()), text_of(box->escapeButton()),
                           text_of(box->focusWidget()))
                      .arg(default_told);
    }

    // Runs after the checks, so that keys pressed in here cannot move the focus they look at.
    before_answer_();
    const CallerModel::Answer answer = choose_(question);
    given.push_back(answer);
    QWindow* window = box->windowHandle();
    const auto click = [box, window](const QString& text) {
        // The event goes to the box's window and not to the button, so the button's centre is
        // mapped to box coordinates.
        QAbstractButton* button = button_with_text(*box, text);
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier,
                          button->mapTo(box, button->rect().center()));
    };
    // An answer may destroy the box; this pointer then turns null, where the plain one would
    // dangle.
    const QPointer<QMessageBox> alive = box;
    switch (answer) {
        case CallerModel::Answer::yes_button:
            click(QStringLiteral("はい"));
            break;
        case CallerModel::Answer::no_button:
            click(QStringLiteral("いいえ"));
            break;
        case CallerModel::Answer::ok_button:
            click(QStringLiteral("OK"));
            break;
        case CallerModel::Answer::return_key:
            press_key(window, QStringLiteral("Return"));
            break;
        case CallerModel::Answer::space_key:
            press_key(window, QStringLiteral("space"));
            break;
        case CallerModel::Answer::escape_key:
            press_key(window, QStringLiteral("Escape"));
            break;
        case CallerModel::Answer::close:
            box->close();
            break;
    }
    // Rejecting a box that ignored its answer lets its modal loop end, so the test can go on and
    // report the fault.
    if (alive && alive->isVisible()) {
        faults << QStringLiteral("box %1 stayed open after an answer").arg(alive->windowTitle());
        alive->reject();
    }
}

}  // namespace zantie::testing
