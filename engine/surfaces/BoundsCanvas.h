// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/scale/DrawingExtent.h"
#include "engine/surfaces/ExactCanvas.h"

// Measures what a drawing covers, in the exact drawing's millimetres: every line, shape and
// text cell drawn on it goes into its extent. It draws nothing.
class TBoundsCanvas : public TExactCanvas {
public:
    QRectF Bounds() const { return Extent_.Bounds(); }
    const TDrawingExtent& Extent() const { return Extent_; }

protected:
    void DrawLine(const QPointF& from, const QPointF& to) override;
    void DrawRectangle(const QPointF& corner1, const QPointF& corner2) override;
    void DrawEllipse(const QPointF& corner1, const QPointF& corner2) override;
    void DrawText(double angleDegrees, const QPointF& origin, const QString& text) override;

private:
    TDrawingExtent Extent_;
};
