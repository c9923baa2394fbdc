// SPDX-License-Identifier: GPL-3.0-or-later
#include "SextantScaleMaker.h"

#include "ClassicPlacement.h"
#include "Rounding.h"
#include "Settings.h"

#include <cmath>
#include <utility>

namespace {

constexpr long double DegToRad = 0.017453292519943295769L;

// Tick radii as fractions of the arc radius: main ticks run inwards from the arc, vernier ticks
// outwards. The CD layout uses longer ticks for its smaller radius.
struct TTickFactors {
    long double Subdivision, WholeDegree, FiveDegrees, TenDegrees;
    long double VernierShort, VernierFive, VernierTen;
};
constexpr TTickFactors NormalTicks{0.995L, 0.992L, 0.985L, 0.98L, 1.01L, 1.015L, 1.02L};
constexpr TTickFactors CDTicks{0.99L, 0.984L, 0.97L, 0.96L, 1.02L, 1.03L, 1.04L};

double HalfArcOf(TInstrumentType type) {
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

// Stores an extended-precision result in a double working value.
double Stored(long double value) {
    return static_cast<double>(value);
}

struct TPoint {
    double X, Y;
};

// The direction of drawing angle a (degrees, 0 straight down), computed once per tick.
struct TDirection {
    long double Sin, Cos;
    explicit TDirection(double a) {
        double sin = 0, cos = 0;
        SinCosDeg(a, sin, cos);
        Sin = sin;
        Cos = cos;
    }
};

// One DrawScale: the drawing's steps over the placement that puts them on the surface.
// Nothing of it outlives the call.
class TScaleDrawing {
public:
    TScaleDrawing(const TSextantScaleMaker& maker, const TPlacement& placement, TCanvas& canvas)
        : M(maker), P(placement), C(canvas), Ticks(maker.CDSextant ? CDTicks : NormalTicks),
          Design(maker.CDSextant ? TArcDesign{} : placement.Design()) {}

    void Draw() {
        C.FontAssign(M.Font);
        HalfRange = HalfArcOf(M.InstrumentType);
        if (M.CDSextant)
            HalfRange = 45;
        else if (Design.ArcDeg > 0)
            HalfRange = Design.ArcDeg / 2;
        CheckDivisions();
        const std::int32_t divisions = Design.WholeDegreesOnly ? 1 : M.DivPerDegree;
        const std::int32_t vernierDivisions = VernierDivisions(divisions);
        P.PrepareSurface(C);
        TextHeight = C.TextHeight(QStringLiteral("0"));
        Arc = P.PlaceArc(HalfRange);
        DrawCentreMark();
        if (M.MirrorSextant)
            HalfRange = 2 * HalfRange;
        if (M.CDSextant)
            Arc.Radius = P.DiscRadius();
        CheckReadingRange();
        Graduation = {HalfRange, M.CDSextant ? 5 : 9, divisions, vernierDivisions};
        LabelPhase = ReadingLabelPhase();
        SavedSize = C.FontSize();
        DrawMainGraduation();
        if (M.PaintVernier && !Design.WholeDegreesOnly)
            DrawVernier();
        if (M.CDSextant)
            DrawDiscOutline();
        DrawCaption();
        C.SetFontSize(SavedSize);
    }

private:
    const TSextantScaleMaker& M;
    const TPlacement& P;
    TCanvas& C;
    const TTickFactors& Ticks;
    double HalfRange = 0;
    TArcPlacement Arc;
    TGraduation Graduation;
    double TextHeight = 0;
    int SavedSize = 0;
    const TArcDesign Design;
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
    TPoint PolarPoint(const TDirection& d, double r) const {
        return {P.Coordinate(d.Sin * r + Arc.CentreX), P.Coordinate(d.Cos * r + Arc.CentreY)};
    }

    // The top-left corner of a label centred on a tick along the tangent, its top at radius r.
    TPoint LabelOrigin(const TDirection& d, double r, double halfWidth) const {
        return {P.Coordinate(d.Sin * r + Arc.CentreX - d.Cos * halfWidth),
                P.Coordinate(d.Cos * r + Arc.CentreY + d.Sin * halfWidth)};
    }

    void Line(const TPoint& from, const TPoint& to) {
        C.MoveTo(from.X, from.Y);
        C.LineTo(to.X, to.Y);
    }

    void DrawCentreMark() {
        const long double cx = Arc.CentreX, cy = Arc.CentreY, g = Arc.CentreMarkRadius;
        C.SetLayer(TLayer::Centre);
        C.Ellipse(P.Coordinate(cx - g), P.Coordinate(cy - g), P.Coordinate(cx + g),
                  P.Coordinate(cy + g));
        Line({P.Coordinate(cx - g), P.Coordinate(cy)}, {P.Coordinate(cx + g), P.Coordinate(cy)});
        Line({P.Coordinate(cx), P.Coordinate(cy - g)}, {P.Coordinate(cx), P.Coordinate(cy + g)});
    }

    // The class of main tick i: its inner radius as a fraction of the arc's, and its layer.
    std::pair<long double, TLayer> TickClass(std::int32_t i, std::int32_t D) const {
        if (i % D != 0)
            return {Ticks.Subdivision, TLayer::TicksMinor};
        const std::int32_t d = i / D + LabelPhase;
        if (d % 5 != 0)
            return {Ticks.WholeDegree, TLayer::TicksDegree};
        if (d % 10 != 0)
            return {Ticks.FiveDegrees, TLayer::TicksFive};
        return {Ticks.TenDegrees, TLayer::TicksTen};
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

    void DrawMainGraduation() {
        const std::int32_t D = Graduation.Divisions;
        std::int32_t i = -Graduation.Overrun * D;
        double A = -(Graduation.Overrun + HalfRange);
        bool hasPrevious = false;
        TPoint previous{0, 0};
        while (P.HasMainTick(Graduation, A, i)) {
            const auto [factor, layer] = TickClass(i, D);
            const double Ri = Stored(factor * static_cast<long double>(Arc.Radius));
            const double a = DrawingAngle(A);
            const TDirection direction(a);
            const TPoint outer = PolarPoint(direction, Arc.Radius);
            if (IsRadialLine(i, D)) {
                C.SetLayer(TLayer::Radials);
                Line({P.Coordinate(Arc.CentreX), P.Coordinate(Arc.CentreY)}, outer);
            }
            C.SetLayer(layer);
            Line(PolarPoint(direction, Ri), outer);
            if (hasPrevious) {
                C.SetLayer(TLayer::Arc);
                C.LineTo(previous.X, previous.Y);
            }
            previous = outer;
            hasPrevious = true;
            if (i % D == 0 && (i / D + LabelPhase) % 10 == 0) {
                C.SetLayer(TLayer::Labels);
                DrawLabel(MainLabel(i / D), a, direction,
                          Stored(static_cast<long double>(Ri) - TextHeight));
            }
            ++i;
            A = P.MainTickAngle(Graduation, A, i);
        }
    }

    void DrawLabel(const QString& text, double a, const TDirection& direction, double radius) {
        const double halfWidth = P.HalfTextWidth(C.TextWidth(text));
        const TPoint origin = LabelOrigin(direction, radius, halfWidth);
        DrawRotatedText(C, P.TextAngle(a), origin.X, origin.Y, text);
    }

    QString VernierLabel(std::int32_t j, std::int32_t N) const {
        if (M.CDSextant)
            return j == N ? QStringLiteral("A") : QString::number(N - j);
        return j == 0 ? QStringLiteral("A") : QString::number(j);
    }

    // The vernier of one-minute steps: long and labelled every 10', longer every 5'.
    std::pair<long double, QString> MinuteVernierTick(std::int32_t j, std::int32_t N) const {
        if (j % 10 == 0)
            return {Ticks.VernierTen, VernierLabel(j, N)};
        if (j % 5 == 0)
            return {Ticks.VernierFive, QString()};
        return {Ticks.VernierShort, QString()};
    }

    // A finer vernier: longer at whole minutes, long and labelled every 1', 2' or 5', the
    // closest that leaves the labels room.
    std::pair<long double, QString> FineVernierTick(std::int32_t j, std::int32_t labelEvery) const {
        const std::int32_t perMinute = TArcDesign::MinuteSeconds / Design.VernierStepSeconds;
        if (j % perMinute != 0)
            return {Ticks.VernierShort, QString()};
        const std::int32_t minute = j / perMinute;
        if (minute % labelEvery != 0)
            return {Ticks.VernierFive, QString()};
        return {Ticks.VernierTen, minute == 0 ? QStringLiteral("A") : QString::number(minute)};
    }

    std::int32_t FineVernierLabelInterval() {
        const std::int32_t N = Graduation.VernierDivisions;
        const std::int32_t perMinute = TArcDesign::MinuteSeconds / Design.VernierStepSeconds;
        const long double stepDegrees = DrawingAngle(
            static_cast<double>((N - 1) / (static_cast<long double>(N) * Graduation.Divisions)));
        const long double minuteLength =
            perMinute * stepDegrees * DegToRad * Ticks.VernierTen * Arc.Radius;
        const double widest = C.TextWidth(QString::number(N / perMinute));
        for (const std::int32_t every : {1, 2})
            if (every * minuteLength >= 1.5L * widest)
                return every;
        return 5;
    }

    void DrawVernier() {
        const std::int32_t N = Graduation.VernierDivisions;
        C.SetFontSize(M.CDSextant ? 6 : 8);
        const bool fine = Design.VernierStepSeconds != TArcDesign::MinuteSeconds;
        const std::int32_t labelEvery = fine ? FineVernierLabelInterval() : 10;
        double A = HalfRange;
        for (std::int32_t j = 0; j <= N; ++j) {
            const auto [factor, label] =
                fine ? FineVernierTick(j, labelEvery) : MinuteVernierTick(j, N);
            const double Rv = Stored(factor * Arc.Radius);
            const double a = DrawingAngle(A);
            const TDirection direction(a);
            C.SetLayer(TLayer::VernierTicks);
            Line(PolarPoint(direction, Rv), PolarPoint(direction, Arc.Radius));
            if (!label.isEmpty()) {
                C.SetLayer(TLayer::VernierLabels);
                DrawLabel(label, a, direction, Rv);
            }
            A = P.VernierTickAngle(Graduation, A, j + 1);
        }
    }

    void DrawDiscOutline() {
        const long double cx = Arc.CentreX, cy = Arc.CentreY, r = Arc.Radius;
        C.SetLayer(TLayer::Disc);
        C.SetBrushStyle(TBrushStyle::Clear);
        C.Ellipse(P.Coordinate(cx - r), P.Coordinate(cy - r), P.Coordinate(cx + r),
                  P.Coordinate(cy + r));
    }

    void DrawCaption() {
        const QString address = QString::fromUtf8(Settings::CreditAddress);
        const long double cx = Arc.CentreX, cy = Arc.CentreY, r = Arc.Radius;
        C.SetLayer(TLayer::Caption);
        if (M.CDSextant) {
            C.SetFontSize(7);
            const QString text = QStringLiteral("Astrolune CD-Sextant - ") + address;
            const long double w = C.TextWidth(text);
            C.TextOut(P.Coordinate(cx - w / 2), P.Coordinate(cy - 2.0L * r / 3), text);
            C.SetFontSize(8);
        } else {
            C.SetFontSize(8);
            const QString text = QStringLiteral("Astrolune Arc Scale - ") + address;
            const long double w = C.TextWidth(text);
            C.TextOut(P.Coordinate(cx - w / 2), P.Coordinate(2.0L * r / 3 + cy), text);
        }
    }
};

} // namespace

double SinDeg(double x) {
    return static_cast<double>(sinl(x * DegToRad));
}

double CosDeg(double x) {
    return static_cast<double>(cosl(x * DegToRad));
}

// The same values as SinDeg and CosDeg, from one reduction of the argument.
void SinCosDeg(double x, double& sin, double& cos) {
    long double sinValue = 0, cosValue = 0;
    sincosl(x * DegToRad, &sinValue, &cosValue);
    sin = static_cast<double>(sinValue);
    cos = static_cast<double>(cosValue);
}

bool IsTrueTypeFont(const TFont& font) {
    return IsTrueTypeFamily(font.Name);
}

void DrawRotatedText(TCanvas& canvas, double angle, double x, double y, const QString& text) {
    canvas.RotatedTextOut(angle, x, y, text);
}

TSextantScaleMaker::TSextantScaleMaker() = default;

TSextantScaleMaker::~TSextantScaleMaker() = default;

void TSextantScaleMaker::SetFont(const TFont& font) {
    if (!IsTrueTypeFont(font))
        throw EScaleError("Use only true type fonts");
    Font = font;
}

void TSextantScaleMaker::DrawScale() {
    DrawScale(TClassicPlacement(*this));
}

void TSextantScaleMaker::DrawScale(const TPlacement& placement) {
    if (Canvas == nullptr)
        throw EScaleError("No drawing surface to draw the scale on");
    TScaleDrawing(*this, placement, *Canvas).Draw();
}

double InstrumentHalfArc(TInstrumentType type) {
    return HalfArcOf(type);
}
