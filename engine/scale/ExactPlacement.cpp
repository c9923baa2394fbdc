// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/scale/ExactPlacement.h"

#include "engine/surfaces/Canvas.h"

#include <cmath>

// Keeps the arc's radius and centre, the CD flag, line width, text mode and design exactly as
// given; every later placement call reads them unchanged.
TExactPlacement::TExactPlacement(double radius, double centreX, double centreY, bool cdLayout,
                                 double lineWidth, TTextMode textMode, TArcDesign design)
    : Radius(radius), CentreX(centreX), CentreY(centreY), CDLayout(cdLayout), LineWidth(lineWidth),
      TextMode(textMode), Design_(design) {}

// Ink on white paper only: nothing is filled, so a laser or a plotter sees strokes alone.
void TExactPlacement::PrepareSurface(TCanvas& canvas) const {
    canvas.SetBrushStyle(TBrushStyle::Clear);
    canvas.SetPenColor(Qt::black);
    canvas.SetPenWidth(LineWidth);
    canvas.SetTextMode(TextMode);
}

// The half arc is ignored because the arc keeps the radius and centre it was built with. The
// centre mark is 13.5 mm on the CD layout and a tenth of the radius otherwise, for example 10 mm
// for a 100 mm radius.
TArcPlacement TExactPlacement::PlaceArc(double) const {
    return {Radius, CentreX, CentreY, CDLayout ? CDCentreMarkRadiusMm : Radius / 10};
}

// Coordinates pass through unrounded, narrowed only from long double to double.
double TExactPlacement::Coordinate(long double value) const {
    return static_cast<double>(value);
}

double TExactPlacement::TextAngle(double drawingAngle) const {
    return drawingAngle;
}

double TExactPlacement::HalfTextWidth(double width) const {
    return width / 2;
}

namespace {
// Ticks from the first one: k = 0 ... 2·(E + H)·D.
long double TicksBeforeIndex(const TGraduation& graduation, std::int32_t i) {
    // Index i starts at -E·D, so adding E·D counts from the first tick. For example, with E = 5
    // and D = 6, i = -30 gives 0.
    return static_cast<long double>(i) + graduation.Overrun * graduation.Divisions;
}
} // namespace

bool TExactPlacement::HasMainTick(const TGraduation& graduation, double, std::int32_t i) const {
    // Index of the last tick counted from the first. With E = 5, H = 60 and D = 6 this is 2·65·6 =
    // 780, so ticks 0 to 780 are drawn, 781 in all.
    const long double last =
        std::rint(2.0L * (graduation.Overrun + graduation.HalfRange) * graduation.Divisions);
    return TicksBeforeIndex(graduation, i) <= last;
}

double TExactPlacement::MainTickAngle(const TGraduation& graduation, double, std::int32_t i) const {
    // Each angle comes from the index alone and not from previousAngle, so no error builds up from
    // tick to tick. With E = 5, H = 60 and D = 6, tick i = -30 stands at -65, and each later tick
    // adds 1/6 degree.
    return static_cast<double>(
        -(graduation.Overrun + static_cast<long double>(graduation.HalfRange)) +
        TicksBeforeIndex(graduation, i) / graduation.Divisions);
}

double TExactPlacement::VernierTickAngle(const TGraduation& graduation, double,
                                         std::int32_t j) const {
    const long double n = graduation.VernierDivisions;
    // Vernier tick j stands j(N-1)/(N·D) below the right end H. With N = 10 and D = 6, each
    // division is 9/60 = 0.15 degree, and tick 10 stands at H - 1.5.
    return static_cast<double>(graduation.HalfRange - j * (n - 1) / (n * graduation.Divisions));
}
