// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/scale/DrawingExtent.h"
#include "engine/surfaces/ExactCanvas.h"

// Measures what a drawing covers, in the exact drawing's millimetres: every line, shape and
// text drawn on it goes into its extent, with its line width, its glyphs' box and the part of
// the drawing it belongs to, so that the extent can tell whether the page keeps its clearance.
// It draws nothing.
class TBoundsCanvas : public TExactCanvas {
public:
    QRectF Bounds() const { return Extent_.Bounds(); }
    const TDrawingExtent& Extent() const { return Extent_; }

    void SetLayer(TLayer layer) override;
    void SetPenWidth(double width) override;

protected:
    void DrawLine(const QPointF& from, const QPointF& to) override;
    void DrawRectangle(const QPointF& corner1, const QPointF& corner2) override;
    void DrawEllipse(const QPointF& corner1, const QPointF& corner2) override;
    void DrawPolygon(const QPolygonF& points) override;
    void PlaceText(double angleDegrees, const QPointF& origin, const QString& text,
                   bool mirrored) override;

private:
    TDrawingExtent Extent_;
};
