// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/surfaces/ScaledCanvas.h"

#include <QtMath>

#include <cmath>

TScaledCanvas::TScaledCanvas(TCanvas& target, double scaleX, double scaleY)
    : TForwardingCanvas(target), ScaleX_(scaleX), ScaleY_(scaleY) {}

void TScaledCanvas::Rectangle(double x1, double y1, double x2, double y2) {
    TForwardingCanvas::Rectangle(x1 * ScaleX_, y1 * ScaleY_, x2 * ScaleX_, y2 * ScaleY_);
}

void TScaledCanvas::Ellipse(double x1, double y1, double x2, double y2) {
    TForwardingCanvas::Ellipse(x1 * ScaleX_, y1 * ScaleY_, x2 * ScaleX_, y2 * ScaleY_);
}

void TScaledCanvas::MoveTo(double x, double y) {
    TForwardingCanvas::MoveTo(x * ScaleX_, y * ScaleY_);
}

void TScaledCanvas::LineTo(double x, double y) {
    TForwardingCanvas::LineTo(x * ScaleX_, y * ScaleY_);
}

void TScaledCanvas::TextOut(double x, double y, const QString& text) {
    TForwardingCanvas::TextOut(x * ScaleX_, y * ScaleY_, text);
}

double StretchedTextAngle(double angleDegrees, double scaleX, double scaleY) {
    // An evenly stretched plane keeps the angle as it was, bit for bit.
    if (scaleX == scaleY)
        return angleDegrees;
    const double radians = qDegreesToRadians(angleDegrees);
    return qRadiansToDegrees(std::atan2(scaleY * std::sin(radians), scaleX * std::cos(radians)));
}

// A label along a direction keeps to that direction as the plane stretches.
void TScaledCanvas::RotatedTextOut(double angleDegrees, double x, double y, const QString& text) {
    TForwardingCanvas::RotatedTextOut(StretchedTextAngle(angleDegrees, ScaleX_, ScaleY_),
                                      x * ScaleX_, y * ScaleY_, text);
}

// A mirror left to right and a stretch along the axes commute: the mirrored text turns as the
// text itself would.
void TScaledCanvas::MirroredTextOut(double angleDegrees, double x, double y, const QString& text) {
    TForwardingCanvas::MirroredTextOut(StretchedTextAngle(angleDegrees, ScaleX_, ScaleY_),
                                       x * ScaleX_, y * ScaleY_, text);
}

void TScaledCanvas::Polygon(const QPolygonF& points) {
    QPolygonF scaled;
    scaled.reserve(points.size());
    for (const QPointF& point : points)
        scaled.append({point.x() * ScaleX_, point.y() * ScaleY_});
    TForwardingCanvas::Polygon(scaled);
}

double TScaledCanvas::TextWidth(const QString& text) {
    return TForwardingCanvas::TextWidth(text) / ScaleX_;
}

double TScaledCanvas::TextHeight(const QString& text) {
    return TForwardingCanvas::TextHeight(text) / ScaleY_;
}

QRectF TScaledCanvas::TextInkBox(const QString& text) {
    const QRectF box = TForwardingCanvas::TextInkBox(text);
    return QRectF(box.x() / ScaleX_, box.y() / ScaleY_, box.width() / ScaleX_,
                  box.height() / ScaleY_);
}
