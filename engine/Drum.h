// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointF>
#include <QString>

class TCanvas;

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

    // Draws in the canvas's current font, pen and line width.
    void Draw(TCanvas& canvas) const;

private:
    TDrumSettings Settings_;
    QPointF Centre_;

    QPointF PointAt(double angle, double radius) const;
    void Line(TCanvas& canvas, double angle, double from, double to) const;
    // A label centred on its tick, its top at the radius, turned with the tick.
    void Label(TCanvas& canvas, double angle, double radius, const QString& text) const;
    void DrawTicks(TCanvas& canvas) const;
    void DrawVernier(TCanvas& canvas) const;
    QString VernierLabel(int j) const;
};
