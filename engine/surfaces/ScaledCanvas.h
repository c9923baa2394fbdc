// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/surfaces/ForwardingCanvas.h"

// Passes a drawing on with every coordinate multiplied by its own factor across and down, about
// the origin: a printer's calibration, or millimetres onto a pixel grid. Texts keep their point
// size; their widths and heights are reported in the drawing's own units, so that a text
// centred by its width stays centred where it lands.
class TScaledCanvas : public TForwardingCanvas {
public:
    TScaledCanvas(TCanvas& target, double scaleX, double scaleY);

    void Rectangle(double x1, double y1, double x2, double y2) override;
    void Ellipse(double x1, double y1, double x2, double y2) override;
    void MoveTo(double x, double y) override;
    void LineTo(double x, double y) override;
    void TextOut(double x, double y, const QString& text) override;
    void RotatedTextOut(double angleDegrees, double x, double y, const QString& text) override;
    void MirroredTextOut(double angleDegrees, double x, double y, const QString& text) override;
    void Polygon(const QPolygonF& points) override;

    double TextWidth(const QString& text) override;
    double TextHeight(const QString& text) override;
    QRectF TextInkBox(const QString& text) override;

private:
    double ScaleX_;
    double ScaleY_;
};

// The turn of a text that keeps to a direction of angleDegrees (counter-clockwise, y running
// downwards) once the plane is stretched by the factors across and down.
double StretchedTextAngle(double angleDegrees, double scaleX, double scaleY);
