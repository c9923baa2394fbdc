// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/scale/ClassicPlacement.h"

#include "engine/scale/Rounding.h"
#include "engine/scale/SextantScaleMaker.h"
#include "engine/surfaces/Canvas.h"

#include <limits>

// Every coordinate expression is evaluated in long double (the 64-bit significand of the x87
// unit) and rounded once to a pixel, while the working values are kept in double: the pixels
// of a scale depend on exactly this mix.

namespace {

// A 32-bit sum or difference of settings, refused where the original arithmetic would wrap.
std::int32_t Checked(std::int64_t value) {
    if (value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max())
        throw EScaleError("Drawing size out of range: the drawing does not fit the device");
    return static_cast<std::int32_t>(value);
}

double Stored(long double value) {
    return static_cast<double>(value);
}

} // namespace

std::int32_t TClassicPlacement::InnerWidth() const {
    return Checked(std::int64_t{Maker.Width} - 2 * std::int64_t{Maker.Margin});
}

std::int32_t TClassicPlacement::InnerHeight() const {
    return Checked(std::int64_t{Maker.Height} - 2 * std::int64_t{Maker.Margin});
}

// Clears the drawing area; the brush stays white and solid, so the centre mark is filled and
// every text until the CD outline sits on an opaque box.
void TClassicPlacement::PrepareSurface(TCanvas& canvas) const {
    InnerWidth();
    InnerHeight();
    canvas.SetLayer(TLayer::Background);
    canvas.SetBrushColor(Qt::white);
    canvas.SetPenColor(Qt::white);
    canvas.Rectangle(Maker.Margin, Maker.Margin, Checked(std::int64_t{Maker.Width} - Maker.Margin),
                     Checked(std::int64_t{Maker.Height} - Maker.Margin));
    canvas.SetPenColor(Qt::black);
}

TArcPlacement TClassicPlacement::PlaceArc(double halfArc) const {
    const std::int32_t innerWidth = InnerWidth();
    const std::int32_t innerHeight = InnerHeight();
    TArcPlacement arc;
    // The radius whose chord over the reading range fills the inner width, unless the inner
    // height cannot hold it.
    arc.Radius = Stored(innerWidth / (2 * static_cast<long double>(SinDeg(halfArc))));
    if (innerHeight < arc.Radius)
        arc.Radius = Stored(static_cast<long double>(innerHeight) - Maker.CenterRadius);
    std::int32_t clearance = Maker.CenterRadius;
    if (Maker.CDSextant) {
        arc.Radius = Stored(Maker.PixelsPerCm * 2.7L);
        arc.CentreY = Stored(Maker.PixelsPerCm * 6.0L + Maker.Margin);
        clearance = Trunc(arc.Radius / 2.0L);
    } else {
        arc.CentreY = Stored(
            (innerHeight - (static_cast<long double>(clearance) + arc.Radius)) / 2 + Maker.Margin);
        if (Maker.Margin > static_cast<long double>(arc.CentreY) - clearance)
            arc.CentreY = Stored(static_cast<long double>(Maker.Margin) + clearance);
    }
    arc.CentreX = (innerWidth / 2) + Maker.Margin;
    arc.CentreMarkRadius = clearance;
    return arc;
}

double TClassicPlacement::DiscRadius() const {
    return Stored(Maker.PixelsPerCm * 12.0L / 2);
}

double TClassicPlacement::Coordinate(long double value) const {
    return Round(value);
}

double TClassicPlacement::TextAngle(double drawingAngle) const {
    return Round(drawingAngle);
}

double TClassicPlacement::HalfTextWidth(double width) const {
    return static_cast<std::int32_t>(width) / 2;
}

// The loop follows the accumulated angle, not the index: with three divisions the sum
// overshoots for some ranges and the outermost tick of the right overrun is not drawn.
bool TClassicPlacement::HasMainTick(const TGraduation& graduation, double angle,
                                    std::int32_t) const {
    return graduation.Overrun + graduation.HalfRange >= angle;
}

double TClassicPlacement::MainTickAngle(const TGraduation& graduation, double previousAngle,
                                        std::int32_t) const {
    return Stored(previousAngle + 1.0L / graduation.Divisions);
}

double TClassicPlacement::VernierTickAngle(const TGraduation& graduation, double previousAngle,
                                           std::int32_t) const {
    const std::int32_t n = graduation.VernierDivisions;
    return Stored(previousAngle - (static_cast<long double>(n - 1) / n) / graduation.Divisions);
}
