// libFuzzer target: read_whole_number must agree with the reference reading on every input.
#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "fuzz/fuzz_case.h"
#include "fuzz/whole_number_oracle.h"
#include "ui/settings/whole_number.h"

namespace {

QByteArray shown(std::optional<int> value) {
    return value ? QByteArray::number(*value) : QByteArray("refused");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    // The reference reader builds its digit table on first use; do it before the clock starts.
    zantie::fuzz::reference_whole_number(u"0", 0, 0);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const zantie::fuzz::FuzzCase fuzz_case = zantie::fuzz::decode_fuzz_case(data, size);
    const std::optional<int> read =
        zantie::read_whole_number(fuzz_case.text, fuzz_case.min, fuzz_case.max);
    const std::optional<int> expected =
        zantie::fuzz::reference_whole_number(fuzz_case.text, fuzz_case.min, fuzz_case.max);
    if (read != expected) {
        std::fprintf(stderr, "DISAGREEMENT: %s: read_whole_number gives %s, the reference %s\n",
                     zantie::fuzz::describe(fuzz_case).toUtf8().constData(),
                     shown(read).constData(), shown(expected).constData());
        std::abort();
    }
    return 0;
}
