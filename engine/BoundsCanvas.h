#pragma once

#include "ExactCanvas.h"

#include <QRectF>

// Measures what a drawing covers: the box around every line, shape and text cell drawn on it,
// in the exact drawing's millimetres. It draws nothing.
class TBoundsCanvas : public TExactCanvas {
public:
    QRectF Bounds() const { return Bounds_; }

protected:
    void DrawLine(const QPointF& from, const QPointF& to) override;
    void DrawRectangle(const QPointF& corner1, const QPointF& corner2) override;
    void DrawEllipse(const QPointF& corner1, const QPointF& corner2) override;
    void DrawText(double angleDegrees, const QPointF& origin, const QString& text) override;

private:
    QRectF Bounds_;
    bool Empty_ = true;

    void Include(const QPointF& point);
};
