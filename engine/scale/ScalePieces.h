// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/scale/ScalePlan.h"

#include <QPointF>
#include <QPolygonF>
#include <QString>

#include <optional>
#include <vector>

class TCanvas;
class TDrawingExtent;
class TPlacement;

// What the page holds: the whole drawing about the arc's centre, or the graduated band alone,
// turned to whichever angle gives it the largest radius.
enum class TScaleLayout { WholePage, Band };

// The vernier as a piece of its own, to cut out and glue on the index arm: none, beside the
// arc's own (which stays as the reading reference), or in its place.
enum class TVernierPiece { Off, On, Only };

// A text at a place of its own: the top-left corner of its cell, turned counter-clockwise.
struct TPlannedText {
    QString Text;
    int FontSize = 0;
    double Angle = 0;
    QPointF Origin;
};

// A short stub of an end radial, inward of the band, with the arc's radius and the way to the
// centre written along it and an arrowhead at its inner end that points there. The texts read
// from the band towards the centre, or the other way where that would be upside down.
struct TPlannedStub {
    QPointF Outer, Inner;
    QPointF Barbs[2];
    TPlannedText Radius, Centre;
};

// The arc's vernier drawn a second time on the same radius, turned about the arc's centre to
// lie beyond the end of the arc: its ticks and labels, the index mark across the arc's radius,
// the arc between its ticks, what it is and its radius, and the outline to cut it out along.
struct TPlannedVernierPiece {
    // Degrees about the centre from the arc's vernier.
    double Turn = 0;
    std::vector<TPlannedTick> Ticks;
    QPointF IndexInner, IndexOuter;
    TPlannedLabel Label, RadiusLabel;
    QPolygonF Outline;
};

// Where a piece's ink lies about the arc's centre: from RMin to RMax, and between the radial
// ends Start and End (drawing angles in degrees, 0 straight down) that keep Margin clear of it.
struct TPolarExtent {
    double RMin = 0, RMax = 0;
    double Start = 0, End = 0;
    double Margin = 0;
};

// Every line and text cell of the ink about the centre, its angles measured from the middle
// direction given, so that a piece across straight up is measured whole.
TPolarExtent PolarExtentOf(const TDrawingExtent& ink, const QPointF& centre, double middleAngle,
                           double margin);
// The closed outline of two arcs about the centre and the two radial ends, each at least the
// extent's margin from the ink: the outer arc's chords stay outside its radius.
QPolygonF CutOutline(const TPolarExtent& extent, const QPointF& centre);
// Every tick and label turned by degrees about the centre, each from its own drawing angle.
void TurnTicks(std::vector<TPlannedTick>& ticks, const QPointF& centre, double degrees,
               const TPlacement& placement);

// What a workshop adds to the planned scale: in the band layout the stubs toward the centre,
// the vernier as a piece of its own, and the outlines to cut along.
class TScalePieces {
public:
    struct TChoices {
        TScaleLayout Layout = TScaleLayout::WholePage;
        // Degrees the whole scale is turned by about its centre (the band layout's).
        double Turn = 0;
        TVernierPiece VernierPiece = TVernierPiece::Off;
        bool CutLines = false;
        double CutMarginMm = 2;
        // Cut lines dashed, as on paper; solid for a laser's hairline.
        bool DashedCuts = true;
    };
    // Stubs and texts are this large.
    static constexpr int TextPoints = 6;
    // What stays free between the band's cut line and its stubs, between the vernier piece's
    // index mark and its label, and between two cut outlines.
    static constexpr double StubGapMm = 1;
    static constexpr double PieceGapMm = 2;

    // Turns the plan, leaves out what the band layout (the centre mark, the radials, the
    // caption) and a vernier piece alone (the arc's vernier) leave out, and plans the pieces.
    static TScalePieces Make(TScalePlan& plan, const TChoices& choices, const TPlacement& placement,
                             TCanvas& metrics);

    std::vector<TPlannedStub> Stubs;
    std::optional<TPlannedVernierPiece> VernierPiece;
    // The band's outline, with --cut-lines.
    std::optional<QPolygonF> BandOutline;
    bool DashedCuts = true;

    // Draws them after the plan, in its font, pen and line width.
    void Draw(TCanvas& canvas, const TScalePlan& plan, const TPlacement& placement) const;
    void AddTo(TDrawingExtent& extent, TCanvas& metrics, const TScalePlan& plan,
               const TPlacement& placement) const;
};
