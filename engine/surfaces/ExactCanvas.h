// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/surfaces/Canvas.h"

#include <QColor>
#include <QPainterPath>
#include <QPointF>
#include <QPolygonF>
#include <QRawFont>
#include <QString>
#include <QTransform>

#include <map>
#include <vector>

class QPainter;
struct TSizedFace;

// The exact drawing's TCanvas: real coordinates in millimetres, nothing rounded, lines of the
// pen's width in millimetres and texts measured with the font's unhinted outlines at their
// point size, so that every device (PDF, image, preview, a file of our own) places a label
// alike. Without a painter it only measures; with one it draws through the painter, whose world
// transform maps millimetres to the device. In the outline and stroke text modes a text is
// drawn as paths or polylines in its place, so that a surface only writes the shapes it gets.
class TExactCanvas : public TCanvas {
public:
    static constexpr double MillimetresPerPoint = 25.4 / 72;

    explicit TExactCanvas(QPainter* painter = nullptr);

    void SetPainter(QPainter* painter);

    void FontAssign(const TFont& font) override;
    const TFont& Font() const override { return Font_; }
    int FontSize() const override { return Font_.Size; }
    void SetFontSize(int points) override { Font_.Size = points; }

    void SetPenColor(const QColor& color) override { PenColor_ = color; }
    void SetPenWidth(double width) override { PenWidth_ = width; }
    void SetBrushColor(const QColor& color) override;
    void SetBrushStyle(TBrushStyle style) override { BrushStyle_ = style; }
    void SetTextMode(TTextMode mode) override { TextMode_ = mode; }
    TTextMode TextMode() const { return TextMode_; }

    void Rectangle(double x1, double y1, double x2, double y2) override;
    void Ellipse(double x1, double y1, double x2, double y2) override;
    void MoveTo(double x, double y) override;
    void LineTo(double x, double y) override;
    void TextOut(double x, double y, const QString& text) override;
    void RotatedTextOut(double angleDegrees, double x, double y, const QString& text) override;

    double TextWidth(const QString& text) override;
    double TextHeight(const QString& text) override;
    // The distance from the top of a text cell to its baseline.
    double TextAscent();

protected:
    // The drawing of each element, for a surface that writes them elsewhere.
    virtual void DrawLine(const QPointF& from, const QPointF& to);
    virtual void DrawRectangle(const QPointF& corner1, const QPointF& corner2);
    virtual void DrawEllipse(const QPointF& corner1, const QPointF& corner2);
    virtual void DrawText(double angleDegrees, const QPointF& origin, const QString& text);
    // A text in the outline mode: the closed outlines of its glyphs, filled in the font colour.
    virtual void DrawPath(const QPainterPath& outline);
    // One stroke of a text in the stroke mode: an open polyline in the font colour.
    virtual void DrawPolyline(const QPolygonF& stroke);

    // A text's own frame (its cell's top-left corner at the origin, x along the text, y down)
    // turned and moved onto the page.
    static QTransform TextToPage(double angleDegrees, const QPointF& origin);
    // The outlines of the text's glyphs in its own frame, laid out by the unhinted advances.
    QPainterPath TextOutline(const QString& text);
    // The text in the single-stroke font in its own frame: capitals as tall as the font's,
    // each character centred on the outline glyph it stands for, and the whole ink box
    // centred on the outline's, so that a label keeps its place in every mode.
    std::vector<QPolygonF> TextStrokes(const QString& text);

    // The face at the current point size, scaled to millimetres.
    const QRawFont& RawFont();

    QColor PenColor() const { return PenColor_; }
    double PenWidth() const { return PenWidth_; }
    bool BrushSolid() const { return BrushStyle_ == TBrushStyle::Solid; }
    QColor BrushColor() const { return BrushColor_; }

private:
    QPainter* Painter_ = nullptr;
    TFont Font_;
    QColor PenColor_ = Qt::black;
    double PenWidth_ = 0;
    QColor BrushColor_ = Qt::white;
    TBrushStyle BrushStyle_ = TBrushStyle::Solid;
    TTextMode TextMode_ = TTextMode::Text;
    QPointF Current_;
    // By point size, for the current face and style; the faces themselves live as long as the
    // thread that measured them.
    std::map<int, TSizedFace*> RawFonts_;

    TSizedFace& CurrentFace();
    void Text(double angleDegrees, double x, double y, const QString& text);
    bool DrawsOnRaster() const;
    bool RasterCachesGlyphs(double pixelSize) const;
    // Fills a path given in world coordinates after mapping it to the device.
    void FillOnDevice(const QPainterPath& path, const QColor& colour);
    // Each glyph's baseline origin in the text's own frame.
    QList<QPointF> GlyphPositions(const QList<quint32>& glyphs);
};
