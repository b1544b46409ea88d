#pragma once

#include <QStringView>
#include <optional>

namespace zantie {

// Reads a whole number as a person types it: Unicode white space ignored at both ends, an
// optional ASCII sign, then one or more decimal digits of any script (full-width included),
// single underscores allowed between two digits. Gives the number when it is one and lies in
// min..max; a longer number than any integer holds is simply out of range.
std::optional<int> read_whole_number(QStringView text, int min, int max);

}  // namespace zantie
