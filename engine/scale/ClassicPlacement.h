// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/scale/Placement.h"

class TSextantScaleMaker;

// The classic drawing on whole device pixels: the drawing area, margin, centre clearance and
// pixels per centimetre of the maker, every coordinate rounded once (halves to even), the arc
// fitted into the inner width and the tick angles accumulated step by step.
class TClassicPlacement : public TPlacement {
public:
    explicit TClassicPlacement(const TSextantScaleMaker& maker) : Maker(maker) {}

    void PrepareSurface(TCanvas& canvas) const override;
    TArcPlacement PlaceArc(double halfArc) const override;
    double DiscRadius() const override;

    double Coordinate(long double value) const override;
    double TextAngle(double drawingAngle) const override;
    double HalfTextWidth(double width) const override;

    bool HasMainTick(const TGraduation& graduation, double angle, std::int32_t i) const override;
    double MainTickAngle(const TGraduation& graduation, double previousAngle,
                         std::int32_t i) const override;
    double VernierTickAngle(const TGraduation& graduation, double previousAngle,
                            std::int32_t j) const override;

private:
    const TSextantScaleMaker& Maker;

    std::int32_t InnerWidth() const;
    std::int32_t InnerHeight() const;
};
