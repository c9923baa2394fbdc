// SPDX-License-Identifier: GPL-3.0-or-later
#include "Drum.h"

#include "Canvas.h"
#include "SextantScaleMaker.h"

namespace {

// Tick lengths as fractions of the drum's radius: the drum's run inwards, the vernier's and the
// index's outwards, as on the arc.
constexpr double MinuteTick = 0.06;
constexpr double FiveMinuteTick = 0.09;
constexpr double TenMinuteTick = 0.12;
constexpr double IndexMark = 0.16;

// Ten is tested before five, since every multiple of ten is also one of five: k = 20 gives
// TenMinuteTick, k = 15 FiveMinuteTick, and k = 7 MinuteTick.
double TickLength(int k, int five, int ten) {
    if (k % ten == 0)
        return TenMinuteTick;
    if (k % five == 0)
        return FiveMinuteTick;
    return MinuteTick;
}

} // namespace

TDrum::TDrum(const TDrumSettings& settings, QPointF centre)
    : Settings_(settings), Centre_(centre) {}

// Minutes increase to the left of the index, as the readings do along the arc.
double TDrum::TickAngle(int k) {
    // For example, k = 10 gives -60 degrees.
    return -k * TickDegrees;
}

double TDrum::VernierTickAngle(int j) const {
    const int n = Settings_.VernierDivisions;
    // The n vernier ticks span n - 1 drum divisions. With n = 5, j = 5 gives -5 * 6 * 4 / 5 = -24
    // degrees, which is four drum divisions. Each vernier step is 4.8 degrees against the drum's
    // 6, so it reads 0.2 of a division.
    return -j * TickDegrees * (n - 1) / n;
}

void TDrum::Draw(TCanvas& canvas) const {
    DrawTicks(canvas);
    if (Settings_.VernierDivisions > 0)
        DrawVernier(canvas);
}

QPointF TDrum::PointAt(double angle, double radius) const {
    // With y downwards, angle 0 gives (0, radius), straight below the centre, and a positive angle
    // moves x to the right.
    return Centre_ + QPointF(SinDeg(angle) * radius, CosDeg(angle) * radius);
}

void TDrum::Line(TCanvas& canvas, double angle, double from, double to) const {
    const QPointF start = PointAt(angle, from);
    const QPointF end = PointAt(angle, to);
    canvas.MoveTo(start.x(), start.y());
    canvas.LineTo(end.x(), end.y());
}

void TDrum::Label(TCanvas& canvas, double angle, double radius, const QString& text) const {
    const double halfWidth = canvas.TextWidth(text) / 2;
    // The origin is moved back along the tangent by half the text width, so the cell is centred on
    // the tick. At angle 0 the shift is (-halfWidth, 0).
    const QPointF origin =
        PointAt(angle, radius) + QPointF(-CosDeg(angle) * halfWidth, SinDeg(angle) * halfWidth);
    canvas.RotatedTextOut(angle, origin.x(), origin.y(), text);
}

void TDrum::DrawTicks(TCanvas& canvas) const {
    const double r = Radius();
    canvas.SetLayer(TLayer::DrumTicks);
    // The drum's circle, drawn as the ellipse of its bounding square.
    canvas.Ellipse(Centre_.x() - r, Centre_.y() - r, Centre_.x() + r, Centre_.y() + r);
    for (int k = 0; k < Ticks; ++k)
        Line(canvas, TickAngle(k), r * (1 - TickLength(k, 5, 10)), r);
    // The index mark runs outwards from the circle to 1.16 r at angle 0.
    Line(canvas, 0, r, r * (1 + IndexMark));
    // The cell's top sits one text height inside the inner end of the ten-minute ticks, so the
    // cell ends where those ticks start. For r = 20 and a height of 2.5, the ticks start at 17.6
    // and labelTop is 15.1.
    const double labelTop = r * (1 - TenMinuteTick) - canvas.TextHeight(QStringLiteral("0"));
    canvas.SetLayer(TLayer::DrumLabels);
    for (int k = 0; k < Ticks; k += 10)
        Label(canvas, TickAngle(k), labelTop, QString::number(k));
}

// Tenths of a minute: 5 divisions read 0.2' each, 10 divisions 0.1'.
QString TDrum::VernierLabel(int j) const {
    // With n = 5, j = 1 gives 2 and ".2", and j = 5 gives 10 and "1'". With n = 10, j = 5 gives
    // ".5".
    const int tenths = j * 10 / Settings_.VernierDivisions;
    return tenths == 10 ? QStringLiteral("1'") : QStringLiteral(".%1").arg(tenths);
}

void TDrum::DrawVernier(TCanvas& canvas) const {
    const int n = Settings_.VernierDivisions;
    const double r = Radius();
    // Ten divisions are labelled every fifth tick and five divisions on every tick. Labelled ticks
    // get the longer length.
    const int labelled = n == 10 ? 5 : 1;
    for (int j = 1; j <= n; ++j) {
        const double length = j % labelled == 0 ? FiveMinuteTick : MinuteTick;
        canvas.SetLayer(TLayer::DrumVernier);
        Line(canvas, VernierTickAngle(j), r, r * (1 + length));
        if (j % labelled == 0)
            Label(canvas, VernierTickAngle(j), r * (1 + length), VernierLabel(j));
    }
}
