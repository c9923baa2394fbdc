// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/scale/Placement.h"
#include "engine/surfaces/Canvas.h"
#include "engine/text/Font.h"

#include <QLineF>
#include <QPointF>
#include <QString>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

class TDrawingExtent;
class TSextantScaleMaker;

// What a tick is: on the main scale, a subdivision or a whole, fifth or tenth degree; on the
// vernier, a plain, a longer or a labelled one; on the drum, a minute, five or ten minutes,
// the index mark, or a tick of the drum's fixed vernier.
enum class TTickClass {
    Subdivision,
    WholeDegree,
    FiveDegrees,
    TenDegrees,
    VernierShort,
    VernierFive,
    VernierTen,
    DrumMinute,
    DrumFiveMinutes,
    DrumTenMinutes,
    DrumIndex,
    DrumVernierShort,
    DrumVernierLong,
};

// The part a tick of that class is filed under.
TLayer LayerOf(TTickClass tickClass);

// A label centred on its tick along the tangent and turned with it. Its place depends on the
// text's measured size, which only the surface knows: Origin gives it for that size.
struct TPlannedLabel {
    QString Text;
    int FontSize = 0;
    // The text's turn as the surface takes it.
    double Angle = 0;
    double CentreX = 0, CentreY = 0;
    // The tick's direction about the centre: sine and cosine of its drawing angle.
    double Sin = 0, Cos = 0;
    // Where the top of the text cell stands; a main label's stands one text height further in.
    double Radius = 0;
    bool InsideByTextHeight = false;

    // The top-left corner of the text cell for a text of that height and width.
    QPointF Origin(double textHeight, double textWidth, const TPlacement& placement) const;
    // Draws it in the canvas's current font, measured there; textHeight is the main font's.
    void Draw(TCanvas& canvas, double textHeight, const TPlacement& placement) const;
    // Adds its cell to the extent, measured by metrics in its own size.
    void AddTo(TDrawingExtent& extent, TCanvas& metrics, double textHeight,
               const TPlacement& placement) const;
};

// One tick: its index on its scale (main tick i from -E·D, vernier tick j from the index,
// drum tick k), its reading angle in degrees (minutes on the drum), the angle it is drawn at
// about its centre (0 straight down, positive to the right), its class and radii, and its two
// ends as the surface takes them.
struct TPlannedTick {
    std::int32_t Index = 0;
    double ReadingAngle = 0;
    double DrawingAngle = 0;
    TTickClass Class = TTickClass::Subdivision;
    double InnerRadius = 0, OuterRadius = 0;
    QPointF Inner, Outer;
    // A main tick at an end of the reading range (or the CD's centre line) with its radial
    // line from the centre: the pieces it is drawn in, one unless it is broken about a label.
    bool Radial = false;
    std::vector<QLineF> RadialPieces;
    std::optional<TPlannedLabel> Label;
};

// A circle drawn by the box about it, as the surface takes its corners.
struct TPlannedCircle {
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
};

// The credit line, centred on the arc's centre line by its measured width.
struct TPlannedCaption {
    QString Text;
    int FontSize = 0;
    double CentreX = 0;
    double Y = 0;

    double Left(double textWidth, const TPlacement& placement) const;
};

// How a row of labels is set: at a point size, every so many of its steps (0: only those that
// are always labelled, the vernier's A, the scale's ends). The made-to-measure drawing takes
// smaller labels where the divisions are too short for the usual ones, down to MinimumPoints,
// and then labels fewer steps.
struct TLabelling {
    static constexpr int MinimumPoints = 4;

    int Points = 0;
    int UsualPoints = 0;
    int Every = 0;
    int UsualEvery = 0;

    bool Shrunk() const { return Points < UsualPoints; }
    bool Thinned() const { return Every != UsualEvery; }

    // The first of the intervals, from the usual one on, at which the labels fit at some size,
    // with the largest such size; the last interval at the usual size where none fits.
    static TLabelling Choose(int usualPoints, int usualEvery, std::initializer_list<int> intervals,
                             const std::function<bool(int every, int points)>& fits);
};

// Whether the ticks' labels at that size keep clear of the ticks' lines (and of the chords
// between their outer ends) and of each other, a word space apart besides, so that two labels
// never read as one number. metrics holds the labels' font, prepared as the surface draws.
bool LabelsKeepClear(const std::vector<TPlannedTick>& ticks, bool chords, TCanvas& metrics,
                     int points, double lineWidth, const TPlacement& placement);

// The whole scale as values, computed once from the maker's settings and a placement, before
// anything is drawn: the centre mark, the main ticks with their radials, chords and labels,
// the vernier, the CD's disc and the caption. Draw walks it onto a surface; the bounds, the
// check ruler's room, the legibility and the tests read it.
class TScalePlan {
public:
    // Throws EScaleError for settings the drawing refuses. metrics measures the one text the
    // plan itself needs (the widest fine vernier label, to space the labels).
    static TScalePlan Make(const TSextantScaleMaker& maker, const TPlacement& placement,
                           TCanvas& metrics);

    TFont Font;
    bool CDLayout = false;
    TArcPlacement Arc; // the graduated radius: the disc's on the CD
    TGraduation Graduation;
    QPointF Centre; // as the surface takes it
    TPlannedCircle CentreMark;
    std::vector<TPlannedTick> MainTicks;
    // The main labels' size: the font's unless they had to be made smaller to fit.
    int MainFontSize = 0;
    TLabelling MainLabels;
    std::vector<TPlannedTick> VernierTicks;
    int VernierFontSize = 0;
    TLabelling VernierLabels;
    std::optional<TPlannedCircle> Disc;
    TPlannedCaption Caption;
    // The graduated band alone: no centre mark, radials or caption, which lie far from it.
    bool BandOnly = false;

    // Draws the plan on the canvas as the placement readies and rounds it.
    void Draw(TCanvas& canvas, const TPlacement& placement) const;
    // Adds what the plan covers to the extent, texts measured by metrics in the drawing's units.
    void AddTo(TDrawingExtent& extent, TCanvas& metrics, const TPlacement& placement) const;
    // Adds what the graduated band covers: its ticks, arc, labels and vernier.
    void AddBandTo(TDrawingExtent& extent, TCanvas& metrics, const TPlacement& placement) const;

    // How many plans have been made, and drawn, in this process: what the benchmarks count.
    static long Plans();
    static long Drawings();
};
