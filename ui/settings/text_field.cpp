/*
 * Replaces the line edit's standard context menu with one built afresh at each request. Entries
 * call the field's own editing functions, and each is enabled from the state of the field and the
 * clipboard at the moment the menu opens.
 */
#include "ui/settings/text_field.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>

namespace zantie {

void TextField::contextMenuEvent(QContextMenuEvent* event) {
    auto* menu = new QMenu(this);
    // popup() returns at once, so the menu has to delete itself when it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const bool editable = !isReadOnly();
    const bool selected = hasSelectedText();
    menu->addAction(QStringLiteral("元に戻す"), this, &QLineEdit::undo)
        ->setEnabled(editable && isUndoAvailable());
    menu->addAction(QStringLiteral("やり直し"), this, &QLineEdit::redo)
        ->setEnabled(editable && isRedoAvailable());
    menu->addSeparator();
    menu->addAction(QStringLiteral("切り取り"), this, &QLineEdit::cut)
        ->setEnabled(editable && selected);
    menu->addAction(QStringLiteral("コピー"), this, &QLineEdit::copy)->setEnabled(selected);
    const QClipboard* clipboard = QGuiApplication::clipboard();
    menu->addAction(QStringLiteral("貼り付け"), this, &QLineEdit::paste)
        ->setEnabled(editable && clipboard != nullptr && !clipboard->text().isEmpty());
    // With text selected, del() removes the selection rather than the next character, and the
    // entry is enabled only then.
    menu->addAction(QStringLiteral("削除"), this, [this] { del(); })
        ->setEnabled(editable && selected);
    menu->addSeparator();
    // Greyed when the field is empty or wholly selected already.
    menu->addAction(QStringLiteral("すべて選択"), this, &QLineEdit::selectAll)
        ->setEnabled(!text().isEmpty() && selectedText() != text());
    // Shown without a nested event loop: the field and its window stay live behind it.
    menu->popup(event->globalPos());
    event->accept();
}

}  // namespace zantie
