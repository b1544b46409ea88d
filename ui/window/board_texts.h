#pragma once

#include <QString>
#include <vector>

namespace zantie {

// "残り N 球": the remaining-balls counter.
QString remaining_text(int count);

// The numbers drawn before the latest, newest first, at most eight, or "--" when there are none.
QString recent_text(const std::vector<int>& drawn);

// A board cell's text: two digits, 01 to 75.
QString ball_text(int number);

// What a screen reader says when a drawn number settles: "7番".
QString draw_announcement(int number);

}  // namespace zantie
