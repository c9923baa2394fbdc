// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/scale/ScalePieces.h"

#include "engine/scale/DrawingExtent.h"
#include "engine/scale/Placement.h"
#include "engine/scale/SextantScaleMaker.h"
#include "engine/surfaces/Canvas.h"

#include <QCoreApplication>
#include <QLineF>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double Pi = 3.14159265358979323846;
// How far a cut outline's chords may fall inside its arcs.
constexpr double ChordSagittaMm = 0.005;
// The arrowhead of a stub: its barbs' length and their angle to the stub.
constexpr double BarbMm = 2;
constexpr double BarbDegrees = 25;
// What stays free between a stub and the texts beside it.
constexpr double TextGapMm = 0.5;

double Degrees(double radians) {
    return radians * 180 / Pi;
}

// The drawing angle of a point about the centre: 0 straight down, positive to the right.
double AngleAbout(const QPointF& centre, const QPointF& point) {
    return Degrees(std::atan2(point.x() - centre.x(), point.y() - centre.y()));
}

double DistanceToSegment(const QPointF& p, const QPointF& a, const QPointF& b) {
    const QPointF ab = b - a;
    const double length2 = QPointF::dotProduct(ab, ab);
    const double t =
        length2 > 0 ? std::clamp(QPointF::dotProduct(p - a, ab) / length2, 0.0, 1.0) : 0.0;
    return QLineF(p, a + t * ab).length();
}

// The point at radius r from the centre in the direction of drawing angle a.
QPointF PolarPoint(const QPointF& centre, double a, double r) {
    double sin = 0, cos = 0;
    SinCosDeg(a, sin, cos);
    return {static_cast<double>(static_cast<long double>(sin) * r + centre.x()),
            static_cast<double>(static_cast<long double>(cos) * r + centre.y())};
}

void Line(TCanvas& canvas, const QPointF& from, const QPointF& to) {
    canvas.MoveTo(from.x(), from.y());
    canvas.LineTo(to.x(), to.y());
}

QString RadiusText(double radius) {
    return QCoreApplication::translate("ScalePieces", "R %1 mm").arg(radius, 0, 'f', 1);
}

// Its cell as a text of that font measures it.
void AddText(TDrawingExtent& extent, TCanvas& metrics, const TPlannedText& text) {
    metrics.SetFontSize(text.FontSize);
    extent.AddText(text.Angle, text.Origin, metrics.TextWidth(text.Text),
                   metrics.TextHeight(text.Text));
}

// A text that would read leftwards, upside down to a reader facing the page, turned half round
// about the middle of its cell so that it reads left to right on the same cell; one straight
// up or down reads upwards, as a drawing's vertical texts do.
void ReadUpright(TPlannedText& text, TCanvas& metrics) {
    double sin = 0, cos = 0;
    SinCosDeg(text.Angle, sin, cos);
    // Along the text (cos, -sin) on the page, whose y runs down; across it down the letters.
    constexpr double Vertical = 1e-9;
    if (cos > Vertical || (cos >= -Vertical && sin > 0))
        return;
    metrics.SetFontSize(text.FontSize);
    const QPointF along(cos, -sin), down(sin, cos);
    text.Origin += along * metrics.TextWidth(text.Text) + down * metrics.TextHeight(text.Text);
    text.Angle = std::remainder(text.Angle + 180, 360.0);
}

double LabelHeight(TCanvas& canvas) {
    canvas.SetFontSize(TScalePieces::TextPoints);
    return canvas.TextHeight(QStringLiteral("0"));
}

// The piece's ticks with their labels, its index mark, its arc and what it says it is.
void AddPieceInk(TDrawingExtent& extent, TCanvas& metrics, const TScalePlan& plan,
                 const TPlannedVernierPiece& piece, const TPlacement& placement) {
    metrics.FontAssign(plan.Font);
    for (std::size_t k = 0; k < piece.Ticks.size(); ++k) {
        const TPlannedTick& tick = piece.Ticks[k];
        extent.AddLine(tick.Inner, tick.Outer);
        if (k > 0)
            extent.AddLine(piece.Ticks[k - 1].Inner, tick.Inner);
        if (tick.Label)
            tick.Label->AddTo(extent, metrics, 0, placement);
    }
    extent.AddLine(piece.IndexInner, piece.IndexOuter);
    const double height = LabelHeight(metrics);
    piece.Label.AddTo(extent, metrics, height, placement);
    piece.RadiusLabel.AddTo(extent, metrics, height, placement);
    metrics.SetFontSize(plan.Font.Size);
}

// The arc's vernier (already turned with the plan) turned by degrees more about the centre.
TPlannedVernierPiece PieceAt(const TScalePlan& plan, const std::vector<TPlannedTick>& vernier,
                             double degrees, double textHeight, const TPlacement& placement) {
    TPlannedVernierPiece piece;
    piece.Turn = degrees;
    piece.Ticks = vernier;
    const QPointF centre(plan.Arc.CentreX, plan.Arc.CentreY);
    TurnTicks(piece.Ticks, centre, degrees, placement);
    const double radius = plan.Arc.Radius;
    // As long as the arc's longest ticks, so that it reads against the scale's.
    double inner = radius;
    for (const TPlannedTick& tick : plan.MainTicks)
        inner = std::min(inner, tick.InnerRadius);
    const double index = piece.Ticks.front().DrawingAngle;
    piece.IndexOuter = piece.Ticks.front().Inner;
    piece.IndexInner = PolarPoint(centre, index, inner);
    const double middle = (piece.Ticks.front().DrawingAngle + piece.Ticks.back().DrawingAngle) / 2;
    double sin = 0, cos = 0;
    SinCosDeg(middle, sin, cos);
    piece.Label = {QCoreApplication::translate("ScalePieces", "Vernier"),
                   TScalePieces::TextPoints,
                   placement.TextAngle(middle),
                   plan.Arc.CentreX,
                   plan.Arc.CentreY,
                   sin,
                   cos,
                   inner - TScalePieces::StubGapMm,
                   true};
    // The next line in.
    piece.RadiusLabel = piece.Label;
    piece.RadiusLabel.Text = RadiusText(radius);
    piece.RadiusLabel.Radius = inner - TScalePieces::StubGapMm - textHeight;
    return piece;
}

} // namespace

TPolarExtent PolarExtentOf(const TDrawingExtent& ink, const QPointF& centre, double middleAngle,
                           double margin) {
    TPolarExtent polar;
    polar.Margin = margin;
    polar.RMin = std::numeric_limits<double>::infinity();
    double start = std::numeric_limits<double>::infinity();
    double end = -start;
    // The distance to a radial line changes linearly along a segment that does not cross it:
    // the vertices decide how far out the ends must turn.
    const auto vertex = [&](const QPointF& point) {
        const double r = QLineF(centre, point).length();
        polar.RMax = std::max(polar.RMax, r);
        const double angle = std::remainder(AngleAbout(centre, point) - middleAngle, 360.0);
        const double clear = r > margin ? Degrees(std::asin(margin / r)) : 90;
        start = std::min(start, angle - clear);
        end = std::max(end, angle + clear);
    };
    const auto segment = [&](const QPointF& a, const QPointF& b) {
        vertex(a);
        vertex(b);
        polar.RMin = std::min(polar.RMin, DistanceToSegment(centre, a, b));
    };
    for (const QLineF& line : ink.Lines())
        segment(line.p1(), line.p2());
    for (const QPolygonF& cell : ink.Cells())
        for (int k = 0; k < cell.size(); ++k)
            segment(cell[k], cell[(k + 1) % cell.size()]);
    polar.Start = middleAngle + start;
    polar.End = middleAngle + end;
    return polar;
}

QPolygonF CutOutline(const TPolarExtent& extent, const QPointF& centre) {
    const double outer = extent.RMax + extent.Margin;
    const double inner = std::max(0.0, extent.RMin - extent.Margin);
    const double span = extent.End - extent.Start;
    const double widest = Degrees(2 * std::acos(1 - std::min(1.0, ChordSagittaMm / outer)));
    const int chords = std::max(1, int(std::ceil(span / widest)));
    const double step = span / chords;
    // Each chord's middle on the outer arc, so that no chord cuts into the margin.
    const double corner = outer / std::cos(step / 2 * Pi / 180);
    QPolygonF outline;
    for (int k = 0; k <= chords; ++k)
        outline << PolarPoint(centre, extent.Start + k * step, corner);
    if (inner == 0) {
        outline << centre;
        return outline;
    }
    for (int k = chords; k >= 0; --k)
        outline << PolarPoint(centre, extent.Start + k * step, inner);
    return outline;
}

void TurnTicks(std::vector<TPlannedTick>& ticks, const QPointF& centre, double degrees,
               const TPlacement& placement) {
    double sin = 0, cos = 0;
    SinCosDeg(degrees, sin, cos);
    const auto turned = [&](const QPointF& point) {
        const QPointF d = point - centre;
        return centre + QPointF(d.x() * cos + d.y() * sin, d.y() * cos - d.x() * sin);
    };
    for (TPlannedTick& tick : ticks) {
        for (QLineF& piece : tick.RadialPieces)
            piece = QLineF(turned(piece.p1()), turned(piece.p2()));
        const double angle = tick.DrawingAngle + degrees;
        tick.DrawingAngle = angle;
        tick.Inner = PolarPoint(centre, angle, tick.InnerRadius);
        tick.Outer = PolarPoint(centre, angle, tick.OuterRadius);
        if (tick.Label) {
            tick.Label->Angle = placement.TextAngle(angle);
            SinCosDeg(angle, tick.Label->Sin, tick.Label->Cos);
        }
    }
}

TScalePieces TScalePieces::Make(TScalePlan& plan, const TChoices& choices,
                                const TPlacement& placement, TCanvas& metrics) {
    TScalePieces pieces;
    pieces.DashedCuts = choices.DashedCuts;
    const QPointF centre(plan.Arc.CentreX, plan.Arc.CentreY);
    if (choices.Turn != 0) {
        TurnTicks(plan.MainTicks, centre, choices.Turn, placement);
        TurnTicks(plan.VernierTicks, centre, choices.Turn, placement);
    }
    plan.BandOnly = choices.Layout == TScaleLayout::Band;
    // The whole page as it always was: nothing to add.
    if (!plan.BandOnly && !choices.CutLines && choices.VernierPiece == TVernierPiece::Off)
        return pieces;
    const std::vector<TPlannedTick> vernier = plan.VernierTicks;
    if (choices.VernierPiece == TVernierPiece::Only)
        plan.VernierTicks.clear();
    TDrawingExtent bandInk;
    plan.AddBandTo(bandInk, metrics, placement);
    const TPolarExtent band = PolarExtentOf(bandInk, centre, choices.Turn, choices.CutMarginMm);
    if (choices.CutLines)
        pieces.BandOutline = CutOutline(band, centre);
    if (plan.BandOnly) {
        metrics.FontAssign(plan.Font);
        metrics.SetFontSize(TextPoints);
        const QString radius = RadiusText(plan.Arc.Radius);
        const QString way = QCoreApplication::translate("ScalePieces", "centre this way");
        const double width = std::max(metrics.TextWidth(radius), metrics.TextWidth(way));
        const double height = metrics.TextHeight(way);
        // Inward of the band's cut outline where there is one, so that no cut runs through them.
        const double from = band.RMin - StubGapMm - (pieces.BandOutline ? choices.CutMarginMm : 0);
        const double to = std::max(0.0, from - 2 * TextGapMm - width - BarbMm);
        for (const TPlannedTick& tick : plan.MainTicks) {
            if (!tick.Radial)
                continue;
            const double a = tick.DrawingAngle;
            TPlannedStub stub;
            stub.Outer = PolarPoint(centre, a, from);
            stub.Inner = PolarPoint(centre, a, to);
            stub.Barbs[0] = PolarPoint(stub.Inner, a - BarbDegrees, BarbMm);
            stub.Barbs[1] = PolarPoint(stub.Inner, a + BarbDegrees, BarbMm);
            // Along the stub towards the centre, or away from it where that would read upside
            // down; the radius on the side away from the scale.
            const QPointF start = PolarPoint(centre, a, from - TextGapMm);
            const QPointF across = PolarPoint({0, 0}, a + 90, 1);
            const double outward = a >= choices.Turn ? 1 : -1;
            const auto beside = [&](double side) {
                return start + across * (side > 0 ? TextGapMm : -(TextGapMm + height));
            };
            const double angle = placement.TextAngle(a + 90);
            stub.Radius = {radius, TextPoints, angle, beside(outward)};
            stub.Centre = {way, TextPoints, angle, beside(-outward)};
            ReadUpright(stub.Radius, metrics);
            ReadUpright(stub.Centre, metrics);
            pieces.Stubs.push_back(stub);
        }
        metrics.SetFontSize(plan.Font.Size);
    }
    if (choices.VernierPiece != TVernierPiece::Off && !vernier.empty()) {
        // Laid just beyond the band's end, clear of its outline by the gap at the narrowest.
        metrics.FontAssign(plan.Font);
        const double height = LabelHeight(metrics);
        TPlannedVernierPiece atVernier = PieceAt(plan, vernier, 0, height, placement);
        TDrawingExtent ink;
        AddPieceInk(ink, metrics, plan, atVernier, placement);
        const double middle = (vernier.front().DrawingAngle + vernier.back().DrawingAngle) / 2;
        const TPolarExtent piece = PolarExtentOf(ink, centre, middle, choices.CutMarginMm);
        const double narrowest =
            std::max(1.0, std::min(band.RMin, piece.RMin) - choices.CutMarginMm);
        const double turn = band.End - piece.Start + Degrees(PieceGapMm / narrowest);
        TPlannedVernierPiece placed = PieceAt(plan, vernier, turn, height, placement);
        TDrawingExtent placedInk;
        AddPieceInk(placedInk, metrics, plan, placed, placement);
        placed.Outline = CutOutline(
            PolarExtentOf(placedInk, centre, middle + turn, choices.CutMarginMm), centre);
        pieces.VernierPiece = placed;
    }
    return pieces;
}

void TScalePieces::Draw(TCanvas& canvas, const TScalePlan& plan,
                        const TPlacement& placement) const {
    const int kept = canvas.FontSize();
    if (!Stubs.empty()) {
        canvas.SetLayer(TLayer::Radials);
        canvas.SetFontSize(TextPoints);
        for (const TPlannedStub& stub : Stubs) {
            Line(canvas, stub.Outer, stub.Inner);
            Line(canvas, stub.Barbs[0], stub.Inner);
            Line(canvas, stub.Barbs[1], stub.Inner);
            for (const TPlannedText* text : {&stub.Radius, &stub.Centre})
                canvas.RotatedTextOut(text->Angle, text->Origin.x(), text->Origin.y(), text->Text);
        }
    }
    if (VernierPiece) {
        const TPlannedVernierPiece& piece = *VernierPiece;
        canvas.SetLayer(TLayer::VernierPiece);
        canvas.SetFontSize(plan.VernierFontSize);
        for (const TPlannedTick& tick : piece.Ticks) {
            Line(canvas, tick.Outer, tick.Inner);
            if (tick.Label)
                tick.Label->Draw(canvas, 0, placement);
        }
        Line(canvas, piece.IndexOuter, piece.IndexInner);
        canvas.MoveTo(piece.Ticks.front().Inner.x(), piece.Ticks.front().Inner.y());
        for (std::size_t k = 1; k < piece.Ticks.size(); ++k)
            canvas.LineTo(piece.Ticks[k].Inner.x(), piece.Ticks[k].Inner.y());
        const double height = LabelHeight(canvas);
        piece.Label.Draw(canvas, height, placement);
        piece.RadiusLabel.Draw(canvas, height, placement);
    }
    if (BandOutline || VernierPiece) {
        canvas.SetLayer(TLayer::Cut);
        canvas.SetPenStyle(DashedCuts ? TPenStyle::Dashed : TPenStyle::Solid);
        if (BandOutline)
            canvas.Polygon(*BandOutline);
        if (VernierPiece)
            canvas.Polygon(VernierPiece->Outline);
        canvas.SetPenStyle(TPenStyle::Solid);
    }
    canvas.SetFontSize(kept);
}

void TScalePieces::AddTo(TDrawingExtent& extent, TCanvas& metrics, const TScalePlan& plan,
                         const TPlacement& placement) const {
    metrics.FontAssign(plan.Font);
    for (const TPlannedStub& stub : Stubs) {
        extent.AddLine(stub.Outer, stub.Inner);
        extent.AddLine(stub.Barbs[0], stub.Inner);
        extent.AddLine(stub.Barbs[1], stub.Inner);
        AddText(extent, metrics, stub.Radius);
        AddText(extent, metrics, stub.Centre);
    }
    if (VernierPiece)
        AddPieceInk(extent, metrics, plan, *VernierPiece, placement);
    for (const QPolygonF* outline :
         {BandOutline ? &*BandOutline : nullptr, VernierPiece ? &VernierPiece->Outline : nullptr})
        if (outline)
            for (int k = 0; k < outline->size(); ++k)
                extent.AddLine((*outline)[k], (*outline)[(k + 1) % outline->size()]);
    metrics.SetFontSize(plan.Font.Size);
}
