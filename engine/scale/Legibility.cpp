// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/scale/Legibility.h"

#include "engine/page/ExactScale.h"
#include "engine/scale/ClassicPlacement.h"
#include "engine/scale/ScalePlan.h"
#include "engine/scale/SextantScaleMaker.h"
#include "engine/surfaces/NullCanvas.h"

#include <QCoreApplication>
#include <QLineF>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr double MmPerInch = 25.4;
constexpr double RadiansPerDegree = M_PI / 180;

// The drawing angle of a point about the centre, in degrees: 0 straight down.
double AngleAbout(const QPointF& centre, const QPointF& point) {
    return std::atan2(point.x() - centre.x(), point.y() - centre.y()) / RadiansPerDegree;
}

struct TErrorRange {
    double Low = 0, High = 0;
    void Include(double value) {
        Low = std::min(Low, value);
        High = std::max(High, value);
    }
};

QString Figure(double value, int decimals) {
    return QString::number(value, 'f', decimals);
}

// The finest reading on the arc: one minute, or the vernier's step.
double StepRadians(const TExactScale& scale) {
    return scale.Design().VernierStepSeconds / 3600.0 * RadiansPerDegree;
}

QString StepName(const TExactScale& scale) {
    if (const auto& drum = scale.Drum()) {
        const int n = drum->Settings().VernierDivisions;
        return n == 0
                   ? QCoreApplication::translate("Legibility", "one minute on the drum")
                   : QCoreApplication::translate("Legibility", "one %1′ step of the drum's vernier")
                         .arg(Figure(1.0 / n, 1));
    }
    const int seconds = scale.Design().VernierStepSeconds;
    return seconds == 60
               ? QCoreApplication::translate("Legibility", "one minute of reading on the arc")
               : QCoreApplication::translate("Legibility", "one %1″ step of reading on the arc")
                     .arg(seconds);
}

} // namespace

// A reading is the main tick's value plus the vernier tick's offset from the index, so its
// error is the main tick's error (from the scale's zero) less the vernier tick's (from the
// index): the worst pairing of the two ranges.
double TLegibility::ClassicReadingError(const TScaleOptions& options, int width, int height,
                                        int dpi) {
    TSextantScaleMaker maker;
    PrepareScaleMaker(maker, options, nullptr, width, height, PixelsPerCmFromDpi(dpi));
    TNullCanvas noMetrics;
    const TScalePlan plan = TScalePlan::Make(maker, TClassicPlacement(maker), noMetrics);
    const double scale = options.MirrorSextant ? 2 : 1; // reading per drawing degree
    const int D = plan.Graduation.Divisions;
    const double halfRange = plan.Graduation.HalfRange;
    const int overrun = plan.Graduation.Overrun;
    // Where the pixel grid puts each tick's end on the arc.
    const auto reading = [&](const QPointF& point) {
        return scale * AngleAbout(plan.Centre, point);
    };
    const std::vector<TPlannedTick>& mainTicks = plan.MainTicks;
    const std::vector<TPlannedTick>& vernierTicks = plan.VernierTicks;
    // Main tick k stands at -(E + H) + k / D; the scale's zero is tick (E + 2 H) D.
    const std::size_t zero = std::lround((overrun + 2 * halfRange) * D);
    if (zero >= mainTicks.size())
        return 0;
    const auto mainError = [&](std::size_t k) {
        return reading(mainTicks[k].Outer) - (-(overrun + halfRange) + double(k) / D);
    };
    TErrorRange main;
    for (std::size_t k = 0; k < mainTicks.size(); ++k)
        main.Include(mainError(k) - mainError(zero));
    TErrorRange vernier;
    const int N = plan.Graduation.VernierDivisions;
    for (std::size_t j = 1; j < vernierTicks.size(); ++j) {
        const double offset = reading(vernierTicks[j].Inner) - reading(vernierTicks[0].Inner);
        vernier.Include(offset + double(j) * (N - 1) / (double(N) * D));
    }
    return 60 * std::max(main.High - vernier.Low, vernier.High - main.Low);
}

std::optional<QString> TLegibility::ClassicWarning(const TScaleOptions& options, int width,
                                                   int height, int dpi) {
    const double error = ClassicReadingError(options, width, height, dpi);
    if (error <= ClassicLimitMinutes)
        return std::nullopt;
    return QCoreApplication::translate("Legibility",
                                       "At %1 dpi the pixel grid moves vernier readings by up to "
                                       "%2′. Use Made to measure for an exact scale.")
        .arg(dpi)
        .arg(Figure(error, 1));
}

double TLegibility::ExactStepLength(const TExactScale& scale, bool mirror) {
    if (const auto& drum = scale.Drum())
        return M_PI * 2 * drum->Radius() / TDrum::Ticks /
               std::max(1, drum->Settings().VernierDivisions);
    return scale.Radius() * StepRadians(scale) / (mirror ? 2 : 1);
}

std::optional<QString> TLegibility::ExactWarning(const TExactScale& scale, bool mirror, int dpi,
                                                 double lineWidthMm) {
    const double length = ExactStepLength(scale, mirror);
    const double dot = MmPerInch / dpi;
    const bool belowDots = length < DotsPerStep * dot;
    const bool belowLine = length < lineWidthMm;
    if (!belowDots && !belowLine)
        return std::nullopt;
    const QString step = StepName(scale);
    QString text =
        QCoreApplication::translate("Legibility", "At %1 dpi %2 is %3 µm on paper, %4 dot")
            .arg(dpi)
            .arg(step)
            .arg(Figure(length * 1000, 1))
            .arg(Figure(length / dot, 2));
    if (belowLine)
        text += QCoreApplication::translate("Legibility", ", shorter than the %1 µm line width")
                    .arg(Figure(lineWidthMm * 1000, 0));
    text += QCoreApplication::translate(
        "Legibility",
        ": the printer's dot grid can move a reading by more than a quarter of the step.");
    // The length grows with the radius (or the drum's diameter); the CD's disc has one size,
    // so only a finer printer helps there.
    const double factor = DotsPerStep * dot / length;
    if (scale.Plan().CDLayout) {
        QStringList advice;
        if (belowDots)
            advice << QCoreApplication::translate("Legibility", "print it at %1 dpi or more")
                          .arg(std::ceil(dpi * factor));
        if (belowLine)
            advice << QCoreApplication::translate("Legibility",
                                                  "draw it with lines finer than %1 µm")
                          .arg(Figure(length * 1000, 0));
        text += QCoreApplication::translate("Legibility", " The CD's disc has a fixed size: %1.")
                    .arg(advice.join(QCoreApplication::translate("Legibility", " and ")));
    } else if (scale.Drum())
        text += QCoreApplication::translate("Legibility",
                                            " It spans two dots on a drum of %1 mm across.")
                    .arg(Figure(2 * scale.Drum()->Radius() * factor, 1));
    else
        text +=
            QCoreApplication::translate("Legibility", " It spans two dots from a radius of %1 mm.")
                .arg(Figure(scale.Radius() * factor, 1));
    return text;
}
