// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/scale/ScalePlan.h"

#include "engine/Settings.h"
#include "engine/scale/DrawingExtent.h"
#include "engine/scale/Rounding.h"
#include "engine/scale/SextantScaleMaker.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <utility>

// Every value is computed exactly as the classic drawing always computed it (extended-precision
// expressions, double working values, the placement's rounding), so that walking the plan
// draws the very same calls.

namespace {

constexpr long double DegToRad = 0.017453292519943295769L;
constexpr double MillimetresPerPoint = 25.4 / 72;

std::atomic<long> MadePlans{0};
std::atomic<long> DrawnPlans{0};

// Tick radii as fractions of the arc radius: main ticks run inwards from the arc, vernier ticks
// outwards. The CD layout uses longer ticks for its smaller radius.
struct TTickFactors {
    long double Subdivision, WholeDegree, FiveDegrees, TenDegrees;
    long double VernierShort, VernierFive, VernierTen;
};
constexpr TTickFactors NormalTicks{0.995L, 0.992L, 0.985L, 0.98L, 1.01L, 1.015L, 1.02L};
constexpr TTickFactors CDTicks{0.99L, 0.984L, 0.97L, 0.96L, 1.02L, 1.03L, 1.04L};

// Stores an extended-precision result in a double working value.
double Stored(long double value) {
    return static_cast<double>(value);
}

// The direction of drawing angle a (degrees, 0 straight down), computed once per tick.
struct TDirection {
    double Sin = 0, Cos = 0;
    explicit TDirection(double a) { SinCosDeg(a, Sin, Cos); }
};

void AddGraduationTo(const TScalePlan& plan, TDrawingExtent& extent, TCanvas& metrics,
                     const TPlacement& placement);

// Builds one plan: the steps of the classic drawing, kept as values instead of drawn.
class TPlanner {
public:
    TPlanner(const TSextantScaleMaker& maker, const TPlacement& placement, TCanvas& metrics)
        : M(maker), P(placement), Metrics(metrics), Ticks(maker.CDSextant ? CDTicks : NormalTicks),
          Design(maker.CDSextant ? TArcDesign{} : placement.Design()),
          LineWidth(placement.ClearanceLineWidth()) {}

    TScalePlan Make() {
        Plan.Font = M.Font;
        Plan.CDLayout = M.CDSextant;
        // The CD keeps its own quarter circle, whatever the instrument.
        const double arc = ArcDrawn(M.InstrumentType, Design);
        HalfRange = M.CDSextant ? 45 : arc / 2;
        CheckDivisions();
        const std::int32_t divisions = Design.WholeDegreesOnly ? 1 : M.DivPerDegree;
        const std::int32_t vernierDivisions = VernierDivisions(divisions);
        Arc = P.PlaceArc(HalfRange);
        PlanCentreMark();
        if (M.MirrorSextant)
            HalfRange = 2 * HalfRange;
        if (M.CDSextant)
            Arc.Radius = P.DiscRadius();
        CheckReadingRange();
        Graduation = {HalfRange, M.CDSextant ? 5 : 9, divisions, vernierDivisions};
        LabelPhase = ReadingLabelPhase();
        Plan.Arc = Arc;
        Plan.Graduation = Graduation;
        PlanMainGraduation();
        PlanMainLabels();
        Plan.VernierFontSize = M.CDSextant ? 6 : 8;
        if (M.PaintVernier && !Design.WholeDegreesOnly)
            PlanVernier();
        if (M.CDSextant)
            PlanDisc();
        PlanCaption();
        PlanRadials();
        if (LineWidth)
            SetCaptionInFreeSpace();
        return std::move(Plan);
    }

private:
    const TSextantScaleMaker& M;
    const TPlacement& P;
    TCanvas& Metrics;
    const TTickFactors& Ticks;
    const TArcDesign Design;
    // Where the labels are typeset clear of all other ink, the width of the lines.
    const std::optional<double> LineWidth;
    TScalePlan Plan;
    double HalfRange = 0;
    TArcPlacement Arc;
    TGraduation Graduation;
    // Added to a tick's degree before its class is found, so that an arc of any span has its
    // long ticks and labels at whole fives and tens of the reading.
    std::int32_t LabelPhase = 0;

    // N vernier divisions over N - 1 main ones, one step of the vernier apart; the minute's
    // vernier keeps the whole-number division of the original program.
    std::int32_t VernierDivisions(std::int32_t divisions) const {
        if (Design.VernierStepSeconds == TArcDesign::MinuteSeconds)
            return 60 / divisions;
        const std::int32_t step = Design.VernierStepSeconds;
        if (step <= 0 || 3600 % step != 0 || (3600 / step) % divisions != 0)
            throw EScaleError("Invalid vernier step for these divisions per degree");
        return 3600 / step / divisions;
    }

    // An arc of its own span must read whole degrees at both ends.
    void CheckReadingRange() const {
        if (Design.ArcDeg > 0 && std::abs(2 * HalfRange - std::rint(2 * HalfRange)) > 1e-9)
            throw EScaleError("Invalid arc span: the reading range must be whole degrees");
    }

    std::int32_t ReadingLabelPhase() const {
        if (Design.ArcDeg <= 0)
            return 0;
        return (10 - Round(2.0L * HalfRange) % 10) % 10;
    }

    // The drawing divides by the divisions and the vernier by 60 div D; outside 1 ... 60 the
    // original arithmetic faults or never ends, so it is refused before anything is drawn.
    void CheckDivisions() const {
        if (M.DivPerDegree < 1 || M.DivPerDegree > 60)
            throw EScaleError("Invalid number of divisions per degree (use 1 to 60)");
    }

    double DrawingAngle(double readingAngle) const {
        return M.MirrorSextant ? readingAngle / 2 : readingAngle;
    }

    // The point at radius r from the centre in that direction.
    QPointF PolarPoint(const TDirection& d, double r) const {
        return {P.Coordinate(static_cast<long double>(d.Sin) * r + Arc.CentreX),
                P.Coordinate(static_cast<long double>(d.Cos) * r + Arc.CentreY)};
    }

    TPlannedLabel Label(const QString& text, int fontSize, double a, const TDirection& d,
                        double radius, bool insideByTextHeight) const {
        return {text,  fontSize, P.TextAngle(a), Arc.CentreX,       Arc.CentreY,
                d.Sin, d.Cos,    radius,         insideByTextHeight};
    }

    void PlanCentreMark() {
        const long double cx = Arc.CentreX, cy = Arc.CentreY, g = Arc.CentreMarkRadius;
        Plan.Centre = {P.Coordinate(cx), P.Coordinate(cy)};
        Plan.CentreMark = {P.Coordinate(cx - g), P.Coordinate(cy - g), P.Coordinate(cx + g),
                           P.Coordinate(cy + g)};
    }

    // The class of main tick i and its inner radius as a fraction of the arc's.
    std::pair<TTickClass, long double> MainTickClass(std::int32_t i, std::int32_t D) const {
        if (i % D != 0)
            return {TTickClass::Subdivision, Ticks.Subdivision};
        const std::int32_t d = i / D + LabelPhase;
        if (d % 5 != 0)
            return {TTickClass::WholeDegree, Ticks.WholeDegree};
        if (d % 10 != 0)
            return {TTickClass::FiveDegrees, Ticks.FiveDegrees};
        return {TTickClass::TenDegrees, Ticks.TenDegrees};
    }

    // The two ends of the reading range and, on the CD, its centre line.
    bool IsRadialLine(std::int32_t i, std::int32_t D) const {
        return i == 0 || i == Round(2.0L * HalfRange * D) ||
               (M.CDSextant && i == Round(D * static_cast<long double>(HalfRange)));
    }

    // Each radial from the centre to the outer end of its tick, as the original program draws
    // it; where labels are typeset, from the centre (or the end of the centre mark's arm it
    // would run along) to where its tick begins, broken about every label in its way.
    void PlanRadials() {
        TDrawingExtent labels;
        if (LineWidth)
            labels = LabelInk();
        for (TPlannedTick& tick : Plan.MainTicks) {
            if (!tick.Radial)
                continue;
            if (!LineWidth) {
                tick.RadialPieces = {QLineF(Plan.Centre, tick.Outer)};
                continue;
            }
            const TDirection direction(tick.DrawingAngle);
            const bool alongAnArm =
                std::abs(direction.Sin) < 1e-12 || std::abs(direction.Cos) < 1e-12;
            const QPointF start =
                alongAnArm ? PolarPoint(direction, Arc.CentreMarkRadius) : Plan.Centre;
            tick.RadialPieces = labels.ClearPieces(QLineF(start, tick.Inner), *LineWidth);
        }
    }

    // Every text mode places a label alike, so its room is measured for the widest of them:
    // the glyphs' outline drawn with the line.
    void PrepareMetrics() {
        P.PrepareSurface(Metrics);
        Metrics.SetTextMode(TTextMode::Outline);
    }

    double MainTextHeight() {
        Metrics.FontAssign(M.Font);
        Metrics.SetFontSize(Plan.MainFontSize);
        return Metrics.TextHeight(QStringLiteral("0"));
    }

    // The labels' glyphs as the surface will draw them.
    TDrawingExtent LabelInk() {
        PrepareMetrics();
        const double textHeight = MainTextHeight();
        TDrawingExtent ink;
        for (const auto* ticks : {&Plan.MainTicks, &Plan.VernierTicks})
            for (const TPlannedTick& tick : *ticks)
                if (tick.Label)
                    tick.Label->AddTo(ink, Metrics, textHeight, P);
        return ink;
    }

    // The credit line where the original program puts it, unless that is too near other ink:
    // then the nearest place along the centre line that is free, between the centre mark and
    // the labels, or above the centre mark.
    void SetCaptionInFreeSpace() {
        PrepareMetrics();
        TDrawingExtent ink;
        ink.SetLineWidth(*LineWidth);
        AddGraduationTo(Plan, ink, Metrics, P);
        Metrics.FontAssign(M.Font);
        Metrics.SetFontSize(Plan.Caption.FontSize);
        const QString& text = Plan.Caption.Text;
        const double width = Metrics.TextWidth(text);
        const double height = Metrics.TextHeight(text);
        const QRectF glyphs = Metrics.TextInkBox(text);
        const auto freeAt = [&](double y) {
            TDrawingExtent caption;
            caption.BeginPart(1, TInkClearance::Free, QStringLiteral("caption"));
            caption.AddText(0, {Plan.Caption.Left(width, P), y}, width, height, glyphs,
                            Plan.Caption.FontSize * MillimetresPerPoint, text);
            return ink.Admits(caption);
        };
        const double usual = Plan.Caption.Y;
        if (freeAt(usual))
            return;
        const double step = height / 4;
        const double cy = Arc.CentreY, mark = Arc.CentreMarkRadius, r = Arc.Radius;
        // Away from the centre on the CD, whose caption stands above it.
        const double sign = M.CDSextant ? -1 : 1;
        std::vector<double> places;
        for (double offset = step; offset < r; offset += step)
            for (const double y : {usual + offset, usual - offset})
                if (sign * (y - cy) > mark && sign * (y - cy) < r)
                    places.push_back(y);
        const double beyondTheMark =
            cy - sign * (mark + TDrawingExtent::FreeGapMm) - (sign > 0 ? height : 0);
        for (double offset = 0; offset < r; offset += step)
            places.push_back(beyondTheMark - sign * offset);
        for (const double y : places)
            if (freeAt(y)) {
                Plan.Caption.Y = y;
                return;
            }
    }

    QString MainLabel(std::int32_t d) const {
        if (M.CDSextant)
            return QString::number(d);
        return QString::number(Round(2.0L * HalfRange - d));
    }

    void PlanMainGraduation() {
        const std::int32_t D = Graduation.Divisions;
        std::int32_t i = -Graduation.Overrun * D;
        double A = -(Graduation.Overrun + HalfRange);
        while (P.HasMainTick(Graduation, A, i)) {
            const auto [tickClass, factor] = MainTickClass(i, D);
            TPlannedTick tick;
            tick.Index = i;
            tick.ReadingAngle = A;
            tick.DrawingAngle = DrawingAngle(A);
            tick.Class = tickClass;
            tick.InnerRadius = Stored(factor * static_cast<long double>(Arc.Radius));
            tick.OuterRadius = Arc.Radius;
            const TDirection direction(tick.DrawingAngle);
            tick.Inner = PolarPoint(direction, tick.InnerRadius);
            tick.Outer = PolarPoint(direction, Arc.Radius);
            tick.Radial = IsRadialLine(i, D);
            Plan.MainTicks.push_back(std::move(tick));
            ++i;
            A = P.MainTickAngle(Graduation, A, i);
        }
    }

    // Whether main tick i is labelled when every so many degrees of the reading are (0: the
    // ends alone). The usual labels stand every 10 degrees; fewer keep the ends among them.
    bool MainLabelled(std::int32_t i, std::int32_t every) const {
        const std::int32_t D = Graduation.Divisions;
        if (i % D != 0 || (i / D + LabelPhase) % 10 != 0)
            return false;
        if (every == 10)
            return true;
        if (i == 0 || i == Round(2.0L * HalfRange * D))
            return true;
        return every != 0 && MainLabel(i / D).toInt() % every == 0;
    }

    void LabelMainTicks(std::int32_t every, int points) {
        for (TPlannedTick& tick : Plan.MainTicks) {
            tick.Label.reset();
            if (MainLabelled(tick.Index, every))
                tick.Label =
                    Label(MainLabel(tick.Index / Graduation.Divisions), points, tick.DrawingAngle,
                          TDirection(tick.DrawingAngle), tick.InnerRadius, true);
        }
    }

    // The usual labels, or where they are typeset, the largest size down to the smallest
    // legible one at which they keep clear of each other and of the ticks, and failing that
    // fewer of them.
    void PlanMainLabels() {
        const int usual = M.Font.Size;
        Plan.MainLabels = {usual, usual, 10, 10};
        if (LineWidth) {
            PrepareMetrics();
            Metrics.FontAssign(M.Font);
            Plan.MainLabels = TLabelling::Choose(
                usual, 10, {10, 20, 30, 40, 60, 90, 0}, [&](int every, int size) {
                    LabelMainTicks(every, size);
                    return LabelsKeepClear(Plan.MainTicks, true, Metrics, size, *LineWidth, P);
                });
        }
        Plan.MainFontSize = Plan.MainLabels.Points;
        LabelMainTicks(Plan.MainLabels.Every, Plan.MainLabels.Points);
    }

    QString VernierLabel(std::int32_t j, std::int32_t N) const {
        if (M.CDSextant)
            return j == N ? QStringLiteral("A") : QString::number(N - j);
        return j == 0 ? QStringLiteral("A") : QString::number(j);
    }

    struct TVernierClass {
        TTickClass Class;
        long double Factor;
        QString Label;
    };

    // Whether the vernier's minute is labelled when every so many are (0: the A alone).
    static bool Labelled(std::int32_t minute, std::int32_t every) {
        return every == 0 ? minute == 0 : minute % every == 0;
    }

    // The vernier of one-minute steps: long and labelled every 10', longer every 5'. Where the
    // labels are typeset they go by the minute each tick reads (on the CD the vernier counts
    // down to its A), may be fewer, and the A is always labelled.
    TVernierClass MinuteVernierTick(std::int32_t j, std::int32_t N, std::int32_t labelEvery) const {
        const std::int32_t minute = LineWidth && M.CDSextant ? N - j : j;
        const bool labelled = LineWidth ? Labelled(minute, labelEvery) : minute % 10 == 0;
        const QString label = labelled ? VernierLabel(j, N) : QString();
        if (minute % 10 == 0)
            return {TTickClass::VernierTen, Ticks.VernierTen, label};
        if (minute % 5 == 0)
            return {TTickClass::VernierFive, Ticks.VernierFive, label};
        return {TTickClass::VernierShort, Ticks.VernierShort, label};
    }

    // A finer vernier: longer at whole minutes, long and labelled every 1', 2' or 5', the
    // closest that leaves the labels room.
    TVernierClass FineVernierTick(std::int32_t j, std::int32_t labelEvery) const {
        const std::int32_t perMinute = TArcDesign::MinuteSeconds / Design.VernierStepSeconds;
        if (j % perMinute != 0)
            return {TTickClass::VernierShort, Ticks.VernierShort, QString()};
        const std::int32_t minute = j / perMinute;
        if (!Labelled(minute, labelEvery))
            return {TTickClass::VernierFive, Ticks.VernierFive, QString()};
        return {TTickClass::VernierTen, Ticks.VernierTen,
                minute == 0 ? QStringLiteral("A") : QString::number(minute)};
    }

    double VernierTextWidth(const QString& text) const {
        Metrics.FontAssign(M.Font);
        Metrics.SetFontSize(Plan.VernierFontSize);
        return Metrics.TextWidth(text);
    }

    std::int32_t FineVernierLabelInterval() const {
        const std::int32_t N = Graduation.VernierDivisions;
        const std::int32_t perMinute = TArcDesign::MinuteSeconds / Design.VernierStepSeconds;
        const long double stepDegrees = DrawingAngle(
            static_cast<double>((N - 1) / (static_cast<long double>(N) * Graduation.Divisions)));
        const long double minuteLength =
            perMinute * stepDegrees * DegToRad * Ticks.VernierTen * Arc.Radius;
        const double widest = VernierTextWidth(QString::number(N / perMinute));
        for (const std::int32_t every : {1, 2})
            if (every * minuteLength >= 1.5L * widest)
                return every;
        return 5;
    }

    // The usual labels, or where they are typeset, the largest size down to the smallest
    // legible one at which they keep clear of each other and of the ticks, and failing that
    // fewer of them.
    void PlanVernier() {
        const bool fine = Design.VernierStepSeconds != TArcDesign::MinuteSeconds;
        const std::int32_t usual = fine ? FineVernierLabelInterval() : 10;
        const int points = Plan.VernierFontSize;
        Plan.VernierLabels = {points, points, usual, usual};
        if (!LineWidth) {
            Plan.VernierTicks = VernierTicks(fine, usual, points);
            return;
        }
        PrepareMetrics();
        Metrics.FontAssign(M.Font);
        Plan.VernierLabels = TLabelling::Choose(
            points, usual, {1, 2, 5, 10, 20, 30, 60, 0}, [&](int every, int size) {
                return LabelsKeepClear(VernierTicks(fine, every, size), false, Metrics, size,
                                       *LineWidth, P);
            });
        Plan.VernierFontSize = Plan.VernierLabels.Points;
        Plan.VernierTicks = VernierTicks(fine, Plan.VernierLabels.Every, Plan.VernierFontSize);
    }

    std::vector<TPlannedTick> VernierTicks(bool fine, std::int32_t labelEvery, int points) const {
        std::vector<TPlannedTick> ticks;
        const std::int32_t N = Graduation.VernierDivisions;
        double A = HalfRange;
        for (std::int32_t j = 0; j <= N; ++j) {
            const TVernierClass c =
                fine ? FineVernierTick(j, labelEvery) : MinuteVernierTick(j, N, labelEvery);
            TPlannedTick tick;
            tick.Index = j;
            tick.ReadingAngle = A;
            tick.DrawingAngle = DrawingAngle(A);
            tick.Class = c.Class;
            tick.InnerRadius = Arc.Radius;
            tick.OuterRadius = Stored(c.Factor * Arc.Radius);
            const TDirection direction(tick.DrawingAngle);
            tick.Inner = PolarPoint(direction, Arc.Radius);
            tick.Outer = PolarPoint(direction, tick.OuterRadius);
            if (!c.Label.isEmpty())
                tick.Label =
                    Label(c.Label, points, tick.DrawingAngle, direction, tick.OuterRadius, false);
            ticks.push_back(std::move(tick));
            A = P.VernierTickAngle(Graduation, A, j + 1);
        }
        return ticks;
    }

    void PlanDisc() {
        const long double cx = Arc.CentreX, cy = Arc.CentreY, r = Arc.Radius;
        Plan.Disc = TPlannedCircle{P.Coordinate(cx - r), P.Coordinate(cy - r), P.Coordinate(cx + r),
                                   P.Coordinate(cy + r)};
    }

    void PlanCaption() {
        const QString address = QString::fromUtf8(Settings::CreditAddress);
        const long double cy = Arc.CentreY, r = Arc.Radius;
        if (M.CDSextant) {
            Plan.Caption = {QStringLiteral("Astrolune CD-Sextant - ") + address, 7, Arc.CentreX,
                            P.Coordinate(cy - 2.0L * r / 3)};
        } else {
            Plan.Caption = {QStringLiteral("Astrolune Arc Scale - ") + address, 8, Arc.CentreX,
                            P.Coordinate(2.0L * r / 3 + cy)};
        }
    }
};

void AddCircle(TDrawingExtent& extent, const TPlannedCircle& circle) {
    extent.AddEllipse({circle.X1, circle.Y1}, {circle.X2, circle.Y2});
}

// Everything of the plan but its caption.
void AddGraduationTo(const TScalePlan& plan, TDrawingExtent& extent, TCanvas& metrics,
                     const TPlacement& placement) {
    metrics.FontAssign(plan.Font);
    metrics.SetFontSize(plan.MainFontSize);
    const double textHeight = metrics.TextHeight(QStringLiteral("0"));
    const TPlannedCircle& mark = plan.CentreMark;
    const QPointF& centre = plan.Centre;
    const bool wholePage = !plan.BandOnly;
    std::size_t lines = 2, texts = 0;
    for (const auto* ticks : {&plan.MainTicks, &plan.VernierTicks})
        for (const TPlannedTick& tick : *ticks) {
            lines += 2 + tick.RadialPieces.size();
            texts += tick.Label ? 1 : 0;
        }
    extent.Reserve(lines, texts);
    if (wholePage) {
        AddCircle(extent, mark);
        extent.AddLine({mark.X1, centre.y()}, {mark.X2, centre.y()});
        extent.AddLine({centre.x(), mark.Y1}, {centre.x(), mark.Y2});
    }
    const TPlannedTick* previous = nullptr;
    for (const auto* ticks : {&plan.MainTicks, &plan.VernierTicks})
        for (const TPlannedTick& tick : *ticks) {
            if (wholePage)
                for (const QLineF& piece : tick.RadialPieces)
                    extent.AddLine(piece.p1(), piece.p2());
            extent.AddLine(tick.Inner, tick.Outer);
            if (previous != nullptr && ticks == &plan.MainTicks)
                extent.AddLine(tick.Outer, previous->Outer);
            previous = &tick;
            if (tick.Label)
                tick.Label->AddTo(extent, metrics, textHeight, placement);
        }
    if (wholePage && plan.Disc)
        AddCircle(extent, *plan.Disc);
}

void Line(TCanvas& canvas, const QPointF& from, const QPointF& to) {
    canvas.MoveTo(from.x(), from.y());
    canvas.LineTo(to.x(), to.y());
}

void DrawCircle(TCanvas& canvas, const TPlannedCircle& circle) {
    canvas.Ellipse(circle.X1, circle.Y1, circle.X2, circle.Y2);
}

} // namespace

TLayer LayerOf(TTickClass tickClass) {
    switch (tickClass) {
    case TTickClass::Subdivision:
        return TLayer::TicksMinor;
    case TTickClass::WholeDegree:
        return TLayer::TicksDegree;
    case TTickClass::FiveDegrees:
        return TLayer::TicksFive;
    case TTickClass::TenDegrees:
        return TLayer::TicksTen;
    case TTickClass::VernierShort:
    case TTickClass::VernierFive:
    case TTickClass::VernierTen:
        return TLayer::VernierTicks;
    case TTickClass::DrumMinute:
    case TTickClass::DrumFiveMinutes:
    case TTickClass::DrumTenMinutes:
    case TTickClass::DrumIndex:
        return TLayer::DrumTicks;
    case TTickClass::DrumVernierShort:
    case TTickClass::DrumVernierLong:
        return TLayer::DrumVernier;
    }
    return TLayer::TicksMinor;
}

QPointF TPlannedLabel::Origin(double textHeight, double textWidth,
                              const TPlacement& placement) const {
    const double top =
        InsideByTextHeight ? Stored(static_cast<long double>(Radius) - textHeight) : Radius;
    const double halfWidth = placement.HalfTextWidth(textWidth);
    const long double sin = Sin, cos = Cos;
    return {placement.Coordinate(sin * top + CentreX - cos * halfWidth),
            placement.Coordinate(cos * top + CentreY + sin * halfWidth)};
}

void TPlannedLabel::Draw(TCanvas& canvas, double textHeight, const TPlacement& placement) const {
    const QPointF origin = Origin(textHeight, canvas.TextWidth(Text), placement);
    DrawRotatedText(canvas, Angle, origin.x(), origin.y(), Text);
}

void TPlannedLabel::AddTo(TDrawingExtent& extent, TCanvas& metrics, double textHeight,
                          const TPlacement& placement) const {
    metrics.SetFontSize(FontSize);
    const double width = metrics.TextWidth(Text);
    extent.AddText(Angle, Origin(textHeight, width, placement), width, metrics.TextHeight(Text),
                   metrics.TextInkBox(Text), FontSize * MillimetresPerPoint, Text);
}

double TPlannedCaption::Left(double textWidth, const TPlacement& placement) const {
    const long double cx = CentreX, w = textWidth;
    return placement.Coordinate(cx - w / 2);
}

TLabelling TLabelling::Choose(int usualPoints, int usualEvery, std::initializer_list<int> intervals,
                              const std::function<bool(int every, int points)>& fits) {
    int last = usualEvery;
    for (const int every : intervals) {
        if (every != 0 && every < usualEvery)
            continue;
        last = every;
        // Smaller labels only ever leave more room: the largest that fits is found by halving.
        if (fits(every, usualPoints))
            return {usualPoints, usualPoints, every, usualEvery};
        if (usualPoints <= MinimumPoints || !fits(every, MinimumPoints))
            continue;
        int fitting = MinimumPoints, failing = usualPoints;
        while (failing - fitting > 1) {
            const int middle = (fitting + failing) / 2;
            (fits(every, middle) ? fitting : failing) = middle;
        }
        return {fitting, usualPoints, every, usualEvery};
    }
    return {usualPoints, usualPoints, last, usualEvery};
}

bool LabelsKeepClear(const std::vector<TPlannedTick>& ticks, bool chords, TCanvas& metrics,
                     int points, double lineWidth, const TPlacement& placement) {
    metrics.SetFontSize(points);
    const double textHeight = metrics.TextHeight(QStringLiteral("0"));
    TDrawingExtent ink;
    ink.SetLineWidth(lineWidth);
    const double space = metrics.TextWidth(QStringLiteral(" "));
    const double sizeMm = points * MillimetresPerPoint;
    // Lines meet the rule only with the labels, so a line whose box keeps farther from every
    // label than the rule asks is left out: the graduation has far more lines than labels.
    const double reach = TDrawingExtent::TextGapPerSize * sizeMm + lineWidth + space + 1;
    std::vector<QRectF> labels;
    for (const TPlannedTick& tick : ticks) {
        if (!tick.Label)
            continue;
        const QString& text = tick.Label->Text;
        const double width = metrics.TextWidth(text);
        const QRectF glyphs = metrics.TextInkBox(text).adjusted(-space / 2, 0, space / 2, 0);
        const QPointF origin = tick.Label->Origin(textHeight, width, placement);
        const double height = metrics.TextHeight(text);
        TDrawingExtent cell;
        cell.KeepBoundsOnly();
        cell.AddText(tick.Label->Angle, origin, width, height);
        labels.push_back(cell.Bounds().adjusted(-reach, -reach, reach, reach));
        ink.AddText(tick.Label->Angle, origin, width, height, glyphs, sizeMm, text);
    }
    const auto nearLabel = [&labels](const QPointF& a, const QPointF& b) {
        const double left = std::min(a.x(), b.x()), right = std::max(a.x(), b.x());
        const double top = std::min(a.y(), b.y()), bottom = std::max(a.y(), b.y());
        return std::any_of(labels.begin(), labels.end(), [&](const QRectF& label) {
            return left <= label.right() && label.left() <= right && top <= label.bottom() &&
                   label.top() <= bottom;
        });
    };
    std::vector<QLineF> near;
    for (std::size_t k = 0; k < ticks.size(); ++k) {
        if (nearLabel(ticks[k].Inner, ticks[k].Outer))
            near.emplace_back(ticks[k].Inner, ticks[k].Outer);
        if (chords && k > 0 && nearLabel(ticks[k].Outer, ticks[k - 1].Outer))
            near.emplace_back(ticks[k].Outer, ticks[k - 1].Outer);
    }
    ink.Reserve(near.size(), 0);
    for (const QLineF& line : near)
        ink.AddLine(line.p1(), line.p2());
    return ink.Clashes(1).empty();
}

TScalePlan TScalePlan::Make(const TSextantScaleMaker& maker, const TPlacement& placement,
                            TCanvas& metrics) {
    ++MadePlans;
    return TPlanner(maker, placement, metrics).Make();
}

long TScalePlan::Plans() {
    return MadePlans.load();
}

long TScalePlan::Drawings() {
    return DrawnPlans.load();
}

void TScalePlan::Draw(TCanvas& canvas, const TPlacement& placement) const {
    ++DrawnPlans;
    canvas.FontAssign(Font);
    placement.PrepareSurface(canvas);
    const int savedSize = canvas.FontSize();
    // The classic drawing's labels are always in the font's own size, set once.
    if (MainFontSize != Font.Size)
        canvas.SetFontSize(MainFontSize);
    const double textHeight = canvas.TextHeight(QStringLiteral("0"));
    if (!BandOnly) {
        canvas.SetLayer(TLayer::Centre);
        DrawCircle(canvas, CentreMark);
        Line(canvas, {CentreMark.X1, Centre.y()}, {CentreMark.X2, Centre.y()});
        Line(canvas, {Centre.x(), CentreMark.Y1}, {Centre.x(), CentreMark.Y2});
    }
    const TPlannedTick* previous = nullptr;
    for (const TPlannedTick& tick : MainTicks) {
        if (!BandOnly && !tick.RadialPieces.empty()) {
            canvas.SetLayer(TLayer::Radials);
            for (const QLineF& piece : tick.RadialPieces)
                Line(canvas, piece.p1(), piece.p2());
        }
        canvas.SetLayer(LayerOf(tick.Class));
        Line(canvas, tick.Inner, tick.Outer);
        if (previous != nullptr) {
            canvas.SetLayer(TLayer::Arc);
            canvas.LineTo(previous->Outer.x(), previous->Outer.y());
        }
        previous = &tick;
        if (tick.Label) {
            canvas.SetLayer(TLayer::Labels);
            tick.Label->Draw(canvas, textHeight, placement);
        }
    }
    if (!VernierTicks.empty())
        canvas.SetFontSize(VernierFontSize);
    for (const TPlannedTick& tick : VernierTicks) {
        canvas.SetLayer(TLayer::VernierTicks);
        Line(canvas, tick.Outer, tick.Inner);
        if (tick.Label) {
            canvas.SetLayer(TLayer::VernierLabels);
            tick.Label->Draw(canvas, textHeight, placement);
        }
    }
    if (Disc) {
        canvas.SetLayer(TLayer::Disc);
        canvas.SetBrushStyle(TBrushStyle::Clear);
        DrawCircle(canvas, *Disc);
    }
    if (!BandOnly) {
        canvas.SetLayer(TLayer::Caption);
        canvas.SetFontSize(Caption.FontSize);
        const double captionWidth = canvas.TextWidth(Caption.Text);
        canvas.TextOut(Caption.Left(captionWidth, placement), Caption.Y, Caption.Text);
    }
    // After the CD's caption the original program sets 8 points before the size is restored;
    // the trace keeps that step.
    if (CDLayout)
        canvas.SetFontSize(8);
    canvas.SetFontSize(savedSize);
}

// What the extent holds does not depend on the order it is added in.
void TScalePlan::AddTo(TDrawingExtent& extent, TCanvas& metrics,
                       const TPlacement& placement) const {
    AddGraduationTo(*this, extent, metrics, placement);
    if (BandOnly)
        return;
    metrics.SetFontSize(Caption.FontSize);
    const double captionWidth = metrics.TextWidth(Caption.Text);
    extent.AddText(0, {Caption.Left(captionWidth, placement), Caption.Y}, captionWidth,
                   metrics.TextHeight(Caption.Text), metrics.TextInkBox(Caption.Text),
                   Caption.FontSize * MillimetresPerPoint, Caption.Text);
    metrics.SetFontSize(Font.Size);
}

void TScalePlan::AddBandTo(TDrawingExtent& extent, TCanvas& metrics,
                           const TPlacement& placement) const {
    TScalePlan band = *this;
    band.BandOnly = true;
    AddGraduationTo(band, extent, metrics, placement);
}

double ArcDrawn(TInstrumentType type, const TArcDesign& design) {
    const double own = 2 * InstrumentHalfArc(type);
    return design.ArcDeg > 0 ? design.ArcDeg : own;
}

double InstrumentHalfArc(TInstrumentType type) {
    switch (type) {
    case 0:
        return 30;
    case 1:
        return 45;
    case 2:
        return 22.5;
    default:
        throw EScaleError("Invalid instrument type");
    }
}
