// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/text/Font.h"

#include <QColor>
#include <QString>

enum class TBrushStyle { Solid, Clear };

// How a surface that can turn texts into geometry draws them: as texts in the font, as the
// closed outlines of the font's glyphs, or in a single-stroke engraving font.
enum class TTextMode { Text, Outline, Stroke };

// The parts of a scale, so that a surface that keeps them apart (SVG groups, DXF layers) can
// file every element under the part it draws.
enum class TLayer {
    Background,
    Centre,
    Radials,
    Arc,
    TicksMinor,
    TicksDegree,
    TicksFive,
    TicksTen,
    Labels,
    VernierTicks,
    VernierLabels,
    Disc,
    Caption,
    CheckRuler,
    DrumTicks,
    DrumLabels,
    DrumVernier,
};

// The id a layered file gives the part ("ticks-5", "vernier-labels").
const char* LayerId(TLayer layer);

// The drawing surface the scale maker draws on. Coordinates are real numbers, x to the right
// and y downwards: whole device pixels in the classic drawing, millimetres on the page in the
// exact one. Implementations must keep these rules:
// - a fresh surface has a black pen one device pixel wide and a solid white brush;
// - setting the brush colour also makes a clear brush solid;
// - Rectangle and Ellipse fill with the brush while it is solid; on a pixel grid they leave
//   out the right and bottom edges of their box;
// - LineTo draws from the current point to (x, y) (on a pixel grid without the end pixel),
//   then moves there;
// - TextOut puts the top-left corner of the text cell at (x, y), on an opaque box of the brush
//   colour while the brush is solid, and moves the current point to (x + text width, y);
// - font sizes are points, rendered at the device's own resolution.
class TCanvas {
public:
    virtual ~TCanvas() = default;

    virtual void FontAssign(const TFont& font) = 0;
    virtual const TFont& Font() const = 0;
    virtual int FontSize() const = 0;
    virtual void SetFontSize(int points) = 0;

    virtual void SetPenColor(const QColor& color) = 0;
    // Line width in the surface's units; the classic drawing never sets it.
    virtual void SetPenWidth(double width) = 0;
    virtual void SetBrushColor(const QColor& color) = 0;
    virtual void SetBrushStyle(TBrushStyle style) = 0;
    // The part the following elements belong to; it changes nothing that is drawn.
    virtual void SetLayer(TLayer) {}
    // How the following texts are drawn; a surface that only has texts ignores it.
    virtual void SetTextMode(TTextMode) {}

    virtual void Rectangle(double x1, double y1, double x2, double y2) = 0;
    virtual void Ellipse(double x1, double y1, double x2, double y2) = 0;
    virtual void MoveTo(double x, double y) = 0;
    virtual void LineTo(double x, double y) = 0;
    virtual void TextOut(double x, double y, const QString& text) = 0;
    // Text turned by angleDegrees counter-clockwise about the top-left corner (x, y) of its
    // cell; at angle 0 exactly what TextOut draws.
    virtual void RotatedTextOut(double angleDegrees, double x, double y, const QString& text) = 0;

    virtual double TextWidth(const QString& text) = 0;
    virtual double TextHeight(const QString& text) = 0;
};
