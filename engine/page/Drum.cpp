// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/page/Drum.h"

#include "engine/scale/DrawingExtent.h"
#include "engine/scale/ExactPlacement.h"
#include "engine/scale/SextantScaleMaker.h"
#include "engine/surfaces/Canvas.h"

namespace {

// Tick lengths as fractions of the drum's radius: the drum's run inwards, the vernier's and the
// index's outwards, as on the arc.
constexpr double MinuteTick = 0.06;
constexpr double FiveMinuteTick = 0.09;
constexpr double TenMinuteTick = 0.12;
constexpr double IndexMark = 0.16;

// Checked at 10 before 5, so k = 20 is a ten-minute tick and k = 25 a five-minute one; every other
// k is a one-minute tick.
TTickClass DrumTickClass(int k) {
    if (k % 10 == 0)
        return TTickClass::DrumTenMinutes;
    if (k % 5 == 0)
        return TTickClass::DrumFiveMinutes;
    return TTickClass::DrumMinute;
}

// Long vernier ticks share the five-minute length; short vernier ticks and any other class fall to
// MinuteTick. The index mark's length comes from IndexMark instead.
double TickLength(TTickClass tickClass) {
    switch (tickClass) {
    case TTickClass::DrumTenMinutes:
        return TenMinuteTick;
    case TTickClass::DrumFiveMinutes:
    case TTickClass::DrumVernierLong:
        return FiveMinuteTick;
    default:
        return MinuteTick;
    }
}

// The drum lies on the exact plane: its labels are placed as the exact drawing places them.
const TExactPlacement& OnThePage() {
    // Built once on first use and shared by every drum's Draw, AddTo and FitVernierLabels.
    static const TExactPlacement placement(1, 0, 0, false);
    return placement;
}

void Line(TCanvas& canvas, const TPlannedTick& tick) {
    canvas.MoveTo(tick.Inner.x(), tick.Inner.y());
    canvas.LineTo(tick.Outer.x(), tick.Outer.y());
}

} // namespace

// With no vernier divisions, VernierTicks stays empty and FitVernierLabels returns at once.
TDrum::TDrum(const TDrumSettings& settings, QPointF centre) : Settings_(settings), Centre_(centre) {
    PlanTicks();
    if (Settings_.VernierDivisions > 0)
        PlanVernier();
}

// Minutes increase to the left of the index, as the readings do along the arc.
double TDrum::TickAngle(int k) {
    // Six degrees per tick, so k = 15 lies at -90 degrees and k = 30 at -180.
    return -k * TickDegrees;
}

double TDrum::VernierTickAngle(int j) const {
    // n vernier divisions span n - 1 drum divisions, so each falls short of a drum division by a
    // tenth or fifth of a minute. With n = 10, j = 10 lies at -54 degrees, on drum tick 9. n must
    // not be 0.
    const int n = Settings_.VernierDivisions;
    return -j * TickDegrees * (n - 1) / n;
}

QPointF TDrum::PointAt(double angle, double radius) const {
    // Angle 0 lands at Centre_ plus (0, radius); positive angles move the point to larger x.
    return Centre_ + QPointF(SinDeg(angle) * radius, CosDeg(angle) * radius);
}

TPlannedTick TDrum::Tick(int index, double reading, double angle, TTickClass tickClass,
                         double inner, double outer) const {
    TPlannedTick tick;
    tick.Index = index;
    tick.ReadingAngle = reading;
    tick.DrawingAngle = angle;
    tick.Class = tickClass;
    tick.InnerRadius = inner;
    tick.OuterRadius = outer;
    tick.Inner = PointAt(angle, inner);
    tick.Outer = PointAt(angle, outer);
    return tick;
}

TPlannedLabel TDrum::Label(double angle, double radius, bool insideByTextHeight,
                           const QString& text) const {
    double sin = 0, cos = 0;
    SinCosDeg(angle, sin, cos);
    // FontSize starts at 0, which Draw and AddTo read as the canvas's current size.
    return {text, 0, angle, Centre_.x(), Centre_.y(), sin, cos, radius, insideByTextHeight};
}

// The labels every ten minutes stand one text height inside the ten-minute ticks.
void TDrum::PlanTicks() {
    const double r = Radius();
    // The circle's bounding box, as Ellipse and AddEllipse take it.
    Plan_.Circle = {Centre_.x() - r, Centre_.y() - r, Centre_.x() + r, Centre_.y() + r};
    for (int k = 0; k < Ticks; ++k) {
        const TTickClass tickClass = DrumTickClass(k);
        // Ticks run inwards from the rim: with r = 20, a ten-minute tick runs from 17.6 to 20.
        TPlannedTick tick = Tick(k, k, TickAngle(k), tickClass, r * (1 - TickLength(tickClass)), r);
        if (k % 10 == 0)
            tick.Label =
                Label(tick.DrawingAngle, r * (1 - TenMinuteTick), true, QString::number(k));
        Plan_.Ticks.push_back(tick);
    }
    // The index mark goes last, at angle 0, reaching outward from r to 1.16 r. FitVernierLabels
    // takes it as Ticks.back().
    Plan_.Ticks.push_back(Tick(0, 0, 0, TTickClass::DrumIndex, r, r * (1 + IndexMark)));
}

// Tenths of a minute: 5 divisions read 0.2' each, 10 divisions 0.1'.
QString TDrum::VernierLabel(int j) const {
    // Integer division: with n = 5, j = 2 gives 4, read ".4", and j = 5 gives 10, read "1'". With
    // n = 10, j = 5 gives ".5".
    const int tenths = j * 10 / Settings_.VernierDivisions;
    return tenths == 10 ? QStringLiteral("1'") : QStringLiteral(".%1").arg(tenths);
}

namespace {

// The 0.1' vernier is labelled at .5 and 1', the 0.2' one at each division.
int UsualVernierLabelInterval(int divisions) {
    return divisions == 10 ? 5 : 1;
}

} // namespace

void TDrum::PlanVernier() {
    const int n = Settings_.VernierDivisions;
    const double r = Radius();
    const int labelled = UsualVernierLabelInterval(n);
    // j starts at 1 because the vernier's zero coincides with the index mark, already planned
    // among the drum's ticks.
    for (int j = 1; j <= n; ++j) {
        const TTickClass tickClass =
            j % labelled == 0 ? TTickClass::DrumVernierLong : TTickClass::DrumVernierShort;
        const double outer = r * (1 + TickLength(tickClass));
        Plan_.VernierTicks.push_back(
            Tick(j, static_cast<double>(j) / n, VernierTickAngle(j), tickClass, r, outer));
    }
    Plan_.VernierLabels = {0, 0, labelled, labelled};
    // The usual labelling at the canvas's size stands until FitVernierLabels chooses another.
    LabelVernier(labelled, 0);
}

void TDrum::LabelVernier(int every, int points) {
    const int n = Settings_.VernierDivisions;
    for (TPlannedTick& tick : Plan_.VernierTicks) {
        const int j = tick.Index;
        // Cleared first, so a sparser choice drops labels left by an earlier trial.
        tick.Label.reset();
        // every = 0 keeps only the last division, the 1' label.
        if (every == 0 ? j == n : j % every == 0) {
            tick.Label = Label(tick.DrawingAngle, tick.OuterRadius, false, VernierLabel(j));
            tick.Label->FontSize = points;
        }
    }
}

void TDrum::FitVernierLabels(TCanvas& metrics, double lineWidth) {
    if (Plan_.VernierTicks.empty())
        return;
    const int usual = metrics.FontSize();
    const int labelled = UsualVernierLabelInterval(Settings_.VernierDivisions);
    // The index mark stands among the vernier's ticks.
    std::vector<TPlannedTick> ticks{Plan_.Ticks.back()};
    Plan_.VernierLabels =
        TLabelling::Choose(usual, labelled, {labelled, 0}, [&](int every, int points) {
            // Each trial relabels the vernier and reports whether those labels keep clear of each
            // other, the index mark and the vernier ticks.
            LabelVernier(every, points);
            // Shrinks back to the index mark alone, so each trial copies in freshly labelled
            // ticks.
            ticks.resize(1);
            ticks.insert(ticks.end(), Plan_.VernierTicks.begin(), Plan_.VernierTicks.end());
            return LabelsKeepClear(ticks, false, metrics, points, lineWidth, OnThePage());
        });
    const TLabelling& chosen = Plan_.VernierLabels;
    // Applied again because the last trial need not be the one chosen. Size 0 leaves unshrunk
    // labels at the canvas's font.
    LabelVernier(chosen.Every, chosen.Shrunk() ? chosen.Points : 0);
    // Leaves metrics at the size it came with.
    metrics.SetFontSize(usual);
}

void TDrum::Draw(TCanvas& canvas) const {
    const TPlannedCircle& c = Plan_.Circle;
    canvas.SetLayer(TLayer::DrumTicks);
    canvas.Ellipse(c.X1, c.Y1, c.X2, c.Y2);
    for (const TPlannedTick& tick : Plan_.Ticks)
        Line(canvas, tick);
    // Measured once at the usual size, before any vernier label changes the font, so every label
    // sits the same distance from its tick.
    const double textHeight = canvas.TextHeight(QStringLiteral("0"));
    canvas.SetLayer(TLayer::DrumLabels);
    for (const TPlannedTick& tick : Plan_.Ticks)
        if (tick.Label)
            tick.Label->Draw(canvas, textHeight, OnThePage());
    const int size = canvas.FontSize();
    for (const TPlannedTick& tick : Plan_.VernierTicks) {
        canvas.SetLayer(TLayer::DrumVernier);
        Line(canvas, tick);
        if (tick.Label) {
            // A shrunk size stays set for the later vernier labels, which all share it.
            if (tick.Label->FontSize != 0)
                canvas.SetFontSize(tick.Label->FontSize);
            tick.Label->Draw(canvas, textHeight, OnThePage());
        }
    }
    // Restores the caller's size after shrunk vernier labels.
    if (canvas.FontSize() != size)
        canvas.SetFontSize(size);
}

void TDrum::AddTo(TDrawingExtent& extent, TCanvas& metrics) const {
    const TPlannedCircle& c = Plan_.Circle;
    extent.AddEllipse({c.X1, c.Y1}, {c.X2, c.Y2});
    const double textHeight = metrics.TextHeight(QStringLiteral("0"));
    const int size = metrics.FontSize();
    for (const auto* ticks : {&Plan_.Ticks, &Plan_.VernierTicks})
        for (const TPlannedTick& tick : *ticks) {
            extent.AddLine(tick.Inner, tick.Outer);
            if (tick.Label) {
                TPlannedLabel label = *tick.Label;
                // Unsized labels are measured at the current size, as Draw uses it.
                if (label.FontSize == 0)
                    label.FontSize = size;
                label.AddTo(extent, metrics, textHeight, OnThePage());
            }
        }
    // Puts back the starting size so metrics ends as it began.
    metrics.SetFontSize(size);
}
