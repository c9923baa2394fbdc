// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/page/PrinterCalibration.h"

#include <QCoreApplication>

namespace {

// Both limits are inclusive, so a factor of exactly MinimumFactor or MaximumFactor is accepted.
bool Acceptable(double factor) {
    return factor >= TPrinterCalibration::MinimumFactor &&
           factor <= TPrinterCalibration::MaximumFactor;
}

// A factor of 1.004 reads "100.40 %": the factor times a hundred, always with two decimals.
QString Percent(double factor) {
    return QString::number(factor * 100, 'f', 2) + QStringLiteral(" %");
}

} // namespace

QString TPrinterCalibration::Note() const {
    // The comparison is exact, so a factor only a hair away from 1 still produces a note.
    if (IsIdentity())
        return {};
    return QCoreApplication::translate("PrinterCalibration",
                                       "corrected for this printer: x %1, y %2")
        .arg(Percent(X), Percent(Y));
}

QString TPrinterCalibration::Refusal() const {
    // One factor out of range is enough to refuse, and the message then names both.
    if (Acceptable(X) && Acceptable(Y))
        return {};
    return QCoreApplication::translate("PrinterCalibration",
                                       "A correction of x %1, y %2 is outside %3 to %4: the page "
                                       "was probably scaled to fit: print at 100 %")
        .arg(Percent(X), Percent(Y), Percent(MinimumFactor), Percent(MaximumFactor));
}

TPrinterCalibration TPrinterCalibration::FromMeasured(double trueX, double measuredX, double trueY,
                                                      double measuredY) {
    // A 100 mm bar measured at 99.6 mm gives 100 / 99.6 ≈ 1.0040, or 100.40 %.
    return {trueX / measuredX, trueY / measuredY};
}
