// SPDX-License-Identifier: GPL-3.0-or-later
// Coverage-guided search for made-to-measure descriptions whose layout or drawing crashes,
// invokes undefined behaviour or fails without a clear message. Built with clang and libFuzzer
// (see README); the suite runs a seeded sample of the same cases.

#include "ExactFuzzCase.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString refusal = DrawExactFuzzCase(data, size);
    if (!refusal.isEmpty() && !IsClearRefusal(refusal))
        std::abort();
    return 0;
}
