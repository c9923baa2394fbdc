// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/scale/Placement.h"
#include "engine/surfaces/Canvas.h"

// The made-to-measure drawing on the exact plane, in millimetres on the page: the arc radius
// and centre given, nothing rounded, every tick's angle computed from its index, no filled
// shapes and one line width.
class TExactPlacement : public TPlacement {
public:
    // The CD layout's real size: its graduation and disc outline at 60 mm, the centre mark
    // half of the 27 mm that the layout's centre clearance is made from.
    static constexpr double DiscRadiusMm = 60;
    static constexpr double CDCentreMarkRadiusMm = 13.5;
    static constexpr double DefaultLineWidthMm = 0.1;

    TExactPlacement(double radius, double centreX, double centreY, bool cdLayout,
                    double lineWidth = DefaultLineWidthMm, TTextMode textMode = TTextMode::Text,
                    TArcDesign design = {});

    void PrepareSurface(TCanvas& canvas) const override;
    TArcPlacement PlaceArc(double halfArc) const override;
    TArcDesign Design() const override { return Design_; }
    double DiscRadius() const override { return DiscRadiusMm; }

    double Coordinate(long double value) const override;
    double TextAngle(double drawingAngle) const override;
    double HalfTextWidth(double width) const override;

    bool HasMainTick(const TGraduation& graduation, double angle, std::int32_t i) const override;
    double MainTickAngle(const TGraduation& graduation, double previousAngle,
                         std::int32_t i) const override;
    double VernierTickAngle(const TGraduation& graduation, double previousAngle,
                            std::int32_t j) const override;

private:
    double Radius;
    double CentreX;
    double CentreY;
    bool CDLayout;
    double LineWidth;
    TTextMode TextMode;
    TArcDesign Design_;
};
