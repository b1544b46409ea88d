#pragma once

#include <QString>
#include <cstddef>
#include <cstdint>

namespace zantie::fuzz {

// One call of the whole-number reader, as a fuzz input describes it.
struct FuzzCase {
    QString text;
    int min = 0;
    int max = 0;
};

// The first byte chooses how the rest becomes text (bits 0-1) and the bounds (bits 2-4):
//   text   0 UTF-8 (bad sequences become U+FFFD)   1 UTF-16LE units, lone surrogates kept
//          2 one code point per byte from a table of the ones the rule cares about
//          3 Latin-1
//   bounds 0 1..10000   1 1..75   2 INT_MIN..INT_MAX   3 0..0   4 -10000..-1
//          5 INT_MAX-1..INT_MAX   6 INT_MIN..INT_MIN+1   7 the next eight bytes, two int32 LE
// The fuzz target and the corpus test both read inputs this way, so the corpus stays meaningful.
FuzzCase decode_fuzz_case(const std::uint8_t* data, std::size_t size);

// The case in a form that shows every UTF-16 unit, for failure messages.
QString describe(const FuzzCase& fuzz_case);

}  // namespace zantie::fuzz
