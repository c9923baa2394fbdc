// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// How much a printer stretches or shrinks its page, as the factors that undo it: true length
// over printed length, across (x) and down (y). The made-to-measure drawing is multiplied by
// them about the page's origin.
struct TPrinterCalibration {
    // Beyond these the page was scaled by the viewer or the driver, not by the paper feed.
    static constexpr double MinimumFactor = 0.9;
    static constexpr double MaximumFactor = 1.1;

    double X = 1;
    double Y = 1;

    bool IsIdentity() const { return X == 1 && Y == 1; }
    // What the check ruler's label adds: "corrected for this printer: x 100.40 %, y 99.80 %";
    // empty for no correction.
    QString Note() const;
    // Why the factors cannot be used; empty when both are within the limits.
    QString Refusal() const;
    // The factors from bars of known length as measured on the printed page; refused as above.
    static TPrinterCalibration FromMeasured(double trueX, double measuredX, double trueY,
                                            double measuredY);
};
