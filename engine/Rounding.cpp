#include "Rounding.h"

#include "SextantScaleMaker.h"

#include <cmath>
#include <limits>

namespace {
void CheckFitsInt32(long double value) {
    constexpr long double lowest = std::numeric_limits<std::int32_t>::min();
    constexpr long double highest = std::numeric_limits<std::int32_t>::max();
    if (!(value >= lowest && value <= highest))
        throw EScaleError("Coordinate out of range: the drawing does not fit the device");
}
} // namespace

std::int32_t Round(long double value) {
    // The default rounding mode of the floating-point unit rounds halves to even. rintl is a
    // single instruction; nearbyintl saves and restores the whole FPU state on every call,
    // which made rounding the largest cost of a repaint.
    const long double rounded = std::rintl(value);
    CheckFitsInt32(rounded);
    return static_cast<std::int32_t>(rounded);
}

std::int32_t Trunc(long double value) {
    const long double truncated = std::truncl(value);
    CheckFitsInt32(truncated);
    return static_cast<std::int32_t>(truncated);
}
