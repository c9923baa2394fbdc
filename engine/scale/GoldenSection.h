// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cmath>

// Where a golden-section search for the least value of a function ends: the interval left and
// its two probes with their values.
struct TGoldenSection {
    double Low, High;
    double A, B;
    double ValueA, ValueB;
};

// Narrows [low, high] about the least value of a function that falls then rises on it, until
// the interval is no longer than the tolerance (or after 100 steps); ties keep the lower side.
template <typename TFunction>
TGoldenSection GoldenSectionMinimum(double low, double high, double tolerance,
                                    const TFunction& value) {
    const double golden = (std::sqrt(5.0) - 1) / 2;
    TGoldenSection s{low, high, high - golden * (high - low), low + golden * (high - low), 0, 0};
    s.ValueA = value(s.A);
    s.ValueB = value(s.B);
    for (int step = 0; step < 100 && s.High - s.Low > tolerance; ++step) {
        if (s.ValueA <= s.ValueB) {
            s.High = s.B;
            s.B = s.A;
            s.ValueB = s.ValueA;
            s.A = s.High - golden * (s.High - s.Low);
            s.ValueA = value(s.A);
        } else {
            s.Low = s.A;
            s.A = s.B;
            s.ValueA = s.ValueB;
            s.B = s.Low + golden * (s.High - s.Low);
            s.ValueB = value(s.B);
        }
    }
    return s;
}
