#include "ui/window/message_boxes.h"

#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

#include "ui/window/window_placement.h"

namespace zantie {

namespace {

const QString YES_TEXT = QStringLiteral("はい");
const QString NO_TEXT = QStringLiteral("いいえ");
const QString OK_TEXT = QStringLiteral("OK");
// Said with the default answer by a screen reader, which otherwise names only the focused one.
const QString DEFAULT_DESCRIPTION = QStringLiteral("既定の応答");

enum class BoxKind { information, error, question };

QMessageBox::Icon icon_of(BoxKind kind) {
    switch (kind) {
        case BoxKind::information:
            return QMessageBox::Information;
        case BoxKind::error:
            return QMessageBox::Critical;
        case BoxKind::question:
            break;
    }
    return QMessageBox::Question;
}

// A box as the caller shows it, not yet shown, a child of its owner. Explicit captions: the
// standard buttons would say Yes, No and Cancel in English.
QMessageBox* make_message_box(BoxKind kind, QWidget* owner, const QString& title,
                              const QString& text) {
    auto* box = new QMessageBox(icon_of(kind), title, text, QMessageBox::NoButton, owner);
    if (kind == BoxKind::question) {
        box->addButton(YES_TEXT, QMessageBox::YesRole);
        QPushButton* no = box->addButton(NO_TEXT, QMessageBox::NoRole);
        box->setDefaultButton(no);
        box->setEscapeButton(no);
    } else {
        QPushButton* ok = box->addButton(OK_TEXT, QMessageBox::AcceptRole);
        box->setDefaultButton(ok);
        box->setEscapeButton(ok);
    }
    box->defaultButton()->setAccessibleDescription(DEFAULT_DESCRIPTION);
    // Qt's own placement guesses the frame, and misses a title bar's height under mutter.
    if (owner != nullptr) {
        box->adjustSize();
        centre_over(*box, *owner->window());
    }
    return box;
}

bool answered_yes(const QMessageBox& box) {
    QAbstractButton* clicked = box.clickedButton();
    return clicked != nullptr && box.buttonRole(clicked) == QMessageBox::YesRole;
}

// Runs a box's modal loop, then deletes it; true when it was answered with はい. The box is
// watched, not owned: were its owner destroyed during the loop, so would the box.
bool run_box(QMessageBox* made) {
    const QPointer<QMessageBox> box = made;
    box->exec();
    if (box.isNull()) {
        return false;
    }
    const bool yes = answered_yes(*box);
    delete box.data();
    return yes;
}

}  // namespace

void ModalMessageBoxes::information(QWidget* owner, const QString& title, const QString& text) {
    run_box(make_message_box(BoxKind::information, owner, title, text));
}

void ModalMessageBoxes::error(QWidget* owner, const QString& title, const QString& text) {
    run_box(make_message_box(BoxKind::error, owner, title, text));
}

bool ModalMessageBoxes::ask_yes_no(QWidget* owner, const QString& title, const QString& text) {
    return run_box(make_message_box(BoxKind::question, owner, title, text));
}

}  // namespace zantie
