#pragma once

#include <QStringView>
#include <optional>

namespace zantie::fuzz {

// A second, deliberately different reading of the whole-number rule, for the fuzz target and
// the corpus test to hold read_whole_number against: a regular expression over Unicode
// properties decides the shape, digit values come from where each digit sits in its run of
// decimal digits, and the bounds are compared on digit strings, so no length can overflow.
std::optional<int> reference_whole_number(QStringView text, int min, int max);

}  // namespace zantie::fuzz
