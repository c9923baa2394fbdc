// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

class TCanvas;

// What a placement needs to know of the graduation being drawn: the half range of readings
// (the half arc, doubled on a mirror instrument), the overrun beyond each end in degrees, the
// divisions per degree and the vernier's divisions.
struct TGraduation {
    double HalfRange = 0;
    std::int32_t Overrun = 0;
    std::int32_t Divisions = 1;
    std::int32_t VernierDivisions = 1;
};

// Where the arc lies: its radius, its centre and the radius of the centre mark.
struct TArcPlacement {
    double Radius = 0;
    double CentreX = 0;
    double CentreY = 0;
    double CentreMarkRadius = 0;
};

// What a made-to-measure instrument changes in the graduation: the arc drawn (none: the
// instrument's own), the vernier's step in seconds of arc, and an arc of whole degrees only
// (no vernier on it) for an instrument read by a micrometer drum.
struct TArcDesign {
    static constexpr double MinimumArcDeg = 10;
    static constexpr double MaximumArcDeg = 180;
    static constexpr int MinuteSeconds = 60;

    double ArcDeg = 0;
    int VernierStepSeconds = MinuteSeconds;
    bool WholeDegreesOnly = false;

    bool IsPreset() const {
        return ArcDeg == 0 && VernierStepSeconds == MinuteSeconds && !WholeDegreesOnly;
    }
};

// How the one drawing of a scale lands on its surface: on the classic pixel grid (every value
// rounded as the original program rounds it) or on the exact plane in millimetres (nothing
// rounded, every tick's angle from its index).
class TPlacement {
public:
    virtual ~TPlacement() = default;

    // Readies the surface before anything is drawn; may refuse the settings (EScaleError).
    virtual void PrepareSurface(TCanvas& canvas) const = 0;
    // The arc for the instrument's half arc (before any mirror doubling).
    virtual TArcPlacement PlaceArc(double halfArc) const = 0;
    // The instrument's design beyond its preset; the classic drawing has only the presets.
    virtual TArcDesign Design() const { return {}; }
    // The radius of the CD layout's graduation and disc outline.
    virtual double DiscRadius() const = 0;

    // A computed coordinate as the surface takes it.
    virtual double Coordinate(long double value) const = 0;
    // The turn of a label that stands at the drawing angle.
    virtual double TextAngle(double drawingAngle) const = 0;
    // Half a label's width, by which it is centred on its tick.
    virtual double HalfTextWidth(double width) const = 0;

    // Whether main tick i, at reading angle angle, is drawn; the first tick is i = -E·D at
    // -(E + H).
    virtual bool HasMainTick(const TGraduation& graduation, double angle, std::int32_t i) const = 0;
    // The reading angle of main tick i, after tick i - 1 at previousAngle.
    virtual double MainTickAngle(const TGraduation& graduation, double previousAngle,
                                 std::int32_t i) const = 0;
    // The reading angle of vernier tick j (j > 0), after tick j - 1 at previousAngle; tick 0
    // stands at the right end of the reading range.
    virtual double VernierTickAngle(const TGraduation& graduation, double previousAngle,
                                    std::int32_t j) const = 0;
};
