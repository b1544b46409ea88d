#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <array>

#include "app/bingo_app.h"

namespace zantie::testing {

inline const QString SETTINGS_TITLE = QString::fromUtf8("特殊抽選設定");

// The settings dialogs open on the caller's window, oldest first.
inline QList<QWidget*> open_dialogs(const QWidget& root) {
    QList<QWidget*> dialogs;
    for (QWidget* child : root.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow() && child->isVisible() && child->windowTitle() == SETTINGS_TITLE) {
            dialogs << child;
        }
    }
    return dialogs;
}

// A settings dialog's widgets, found by name.
struct Dialog {
    explicit Dialog(QWidget* dialog_window) : window(dialog_window) {
        enable = window->findChild<QCheckBox*>(QStringLiteral("enable"));
        mode = window->findChild<QComboBox*>(QStringLiteral("mode"));
        people = window->findChild<QLineEdit*>(QStringLiteral("people"));
        save = window->findChild<QPushButton*>(QStringLiteral("save"));
        cancel = window->findChild<QPushButton*>(QStringLiteral("cancel"));
        std::size_t i = 0;
        for (int y = 0; y < 5; ++y) {
            for (int x = 0; x < 5; ++x) {
                if (y != 2 || x != 2) {
                    card[i++] =
                        window->findChild<QLineEdit*>(QStringLiteral("card_%1_%2").arg(y).arg(x));
                }
            }
        }
    }

    // Fills the 24 card fields with first, first + 1, ... in reading order.
    void fill_card(int first = 1) {
        for (std::size_t i = 0; i < card.size(); ++i) {
            card[i]->setText(QString::number(first + static_cast<int>(i)));
        }
    }

    QWidget* window;
    QCheckBox* enable;
    QComboBox* mode;
    QLineEdit* people;
    QPushButton* save;
    QPushButton* cancel;
    std::array<QLineEdit*, 24> card{};
};

// Saves settings through a settings window, as a person would type them: the card holds
// first_card, first_card + 1, ... in reading order.
inline void save_settings(BingoApp& app, const QWidget& root, bool enabled, const QString& mode,
                          int participants = 50, int first_card = 1) {
    app.settings();
    Dialog dialog(open_dialogs(root).back());
    dialog.enable->setChecked(enabled);
    dialog.mode->setCurrentText(mode);
    dialog.people->setText(QString::number(participants));
    dialog.fill_card(first_card);
    dialog.save->click();
}

}  // namespace zantie::testing
