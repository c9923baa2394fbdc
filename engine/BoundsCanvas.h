// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ExactCanvas.h"

#include <QLineF>
#include <QPolygonF>
#include <QRectF>

#include <vector>

// Measures what a drawing covers: the box around every line, shape and text cell drawn on it,
// in the exact drawing's millimetres, and whether an area is clear of all of them. It draws
// nothing.
class TBoundsCanvas : public TExactCanvas {
public:
    QRectF Bounds() const { return Bounds_; }
    // Whether any line, outline or text cell drawn reaches into the area.
    bool Touches(const QRectF& area) const;

protected:
    void DrawLine(const QPointF& from, const QPointF& to) override;
    void DrawRectangle(const QPointF& corner1, const QPointF& corner2) override;
    void DrawEllipse(const QPointF& corner1, const QPointF& corner2) override;
    void DrawText(double angleDegrees, const QPointF& origin, const QString& text) override;

private:
    QRectF Bounds_;
    bool Empty_ = true;
    std::vector<QLineF> Lines_;
    std::vector<QPolygonF> Cells_;
    std::vector<QRectF> Ellipses_;

    void Include(const QPointF& point);
};
