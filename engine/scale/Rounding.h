// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// Conversions of computed values to whole pixels. Round is to the nearest integer with halves
// to the even neighbour (2.5 -> 2, 3.5 -> 4); both fail with EScaleError when the value is not
// a number or does not fit 32 bits, where the original arithmetic would have faulted.
std::int32_t Round(long double value);
std::int32_t Trunc(long double value);
