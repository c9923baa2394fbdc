// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/surfaces/ForwardingCanvas.h"

// Passes a drawing on mirror-reversed left to right about the vertical line x = axis, texts
// included: the page a toner transfer irons face down, or a film read through its back. Sizes
// and metrics are untouched.
class TMirroredCanvas : public TForwardingCanvas {
public:
    TMirroredCanvas(TCanvas& target, double axisX) : TForwardingCanvas(target), AxisX_(axisX) {}

    void Rectangle(double x1, double y1, double x2, double y2) override;
    void Ellipse(double x1, double y1, double x2, double y2) override;
    void MoveTo(double x, double y) override;
    void LineTo(double x, double y) override;
    void TextOut(double x, double y, const QString& text) override;
    void RotatedTextOut(double angleDegrees, double x, double y, const QString& text) override;
    void MirroredTextOut(double angleDegrees, double x, double y, const QString& text) override;
    void Polygon(const QPolygonF& points) override;

private:
    double AxisX_;

    double X(double x) const { return 2 * AxisX_ - x; }
};
