#pragma once

#include "Font.h"

#include <QColor>
#include <QString>

enum class TBrushStyle { Solid, Clear };

// The drawing surface the scale maker draws on. Coordinates are whole device pixels, x to the
// right and y downwards. Implementations must keep these rules:
// - a fresh surface has a black pen one device pixel wide and a solid white brush;
// - setting the brush colour also makes a clear brush solid;
// - Rectangle and Ellipse fill with the brush while it is solid and leave out the right and
//   bottom edges of their box;
// - LineTo draws from the current point to (x, y) without the end pixel, then moves there;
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
    virtual void SetBrushColor(const QColor& color) = 0;
    virtual void SetBrushStyle(TBrushStyle style) = 0;

    virtual void Rectangle(int x1, int y1, int x2, int y2) = 0;
    virtual void Ellipse(int x1, int y1, int x2, int y2) = 0;
    virtual void MoveTo(int x, int y) = 0;
    virtual void LineTo(int x, int y) = 0;
    virtual void TextOut(int x, int y, const QString& text) = 0;
    // Text turned by angleDegrees counter-clockwise about the top-left corner (x, y) of its
    // cell; at angle 0 exactly what TextOut draws.
    virtual void RotatedTextOut(int angleDegrees, int x, int y, const QString& text) = 0;

    virtual int TextWidth(const QString& text) = 0;
    virtual int TextHeight(const QString& text) = 0;
};
