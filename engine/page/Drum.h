// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/scale/ScalePlan.h"

#include <QPointF>
#include <QString>

#include <vector>

class TCanvas;
class TDrawingExtent;

// The size of a micrometer drum and its fixed vernier: none, or 5 or 10 divisions over 4 or 9
// drum divisions, reading to 0.2' or 0.1'.
struct TDrumSettings {
    static constexpr double DefaultDiameterMm = 40;
    static constexpr double MinimumDiameterMm = 10;
    static constexpr double MaximumDiameterMm = 500;

    double DiameterMm = DefaultDiameterMm;
    int VernierDivisions = 0;
};

// The drum of an instrument that reads whole degrees on its arc and minutes on the drum, at true
// size in millimetres: a circle of 60 one-minute ticks 6 degrees apart running inwards, longer at
// 5' and 10', labelled every 10'; the index mark below it; the fixed vernier beside the index.
// Angles are drawing angles as on the arc: 0 straight down, positive to the right.
// The drum's ticks as values: the circle, its 60 ticks and the index mark (drum ticks k, the
// index last), and the fixed vernier's ticks j = 1 ... n.
struct TDrumPlan {
    TPlannedCircle Circle;
    std::vector<TPlannedTick> Ticks;
    std::vector<TPlannedTick> VernierTicks;
    TLabelling VernierLabels;
};

class TDrum {
public:
    static constexpr int Ticks = 60;
    static constexpr double TickDegrees = 360.0 / Ticks;

    TDrum(const TDrumSettings& settings, QPointF centre);

    double Radius() const { return Settings_.DiameterMm / 2; }
    QPointF Centre() const { return Centre_; }
    const TDrumSettings& Settings() const { return Settings_; }
    // The drawing angle of drum tick k and of vernier tick j (j = 0 is the index mark).
    static double TickAngle(int k);
    double VernierTickAngle(int j) const;

    const TDrumPlan& Plan() const { return Plan_; }
    // Where labels are typeset clear of all other ink: the vernier's labels at the largest size,
    // from metrics' current one down, that keeps them clear of each other and of its ticks,
    // and failing that its 1' alone.
    void FitVernierLabels(TCanvas& metrics, double lineWidth);

    // Draws the plan in the canvas's current font, pen and line width.
    void Draw(TCanvas& canvas) const;
    // Adds what the drum covers, its texts measured by metrics in its current font.
    void AddTo(TDrawingExtent& extent, TCanvas& metrics) const;

private:
    TDrumSettings Settings_;
    QPointF Centre_;
    TDrumPlan Plan_;

    QPointF PointAt(double angle, double radius) const;
    TPlannedTick Tick(int index, double reading, double angle, TTickClass tickClass, double inner,
                      double outer) const;
    // A label centred on its tick, its top at the radius, turned with the tick.
    TPlannedLabel Label(double angle, double radius, bool insideByTextHeight,
                        const QString& text) const;
    void PlanTicks();
    void PlanVernier();
    // Labels the vernier every so many of its divisions (0: its 1' alone), at a size (0: the
    // canvas's current one).
    void LabelVernier(int every, int points);
    QString VernierLabel(int j) const;
};
