// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/surfaces/MirroredCanvas.h"

// A box keeps its left corner on the left, as the surfaces expect of a box.
void TMirroredCanvas::Rectangle(double x1, double y1, double x2, double y2) {
    // With the axis at 50, a box from x 10 to 30 is passed as x1 = X(30) = 70 and x2 = X(10) = 90,
    // a box from 70 to 90.
    TForwardingCanvas::Rectangle(X(x2), y1, X(x1), y2);
}

void TMirroredCanvas::Ellipse(double x1, double y1, double x2, double y2) {
    TForwardingCanvas::Ellipse(X(x2), y1, X(x1), y2);
}

void TMirroredCanvas::MoveTo(double x, double y) {
    TForwardingCanvas::MoveTo(X(x), y);
}

void TMirroredCanvas::LineTo(double x, double y) {
    TForwardingCanvas::LineTo(X(x), y);
}

void TMirroredCanvas::TextOut(double x, double y, const QString& text) {
    // The anchor point is reflected here, and the text goes on as a mirrored text so that the
    // target draws its glyphs reversed as well.
    TForwardingCanvas::MirroredTextOut(0, X(x), y, text);
}

void TMirroredCanvas::RotatedTextOut(double angleDegrees, double x, double y, const QString& text) {
    TForwardingCanvas::MirroredTextOut(angleDegrees, X(x), y, text);
}

// Mirrored twice is the text itself.
void TMirroredCanvas::MirroredTextOut(double angleDegrees, double x, double y,
                                      const QString& text) {
    TForwardingCanvas::RotatedTextOut(angleDegrees, X(x), y, text);
}

// Each vertex's x is reflected about the axis and its y kept, in the same order.
void TMirroredCanvas::Polygon(const QPolygonF& points) {
    QPolygonF mirrored;
    mirrored.reserve(points.size());
    for (const QPointF& point : points)
        mirrored.append({X(point.x()), point.y()});
    TForwardingCanvas::Polygon(mirrored);
}
