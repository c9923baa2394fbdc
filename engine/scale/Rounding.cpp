// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/scale/Rounding.h"

#include "engine/scale/SextantScaleMaker.h"

#include <cmath>
#include <limits>

namespace {

// Adding 1.5 · 2^63 to a long double of less than 2^62 leaves no bits below the units: the
// sum is rounded to a whole number by the unit's default mode (halves to even), exactly as
// rintl rounds, without frndint.
constexpr long double RoundingShift = 0x1.8p63L;

bool FitsInt32(long double value) {
    constexpr long double lowest = std::numeric_limits<std::int32_t>::min();
    constexpr long double highest = std::numeric_limits<std::int32_t>::max();
    return value >= lowest && value <= highest;
}

// A whole number known to fit 32 bits. Through double, which holds it exactly, the conversion
// is one SSE instruction instead of switching the x87 unit's rounding mode twice.
std::int32_t WholeToInt32(long double whole) {
    return static_cast<std::int32_t>(static_cast<double>(whole));
}

[[noreturn]] void FailOutOfRange() {
    throw EScaleError("Coordinate out of range: the drawing does not fit the device");
}

} // namespace

std::int32_t Round(long double value) {
    // Beyond 2^62 the shift is not exact, but such values fail the range check either way.
    const long double rounded = (value + RoundingShift) - RoundingShift;
    if (!FitsInt32(rounded))
        FailOutOfRange();
    return WholeToInt32(rounded);
}

std::int32_t Trunc(long double value) {
    const long double truncated = std::truncl(value);
    if (!FitsInt32(truncated))
        FailOutOfRange();
    return WholeToInt32(truncated);
}
