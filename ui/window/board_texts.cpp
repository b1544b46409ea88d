/*
 * Builds the window's Japanese and numeric display strings, each from its arguments alone.
 */
#include "ui/window/board_texts.h"

#include <QStringList>

namespace zantie {

namespace {
constexpr qsizetype RECENT_COUNT = 8;
}

QString remaining_text(int count) {
    return QStringLiteral("残り %1 球").arg(count);
}

QString recent_text(const std::vector<int>& drawn) {
    QStringList shown;
    // On an empty history, rbegin() + 1 below would step past rend().
    if (drawn.size() > 1) {
        const auto earlier_end = drawn.rend();
        // Skips the latest, so 5, 12, 40 in draw order shows 12, then 5.
        for (auto it = drawn.rbegin() + 1; it != earlier_end && shown.size() < RECENT_COUNT; ++it) {
            shown.append(QString::number(*it));
        }
    }
    return shown.isEmpty() ? QStringLiteral("--") : shown.join(QStringLiteral("   "));
}

QString ball_text(int number) {
    return QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0'));
}

QString draw_announcement(int number) {
    return QStringLiteral("%1番").arg(number);
}

}  // namespace zantie
