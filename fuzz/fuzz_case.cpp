/*
 * Turns raw fuzz bytes into a text and a pair of bounds, and prints such a case readably. Decoding
 * takes the selector byte first, then the bounds, which may use up bytes of their own, and reads
 * whatever is left as text. No input is rejected, and the same bytes give the same case each time,
 * so a stored input can be replayed.
 */
#include "fuzz/fuzz_case.h"

#include <QStringList>
#include <array>
#include <climits>

namespace zantie::fuzz {

namespace {

// Mostly UTF-16 units, so that a surrogate pair or a lone surrogate can be picked too.
constexpr auto INTERESTING_UNITS = std::to_array<char16_t>(
    {u'0', u'1', u'2', u'5', u'7', u'9', u'+', u'-', u'_', u' ',
     // the rest of White_Space, and controls and formats that only look like it
     u'\t', u'\n', u'\v', u'\f', u'\r', 0x85, 0xA0, 0x1680, 0x2000, 0x200A, 0x2028, 0x2029, 0x202F,
     0x205F, 0x3000, 0x1C, 0x1F, 0x180E, 0x200B, 0xFEFF, 0x00,
     // decimal digits of other scripts, in and beyond the BMP (the latter as surrogate halves)
     0x0660, 0x0669, 0x06F5, 0x0966, 0x0E52, 0xFF10, 0xFF19, 0xD835, 0xDFCE, 0xDFD8, 0xDFFF, 0xD801,
     0xDCA0,
     // digits of the wrong kind, neighbours of '0'..'9', signs and underscores that are not ASCII
     0xB2, 0x2070, 0x2080, 0x2460, 0x2167, 0x4E00, 0x19DA, u'/', u':', 0xFF0B, 0xFF0D, 0x2212,
     0x207A, 0xFE62, 0xFF3F, 0x203F, u'.', u'e', 0xFFFD});

// A trailing odd byte is dropped. Testing i + 1 < size, not i < size - 1, keeps size 0 from
// wrapping round. The bytes 30 00 give U+0030, the digit 0.
QString units_from_le_bytes(const std::uint8_t* data, std::size_t size) {
    QString text;
    for (std::size_t i = 0; i + 1 < size; i += 2) {
        text.append(QChar(static_cast<char16_t>(data[i] | data[i + 1] << 8)));
    }
    return text;
}

// The shifts are done unsigned so that a high top byte never shifts into an int's sign bit; FF FF
// FF FF becomes -1.
int int32_from_le_bytes(const std::uint8_t* data) {
    const std::uint32_t bits = std::uint32_t{data[0]} | std::uint32_t{data[1]} << 8 |
                               std::uint32_t{data[2]} << 16 | std::uint32_t{data[3]} << 24;
    return static_cast<int>(bits);
}

}  // namespace

FuzzCase decode_fuzz_case(const std::uint8_t* data, std::size_t size) {
    FuzzCase result;
    // Empty input has no selector to read, so it yields empty text with bounds 0..0.
    if (size == 0) {
        return result;
    }
    const unsigned selector = data[0];
    ++data;
    --size;

    // Bits 5-7 are ignored. Selector 0x06, for example, means bounds 1..75 here and text from the
    // table below.
    switch ((selector >> 2) & 7U) {
        case 0:
            result.min = 1, result.max = 10000;
            break;
        case 1:
            result.min = 1, result.max = 75;
            break;
        case 2:
            result.min = INT_MIN, result.max = INT_MAX;
            break;
        case 3:
            result.min = 0, result.max = 0;
            break;
        case 4:
            result.min = -10000, result.max = -1;
            break;
        case 5:
            result.min = INT_MAX - 1, result.max = INT_MAX;
            break;
        case 6:
            result.min = INT_MIN, result.max = INT_MIN + 1;
            break;
        default: {
            // Input shorter than eight bytes leaves the missing high bytes zero: after the
            // selector, 05 alone gives min 5, max 0 and no text. The bounds are not put in order,
            // so min may exceed max.
            std::array<std::uint8_t, 8> bounds{};
            for (std::size_t i = 0; i < bounds.size() && i < size; ++i) {
                bounds[i] = data[i];
            }
            result.min = int32_from_le_bytes(bounds.data());
            result.max = int32_from_le_bytes(bounds.data() + 4);
            const std::size_t used = size < bounds.size() ? size : bounds.size();
            data += used;
            size -= used;
        }
    }

    const auto length = static_cast<qsizetype>(size);
    const char* bytes = reinterpret_cast<const char*>(data);
    switch (selector & 3U) {
        case 0:
            result.text = QString::fromUtf8(bytes, length);
            break;
        case 1:
            result.text = units_from_le_bytes(data, size);
            break;
        case 2:
            // The modulo lets every byte value pick an entry, and two neighbouring bytes can form
            // a surrogate pair. Adding or moving table entries changes what existing inputs of
            // this kind decode to.
            for (std::size_t i = 0; i < size; ++i) {
                result.text.append(QChar(INTERESTING_UNITS[data[i] % INTERESTING_UNITS.size()]));
            }
            break;
        default:
            result.text = QString::fromLatin1(bytes, length);
    }
    return result;
}

QString describe(const FuzzCase& fuzz_case) {
    QString shown;  // controls as dots: a NUL would cut the message short
    QStringList units;
    for (const QChar unit : fuzz_case.text) {
        // Each half of a surrogate pair is visited alone and is not printable by itself, so halves
        // are let through to keep the pair readable.
        shown.append(unit.isPrint() || unit.isSurrogate() ? unit : QChar(u'.'));
        units.append(QStringLiteral("%1").arg(unit.unicode(), 4, 16, QLatin1Char('0')).toUpper());
    }
    // One arg call with all the strings fills the places in a single pass, so a %2 inside the
    // fuzzed text is not itself replaced.
    return QStringLiteral("text \"%1\" (UTF-16: %2), bounds %3..%4")
        .arg(shown, units.join(QLatin1Char(' ')), QString::number(fuzz_case.min),
             QString::number(fuzz_case.max));
}

}  // namespace zantie::fuzz
