// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/scale/ScalePlan.h"

#include "engine/Settings.h"
#include "engine/scale/DrawingExtent.h"
#include "engine/scale/Rounding.h"
#include "engine/scale/SextantScaleMaker.h"

#include <atomic>
#include <cmath>
#include <utility>

// Every value is computed exactly as the classic drawing always computed it (extended-precision
// expressions, double working values, the placement's rounding), so that walking the plan
// draws the very same calls.

namespace {

constexpr long double DegToRad = 0.017453292519943295769L;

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

// Builds one plan: the steps of the classic drawing, kept as values instead of drawn.
class TPlanner {
public:
    TPlanner(const TSextantScaleMaker& maker, const TPlacement& placement, TCanvas& metrics)
        : M(maker), P(placement), Metrics(metrics), Ticks(maker.CDSextant ? CDTicks : NormalTicks),
          Design(maker.CDSextant ? TArcDesign{} : placement.Design()) {}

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
        Plan.VernierFontSize = M.CDSextant ? 6 : 8;
        if (M.PaintVernier && !Design.WholeDegreesOnly)
            PlanVernier();
        if (M.CDSextant)
            PlanDisc();
        PlanCaption();
        return std::move(Plan);
    }

private:
    const TSextantScaleMaker& M;
    const TPlacement& P;
    TCanvas& Metrics;
    const TTickFactors& Ticks;
    const TArcDesign Design;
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
            if (i % D == 0 && (i / D + LabelPhase) % 10 == 0)
                tick.Label = Label(MainLabel(i / D), M.Font.Size, tick.DrawingAngle, direction,
                                   tick.InnerRadius, true);
            Plan.MainTicks.push_back(std::move(tick));
            ++i;
            A = P.MainTickAngle(Graduation, A, i);
        }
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

    // The vernier of one-minute steps: long and labelled every 10', longer every 5'.
    TVernierClass MinuteVernierTick(std::int32_t j, std::int32_t N) const {
        if (j % 10 == 0)
            return {TTickClass::VernierTen, Ticks.VernierTen, VernierLabel(j, N)};
        if (j % 5 == 0)
            return {TTickClass::VernierFive, Ticks.VernierFive, QString()};
        return {TTickClass::VernierShort, Ticks.VernierShort, QString()};
    }

    // A finer vernier: longer at whole minutes, long and labelled every 1', 2' or 5', the
    // closest that leaves the labels room.
    TVernierClass FineVernierTick(std::int32_t j, std::int32_t labelEvery) const {
        const std::int32_t perMinute = TArcDesign::MinuteSeconds / Design.VernierStepSeconds;
        if (j % perMinute != 0)
            return {TTickClass::VernierShort, Ticks.VernierShort, QString()};
        const std::int32_t minute = j / perMinute;
        if (minute % labelEvery != 0)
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

    void PlanVernier() {
        const std::int32_t N = Graduation.VernierDivisions;
        const bool fine = Design.VernierStepSeconds != TArcDesign::MinuteSeconds;
        const std::int32_t labelEvery = fine ? FineVernierLabelInterval() : 10;
        double A = HalfRange;
        for (std::int32_t j = 0; j <= N; ++j) {
            const TVernierClass c = fine ? FineVernierTick(j, labelEvery) : MinuteVernierTick(j, N);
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
                tick.Label = Label(c.Label, Plan.VernierFontSize, tick.DrawingAngle, direction,
                                   tick.OuterRadius, false);
            Plan.VernierTicks.push_back(std::move(tick));
            A = P.VernierTickAngle(Graduation, A, j + 1);
        }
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

void Line(TCanvas& canvas, const QPointF& from, const QPointF& to) {
    canvas.MoveTo(from.x(), from.y());
    canvas.LineTo(to.x(), to.y());
}

void DrawCircle(TCanvas& canvas, const TPlannedCircle& circle) {
    canvas.Ellipse(circle.X1, circle.Y1, circle.X2, circle.Y2);
}

void AddCircle(TDrawingExtent& extent, const TPlannedCircle& circle) {
    extent.AddEllipse({circle.X1, circle.Y1}, {circle.X2, circle.Y2});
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
    extent.AddText(Angle, Origin(textHeight, width, placement), width, metrics.TextHeight(Text));
}

double TPlannedCaption::Left(double textWidth, const TPlacement& placement) const {
    const long double cx = CentreX, w = textWidth;
    return placement.Coordinate(cx - w / 2);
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
    const double textHeight = canvas.TextHeight(QStringLiteral("0"));
    canvas.SetLayer(TLayer::Centre);
    DrawCircle(canvas, CentreMark);
    Line(canvas, {CentreMark.X1, Centre.y()}, {CentreMark.X2, Centre.y()});
    Line(canvas, {Centre.x(), CentreMark.Y1}, {Centre.x(), CentreMark.Y2});
    const int savedSize = canvas.FontSize();
    const TPlannedTick* previous = nullptr;
    for (const TPlannedTick& tick : MainTicks) {
        if (tick.Radial) {
            canvas.SetLayer(TLayer::Radials);
            Line(canvas, Centre, tick.Outer);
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
    canvas.SetLayer(TLayer::Caption);
    canvas.SetFontSize(Caption.FontSize);
    const double captionWidth = canvas.TextWidth(Caption.Text);
    canvas.TextOut(Caption.Left(captionWidth, placement), Caption.Y, Caption.Text);
    // After the CD's caption the original program sets 8 points before the size is restored;
    // the trace keeps that step.
    if (CDLayout)
        canvas.SetFontSize(8);
    canvas.SetFontSize(savedSize);
}

void TScalePlan::AddTo(TDrawingExtent& extent, TCanvas& metrics,
                       const TPlacement& placement) const {
    metrics.FontAssign(Font);
    const double textHeight = metrics.TextHeight(QStringLiteral("0"));
    AddCircle(extent, CentreMark);
    extent.AddLine({CentreMark.X1, Centre.y()}, {CentreMark.X2, Centre.y()});
    extent.AddLine({Centre.x(), CentreMark.Y1}, {Centre.x(), CentreMark.Y2});
    const TPlannedTick* previous = nullptr;
    for (const auto* ticks : {&MainTicks, &VernierTicks})
        for (const TPlannedTick& tick : *ticks) {
            if (tick.Radial)
                extent.AddLine(Centre, tick.Outer);
            extent.AddLine(tick.Inner, tick.Outer);
            if (previous != nullptr && ticks == &MainTicks)
                extent.AddLine(tick.Outer, previous->Outer);
            previous = &tick;
            if (tick.Label)
                tick.Label->AddTo(extent, metrics, textHeight, placement);
        }
    if (Disc)
        AddCircle(extent, *Disc);
    metrics.SetFontSize(Caption.FontSize);
    const double captionWidth = metrics.TextWidth(Caption.Text);
    extent.AddText(0, {Caption.Left(captionWidth, placement), Caption.Y}, captionWidth,
                   metrics.TextHeight(Caption.Text));
    metrics.SetFontSize(Font.Size);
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
