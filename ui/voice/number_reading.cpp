#include "ui/voice/number_reading.h"

#include <array>

namespace zantie {

namespace {

// The readings a caller uses: よん and なな, never し and しち, which sound like other numbers.
constexpr std::array<const char16_t*, 10> ONES = {u"",   u"いち", u"に",   u"さん", u"よん",
                                                  u"ご", u"ろく", u"なな", u"はち", u"きゅう"};

}  // namespace

QString number_reading(int number) {
    const int tens = number / 10;
    QString reading;
    if (tens > 0) {
        reading = QString::fromUtf16(tens > 1 ? ONES.at(static_cast<std::size_t>(tens)) : u"") +
                  QStringLiteral("じゅう");
    }
    return reading + QString::fromUtf16(ONES.at(static_cast<std::size_t>(number % 10))) +
           QStringLiteral("ばん");
}

}  // namespace zantie
