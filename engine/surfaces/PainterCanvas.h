// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/surfaces/Canvas.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QPen>
#include <QPoint>
#include <QString>

#include <map>
#include <vector>

class QPainter;
class QPaintDevice;

// The classic drawing's TCanvas over a QPainter on any paint device (widget, image, printer,
// SVG), in whole device pixels: the coordinates it is given are whole numbers. The canvas
// keeps its own font, pen, brush and current point between paints, like a window canvas
// does; the painter is attached for the length of one paint or one page.
//
// On raster devices the pixel rules of TCanvas are kept exactly (no end pixel on LineTo, the
// right and bottom edges left out of Rectangle and Ellipse); on vector devices (PDF, SVG) the
// exact geometry is drawn instead, since there is no pixel grid to honour.
//
// While attached, the canvas owns the painter's pen, brush, font and clipping: a caller that
// changes them between calls must attach the painter again.
class TPainterCanvas : public TCanvas {
public:
    explicit TPainterCanvas(QPainter* painter = nullptr);

    void SetPainter(QPainter* painter);
    QPainter* Painter() const { return Painter_; }
    // The whole picture, when the device holds a band of its rows and the painter is moved to
    // the band's first row, so that every band draws each line the same way; the device
    // itself when empty.
    void SetPictureSize(const QSize& size) { PictureSize_ = size; }

    void FontAssign(const TFont& font) override;
    const TFont& Font() const override { return Font_; }
    int FontSize() const override { return Font_.Size; }
    void SetFontSize(int points) override;

    void SetPenColor(const QColor& color) override;
    void SetPenWidth(double) override {}
    void SetBrushColor(const QColor& color) override;
    void SetBrushStyle(TBrushStyle style) override;

    void Rectangle(double x1, double y1, double x2, double y2) override;
    void Ellipse(double x1, double y1, double x2, double y2) override;
    void MoveTo(double x, double y) override;
    void LineTo(double x, double y) override;
    void TextOut(double x, double y, const QString& text) override;
    void RotatedTextOut(double angleDegrees, double x, double y, const QString& text) override;

    double TextWidth(const QString& text) override;
    double TextHeight(const QString& text) override;

private:
    // The Qt font of the current description at one point size, its metrics on the current
    // device and the widths measured so far: a drawing switches between a few sizes and
    // measures every label for its placement, its box and the current point.
    struct TSizedFont {
        QFont Font;
        QFontMetrics Metrics;
        int Height; // Qt finds the font engine again on every metrics call
        int Ascent;
        QHash<QString, int> Widths;
    };
    TSizedFont& SizedFont();
    void UsePen(const QPen& pen);
    void UseFont();
    void RasterLine(const QPoint& from, const QPoint& to);
    void LinePixels(const QPoint& from, const QPoint& to);
    bool WritePixels();
    void DrawTextCell(int x, int y, const QString& text);
    int WholeTextWidth(const QString& text);

    QPainter* Painter_ = nullptr;
    QSize PictureSize_;
    bool Raster_ = false;
    // The painter's image while the canvas may write line pixels into it itself, and the bytes
    // of the last pen colour as Qt stores it there.
    QImage* Image_ = nullptr;
    uchar* ImageBits_ = nullptr;
    QColor InkColor_;
    uchar Ink_[4] = {};
    bool InkKnown_ = false;
    TFont Font_;
    QColor BrushColor_ = Qt::white;
    TBrushStyle BrushStyle_ = TBrushStyle::Solid;
    QPoint Current_;

    // Qt objects derived from the state above, rebuilt only when it changes.
    QPen LinePen_;
    QPen TextPen_;
    // By point size, for the current face and style on a device of this resolution.
    std::map<int, TSizedFont> SizedFonts_;
    QPair<int, int> SizedFontsDpi_{0, 0};
    std::vector<QPoint> Pixels_; // kept to spare an allocation per line
    bool FontApplied_ = false;
};
