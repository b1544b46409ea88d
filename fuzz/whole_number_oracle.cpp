#include "fuzz/whole_number_oracle.h"

#include <QRegularExpression>
#include <QString>
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace zantie::fuzz {

namespace {

// Unicode's White_Space property, written out rather than asked of QChar.
const QString WHITE_SPACE = QStringLiteral(
    "[\\x{9}-\\x{D}\\x{20}\\x{85}\\x{A0}\\x{1680}\\x{2000}-\\x{200A}\\x{2028}\\x{2029}"
    "\\x{202F}\\x{205F}\\x{3000}]");

// Possessive quantifiers: white space, signs, digits and the underscore are disjoint sets, so
// nothing is lost by never backtracking, and long inputs stay linear.
const QRegularExpression& number_pattern() {
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(
        QStringLiteral("%1*+([+-]?+)(\\p{Nd}++(?:_\\p{Nd}++)*+)%1*+").arg(WHITE_SPACE)));
    return pattern;
}

// The code points of well-formed UTF-16; nothing when a surrogate stands alone.
std::optional<std::u32string> code_points(QStringView text) {
    std::u32string points;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i].unicode();
        if (unit < 0xD800 || unit > 0xDFFF) {
            points.push_back(unit);
            continue;
        }
        const bool high = unit < 0xDC00;
        if (!high || i + 1 == text.size()) {
            return std::nullopt;
        }
        const char16_t low = text[++i].unicode();
        if (low < 0xDC00 || low > 0xDFFF) {
            return std::nullopt;
        }
        points.push_back(static_cast<char32_t>(0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00)));
    }
    return points;
}

struct DigitRun {
    char32_t first;
    char32_t last;
};

// Every maximal run of consecutive Nd code points, found by the same \p{Nd} over all of
// Unicode. Unicode encodes decimal digits in contiguous runs of ten from zero to nine, so a
// digit's value is its distance from the start of its run, modulo ten.
std::vector<DigitRun> find_digit_runs() {
    QString everything;
    everything.reserve(0x110000 * 2);
    for (char32_t point = 0; point <= 0x10FFFF; ++point) {
        if (point < 0xD800 || point > 0xDFFF) {
            everything.append(QString::fromUcs4(&point, 1));
        }
    }
    std::vector<DigitRun> runs;
    static const QRegularExpression digits(QStringLiteral("\\p{Nd}+"));
    QRegularExpressionMatchIterator matches = digits.globalMatch(everything);
    while (matches.hasNext()) {
        const std::optional<std::u32string> run = code_points(matches.next().capturedView());
        if (!run || run->empty() || run->size() % 10 != 0) {
            std::fprintf(stderr, "reference reader: a run of decimal digits is not whole tens\n");
            std::abort();
        }
        runs.push_back({run->front(), run->back()});
    }
    if (runs.empty()) {
        std::fprintf(stderr, "reference reader: \\p{Nd} found no digits\n");
        std::abort();
    }
    return runs;
}

int digit_value(char32_t digit) {
    static const std::vector<DigitRun> runs = find_digit_runs();
    const auto after =
        std::upper_bound(runs.begin(), runs.end(), digit,
                         [](char32_t point, const DigitRun& run) { return point < run.first; });
    if (after == runs.begin() || std::prev(after)->last < digit) {
        std::fprintf(stderr, "reference reader: U+%04X matched \\p{Nd} but is in no run\n",
                     static_cast<unsigned>(digit));
        std::abort();
    }
    return static_cast<int>((digit - std::prev(after)->first) % 10);
}

// A signed number as its sign and its digits without leading zeros (zero has no digits).
struct Decimal {
    bool negative = false;
    std::string magnitude;
};

Decimal decimal_of(int value) {
    const long long wide = value;
    return {wide < 0, wide == 0 ? std::string() : std::to_string(wide < 0 ? -wide : wide)};
}

int compare_magnitudes(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) {
        return a.size() < b.size() ? -1 : 1;
    }
    return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
}

int compare(const Decimal& a, const Decimal& b) {
    const bool a_negative = a.negative && !a.magnitude.empty();
    const bool b_negative = b.negative && !b.magnitude.empty();
    if (a_negative != b_negative) {
        return a_negative ? -1 : 1;
    }
    return a_negative ? compare_magnitudes(b.magnitude, a.magnitude)
                      : compare_magnitudes(a.magnitude, b.magnitude);
}

}  // namespace

std::optional<int> reference_whole_number(QStringView text, int min, int max) {
    if (!code_points(text)) {
        return std::nullopt;
    }
    const QRegularExpressionMatch match = number_pattern().match(text);
    if (!match.hasMatch()) {
        return std::nullopt;
    }

    Decimal number;
    number.negative = match.capturedView(1) == u"-";
    const std::optional<std::u32string> digits_and_underscores = code_points(match.capturedView(2));
    for (const char32_t point : *digits_and_underscores) {
        if (point == U'_') {
            continue;
        }
        const int digit = digit_value(point);
        if (digit != 0 || !number.magnitude.empty()) {
            number.magnitude.push_back(static_cast<char>('0' + digit));
        }
    }

    if (compare(number, decimal_of(min)) < 0 || compare(number, decimal_of(max)) > 0) {
        return std::nullopt;
    }
    // Between two ints, so it has at most ten digits and converts exactly.
    const std::string digits = (number.negative ? "-" : "") + number.magnitude;
    int value = 0;
    if (!number.magnitude.empty() &&
        std::from_chars(digits.data(), digits.data() + digits.size(), value).ec != std::errc()) {
        std::fprintf(stderr, "reference reader: %s lies within int bounds but did not convert\n",
                     digits.c_str());
        std::abort();
    }
    return value;
}

}  // namespace zantie::fuzz
