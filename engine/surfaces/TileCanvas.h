// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/surfaces/ForwardingCanvas.h"

#include <QPointF>
#include <QRectF>

#include <optional>

// Passes on only the lines, outlines and texts whose ink meets a window, the tile that one page
// of a tiled drawing prints: the device clips to the tile anyway, so what lies wholly outside
// it would only fill the page's file and cost its drawing. Settings pass on as they come, so
// the drawing that does reach the device is drawn exactly as it would have been. The ink is
// judged generously (the pen's width and a text's height about its cell, and a margin beyond
// any device's rounding of a thin line): a little too much is drawn rather than a sliver lost.
class TTileCanvas : public TForwardingCanvas {
public:
    // What is kept about the window beyond the ink's own reach.
    static constexpr double MarginMm = 0.5;

    TTileCanvas(TCanvas& target, const QRectF& window);

    void SetPenWidth(double width) override;
    void SetBrushStyle(TBrushStyle style) override;
    void SetBrushColor(const QColor& color) override;

    void Rectangle(double x1, double y1, double x2, double y2) override;
    void Ellipse(double x1, double y1, double x2, double y2) override;
    void MoveTo(double x, double y) override;
    void LineTo(double x, double y) override;
    void TextOut(double x, double y, const QString& text) override;
    void RotatedTextOut(double angleDegrees, double x, double y, const QString& text) override;
    void MirroredTextOut(double angleDegrees, double x, double y, const QString& text) override;
    void Polygon(const QPolygonF& points) override;

private:
    QRectF Window_;
    // Until the drawing sets it, the pen's width is not known and everything is passed on.
    std::optional<double> PenWidth_;
    // The window grown by what the pen's ink reaches beyond its geometry (a flat end or a
    // mitred corner reaches less than a whole width from its point), and the margin.
    QRectF Reach_;
    bool BrushSolid_ = true;
    QPointF Current_;
    // Whether the target's current point is ours: a line left out moves only ours.
    bool InStep_ = true;

    bool BoxMeets(const QRectF& box) const;
    // Whether the cell of a text turned about its top-left corner (and mirrored about the
    // vertical line through it) may have ink in the window; its width, measured by the
    // target, is what the current point moves by.
    bool TextMeets(double angleDegrees, double x, double y, const QString& text, double width,
                   bool mirrored);
    bool PassesText(double angleDegrees, double x, double y, const QString& text, bool mirrored);
};
