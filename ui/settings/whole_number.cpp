/*
 * Turns typed text into an integer within given bounds: it trims both ends, takes a sign and then
 * walks the digits once. Malformed text and a number out of range give the same empty result.
 */
#include "ui/settings/whole_number.h"

#include <QChar>
#include <QList>
#include <algorithm>

namespace zantie {

namespace {

// Takes in full-width digits but not characters such as a superscript two, which belong to another
// category.
bool is_decimal_digit(uint point) {
    return QChar::category(point) == QChar::Number_DecimalDigit;
}

}  // namespace

std::optional<int> read_whole_number(QStringView text, int min, int max) {
    const QList<uint> points = text.toUcs4();  // by code point: digits exist beyond the BMP
    qsizetype begin = 0;
    qsizetype end = points.size();
    while (begin < end && QChar::isSpace(points[begin])) {
        ++begin;
    }
    while (end > begin && QChar::isSpace(points[end - 1])) {
        --end;
    }

    bool negative = false;
    if (begin < end && (points[begin] == '+' || points[begin] == '-')) {
        negative = points[begin] == '-';
        ++begin;
    }
    if (begin == end) {
        return std::nullopt;
    }

    // Magnitudes past this are out of range whatever follows, so accumulation stops there.
    constexpr long long SATURATED = 1LL << 40;
    long long magnitude = 0;
    bool after_digit = false;
    for (qsizetype i = begin; i < end; ++i) {
        const uint point = points[i];
        if (is_decimal_digit(point)) {
            // The cap is above any int, so a capped number fails the range check below, and ten
            // times the cap still fits in a long long.
            magnitude = std::min(SATURATED, magnitude * 10 + QChar::digitValue(point));
            after_digit = true;
        } else if (point == '_' && after_digit && i + 1 < end && is_decimal_digit(points[i + 1])) {
            // Cleared so that a digit must come next: 1_000 reads as 1000, while _1, 1_ and 1__0
            // are refused.
            after_digit = false;
        } else {
            return std::nullopt;
        }
    }
    const long long value = negative ? -magnitude : magnitude;
    if (value < min || value > max) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

}  // namespace zantie
