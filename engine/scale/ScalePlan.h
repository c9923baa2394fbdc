// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/scale/Placement.h"
#include "engine/surfaces/Canvas.h"
#include "engine/text/Font.h"

#include <QPointF>
#include <QString>

#include <cstdint>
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
    // line from the centre.
    bool Radial = false;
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
    std::vector<TPlannedTick> VernierTicks;
    int VernierFontSize = 0;
    std::optional<TPlannedCircle> Disc;
    TPlannedCaption Caption;

    // Draws the plan on the canvas as the placement readies and rounds it.
    void Draw(TCanvas& canvas, const TPlacement& placement) const;
    // Adds what the plan covers to the extent, texts measured by metrics in the drawing's units.
    void AddTo(TDrawingExtent& extent, TCanvas& metrics, const TPlacement& placement) const;

    // How many plans have been made, and drawn, in this process: what the benchmarks count.
    static long Plans();
    static long Drawings();
};
