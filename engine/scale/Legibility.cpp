// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/scale/Legibility.h"

#include "engine/page/ExactScale.h"
#include "engine/scale/ClassicPlacement.h"
#include "engine/scale/DrawingExtent.h"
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
    // Passing x first to atan2 makes a point straight below the centre (dx = 0, dy > 0) give 0,
    // and a point to its right give +90.
    return std::atan2(point.x() - centre.x(), point.y() - centre.y()) / RadiansPerDegree;
}

// Both ends start at 0, so the range always contains zero even when every value included has the
// same sign.
struct TErrorRange {
    double Low = 0, High = 0;
    void Include(double value) {
        Low = std::min(Low, value);
        High = std::max(High, value);
    }
};

QString Figure(double value, int decimals) {
    // Fixed-point text with the given decimals, for example Figure(0.42, 1) gives "0.4".
    return QString::number(value, 'f', decimals);
}

// The finest reading on the arc: one minute, or the vernier's step.
double StepRadians(const TExactScale& scale) {
    // A 60 s step is 1/60 degree, about 0.000291 radian.
    return scale.Design().VernierStepSeconds / 3600.0 * RadiansPerDegree;
}

QString StepName(const TExactScale& scale) {
    // With a drum, the drum's vernier sets the finest step: 0 divisions means whole minutes, 5
    // means 0.2′ and 10 means 0.1′.
    if (const auto& drum = scale.Drum()) {
        const int n = drum->Settings().VernierDivisions;
        return n == 0
                   ? QCoreApplication::translate("Legibility", "one minute on the drum")
                   : QCoreApplication::translate("Legibility", "one %1′ step of the drum's vernier")
                         .arg(Figure(1.0 / n, 1));
    }
    const int seconds = scale.Design().VernierStepSeconds;
    // A 60 s step is named as a minute; any other step is named by its seconds, for example "one
    // 10″ step".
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
    // A null canvas lets the classic plan be made without drawing anything. The tick ends it plans
    // already carry the pixel rounding that this method measures.
    TSextantScaleMaker maker;
    PrepareScaleMaker(maker, options, nullptr, width, height, PixelsPerCmFromDpi(dpi));
    TNullCanvas noMetrics;
    const TScalePlan plan = TScalePlan::Make(maker, TClassicPlacement(maker), noMetrics);
    // On a mirror instrument one drawing degree reads two, so angles are doubled before they are
    // compared with readings.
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
    // When there are fewer planned ticks than the zero's index, there is nothing to measure
    // against, and no error is reported.
    if (zero >= mainTicks.size())
        return 0;
    const auto mainError = [&](std::size_t k) {
        // The reading measured at the tick's outer end, less the exact place of tick k.
        return reading(mainTicks[k].Outer) - (-(overrun + halfRange) + double(k) / D);
    };
    TErrorRange main;
    // Each tick's error is taken relative to the zero tick's, so a uniform turn of the whole
    // drawing does not count as error.
    for (std::size_t k = 0; k < mainTicks.size(); ++k)
        main.Include(mainError(k) - mainError(zero));
    TErrorRange vernier;
    const int N = plan.Graduation.VernierDivisions;
    for (std::size_t j = 1; j < vernierTicks.size(); ++j) {
        // Offsets are measured from vernier tick 0, the index, so only the vernier's own spacing
        // counts.
        const double offset = reading(vernierTicks[j].Inner) - reading(vernierTicks[0].Inner);
        // Tick j should read j(N-1)/(N·D) below the index, and adding that back leaves only its
        // error. With N = 10 and D = 6, tick 1 measured at -0.15 gives 0.
        vernier.Include(offset + double(j) * (N - 1) / (double(N) * D));
    }
    // The worst pairing in degrees, times 60 for minutes. For example, main [0, 0.004] and vernier
    // [-0.003, 0.001] give max(0.007, 0.001)·60 = 0.42′, which is within the 0.5′ limit.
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
    // On a drum, one step is the circumference divided by TDrum::Ticks, then divided again by the
    // vernier divisions, with 0 taken as 1.
    if (const auto& drum = scale.Drum())
        return M_PI * 2 * drum->Radius() / TDrum::Ticks /
               std::max(1, drum->Settings().VernierDivisions);
    // On the arc, one step is the radius times the step angle, halved on a mirror instrument. For
    // example, a 100 mm radius and one minute give 0.0291 mm, or 0.0145 mm mirrored.
    return scale.Radius() * StepRadians(scale) / (mirror ? 2 : 1);
}

namespace {

// The nearest two neighbours of a row of ticks, as the distance between their lines.
void Narrowest(const std::vector<TPlannedTick>& ticks, bool round, const QString& part,
               bool onTheDrum, TLegibility::TTickGap& narrowest) {
    const std::size_t count = ticks.size();
    // Walks neighbouring pairs. A round row also pairs its last tick with its first, but only with
    // more than two ticks, so two ticks are never compared twice; an empty row runs no steps.
    for (std::size_t k = 0; k + 1 < count || (round && k < count && count > 2); ++k) {
        const TPlannedTick& a = ticks[k];
        const TPlannedTick& b = ticks[(k + 1) % count];
        // Measures the distance between the tick segments rather than between their angles, so the
        // ticks' lengths and positions count as drawn.
        const double spacing = SegmentDistance(QLineF(a.Inner, a.Outer), QLineF(b.Inner, b.Outer));
        // An empty Part marks that no gap has been found yet, so the first pair always sets it.
        if (narrowest.Part.isEmpty() || spacing < narrowest.SpacingMm)
            narrowest = {0, spacing, part, onTheDrum};
    }
}

} // namespace

TLegibility::TTickGap TLegibility::NarrowestTickGap(const TExactScale& scale, double lineWidthMm) {
    TTickGap narrowest;
    const TScalePlan& plan = scale.Plan();
    Narrowest(plan.MainTicks, false, QCoreApplication::translate("Legibility", "the main scale"),
              false, narrowest);
    Narrowest(plan.VernierTicks, false, QCoreApplication::translate("Legibility", "the vernier"),
              false, narrowest);
    if (const auto& drum = scale.Drum()) {
        // The drum plan's last tick is the index. It is removed from the ring of drum ticks and
        // put at the front of the drum's vernier row, so its gap to the first vernier tick is
        // measured.
        std::vector<TPlannedTick> ticks = drum->Plan().Ticks;
        const TPlannedTick index = ticks.back();
        ticks.pop_back();
        Narrowest(ticks, true, QCoreApplication::translate("Legibility", "the drum"), true,
                  narrowest);
        std::vector<TPlannedTick> vernier{index};
        vernier.insert(vernier.end(), drum->Plan().VernierTicks.begin(),
                       drum->Plan().VernierTicks.end());
        // The index alone has no neighbour to measure against.
        if (vernier.size() > 1)
            Narrowest(vernier, false,
                      QCoreApplication::translate("Legibility", "the drum's vernier"), true,
                      narrowest);
    }
    // The white paper left between the nearest lines is their spacing less one line width. This
    // value is negative when the lines overlap.
    narrowest.WhiteMm = narrowest.SpacingMm - lineWidthMm;
    return narrowest;
}

namespace {

// What the printer's dots do to the finest reading step.
std::optional<QString> DotWarning(const TExactScale& scale, bool mirror, int dpi) {
    const double length = TLegibility::ExactStepLength(scale, mirror);
    const double dot = MmPerInch / dpi;
    // Two dots are needed per step. At 600 dpi a dot is 0.0423 mm, so steps shorter than 0.0847 mm
    // get a warning.
    if (length >= TLegibility::DotsPerStep * dot)
        return std::nullopt;
    QString text =
        QCoreApplication::translate("Legibility", "At %1 dpi %2 is %3 µm on paper, %4 dot")
            .arg(dpi)
            .arg(StepName(scale))
            .arg(Figure(length * 1000, 1))
            .arg(Figure(length / dot, 2));
    text += QCoreApplication::translate(
        "Legibility",
        ": the printer's dot grid can move a reading by more than a quarter of the step.");
    // The length grows with the radius (or the drum's diameter); the CD's disc has one size,
    // so only a finer printer helps there.
    const double factor = TLegibility::DotsPerStep * dot / length;
    if (scale.Plan().CDLayout)
        text += QCoreApplication::translate("Legibility", " The CD's disc has a fixed size: %1.")
                    .arg(QCoreApplication::translate("Legibility", "print it at %1 dpi or more")
                             .arg(std::ceil(dpi * factor)));
    else if (scale.Drum())
        text += QCoreApplication::translate("Legibility",
                                            " It spans two dots on a drum of %1 mm across.")
                    .arg(Figure(2 * scale.Drum()->Radius() * factor, 1));
    else
        text +=
            QCoreApplication::translate("Legibility", " It spans two dots from a radius of %1 mm.")
                .arg(Figure(scale.Radius() * factor, 1));
    return text;
}

// Lines that leave less than three of their widths of paper between two ticks run together.
std::optional<QString> MergeWarning(const TExactScale& scale, double lineWidthMm) {
    const TLegibility::TTickGap gap = TLegibility::NarrowestTickGap(scale, lineWidthMm);
    // When no gap was found, or enough white remains, there is no warning.
    if (gap.Part.isEmpty() || lineWidthMm * TLegibility::LineWidthsBetweenTicks <= gap.WhiteMm)
        return std::nullopt;
    // The widest line that still leaves the required white, since spacing = w + k·w. For example,
    // a 0.2 mm spacing with three widths gives 0.05 mm, shown as 50 µm.
    const double finest = gap.SpacingMm / (TLegibility::LineWidthsBetweenTicks + 1);
    // The CD's disc has one size; the drum's ticks grow with the drum, the arc's with the radius.
    QString larger;
    // The advice follows where the gap lies: drum ticks grow with the drum and arc ticks with the
    // radius, while the CD arc gets no size advice.
    if (gap.OnTheDrum)
        larger = QCoreApplication::translate("Legibility", ", or a larger drum");
    else if (!scale.Plan().CDLayout)
        larger = QCoreApplication::translate("Legibility", ", or a larger radius");
    return QCoreApplication::translate("Legibility",
                                       "The %1 µm lines run together on %2: its nearest ticks "
                                       "leave %3 µm of paper between them, less than three line "
                                       "widths. Draw lines of %4 µm or less%5.")
        .arg(Figure(lineWidthMm * 1000, 0), gap.Part, Figure(std::max(0.0, gap.WhiteMm) * 1000, 0),
             Figure(std::floor(finest * 1000), 0), larger);
}

// Labels made smaller than usual, in their usual number.
QString SmallerLabels(const TLabelling& labels) {
    return QCoreApplication::translate("Legibility", "its labels are %1 points instead of %2")
        .arg(labels.Points)
        .arg(labels.UsualPoints);
}

// The vernier's labels made smaller, or fewer, to fit their divisions.
std::optional<QString> VernierLabelNote(const TExactScale& scale) {
    const TLabelling& labels = scale.Plan().VernierLabels;
    // With no vernier ticks there are no vernier labels to report.
    if (scale.Plan().VernierTicks.empty() || (!labels.Shrunk() && !labels.Thinned()))
        return std::nullopt;
    QString what;
    if (labels.Every == 0)
        what = QCoreApplication::translate("Legibility", "only its A is labelled");
    else if (labels.Thinned())
        what = QCoreApplication::translate("Legibility",
                                           "it is labelled every %1′ instead of every %2′, in %3 "
                                           "points")
                   .arg(labels.Every)
                   .arg(labels.UsualEvery)
                   .arg(labels.Points);
    else
        what = SmallerLabels(labels);
    return QCoreApplication::translate("Legibility",
                                       "The vernier's divisions are short for its labels: %1.")
        .arg(what);
}

// The main scale's labels, likewise.
std::optional<QString> MainLabelNote(const TExactScale& scale) {
    const TLabelling& labels = scale.Plan().MainLabels;
    if (!labels.Shrunk() && !labels.Thinned())
        return std::nullopt;
    QString what;
    if (labels.Every == 0)
        what = QCoreApplication::translate("Legibility", "only its ends are labelled, in %1 points")
                   .arg(labels.Points);
    else if (labels.Thinned())
        what = QCoreApplication::translate("Legibility",
                                           "it is labelled every %1° instead of every %2°, in %3 "
                                           "points")
                   .arg(labels.Every)
                   .arg(labels.UsualEvery)
                   .arg(labels.Points);
    else
        what = SmallerLabels(labels);
    return QCoreApplication::translate("Legibility",
                                       "The scale's divisions are short for its labels: %1.")
        .arg(what);
}

// The drum's vernier, whose labels give way to its 1' alone.
std::optional<QString> DrumLabelNote(const TExactScale& scale) {
    if (!scale.Drum())
        return std::nullopt;
    const TLabelling& labels = scale.Drum()->Plan().VernierLabels;
    if (!labels.Shrunk() && !labels.Thinned())
        return std::nullopt;
    // For the drum, any thinning is reported as only the 1′ label being kept, whatever its Every
    // value.
    const QString what = labels.Thinned()
                             ? QCoreApplication::translate("Legibility", "only its 1′ is labelled")
                             : SmallerLabels(labels);
    return QCoreApplication::translate("Legibility",
                                       "The drum's vernier divisions are short for its labels: %1.")
        .arg(what);
}

} // namespace

std::optional<QString> TLegibility::ExactWarning(const TExactScale& scale, bool mirror, int dpi,
                                                 double lineWidthMm) {
    QStringList said;
    // Every check runs. Their order fixes the order of the sentences: dots, merging lines, then
    // the main, vernier and drum labels, joined by spaces.
    for (const auto& warning :
         {DotWarning(scale, mirror, dpi), MergeWarning(scale, lineWidthMm), MainLabelNote(scale),
          VernierLabelNote(scale), DrumLabelNote(scale)})
        if (warning)
            said << *warning;
    if (said.isEmpty())
        return std::nullopt;
    return said.join(QLatin1Char(' '));
}
