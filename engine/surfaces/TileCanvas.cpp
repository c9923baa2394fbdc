// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/surfaces/TileCanvas.h"

#include <QTransform>

#include <algorithm>
#include <cmath>

namespace {

// Whether the segment from a to b has a point inside the rectangle (Liang-Barsky: the part of
// the segment's parameter range that each pair of edges leaves).
bool SegmentMeets(const QPointF& a, const QPointF& b, const QRectF& rect) {
    double enter = 0;
    double leave = 1;
    const double dx = b.x() - a.x();
    const double dy = b.y() - a.y();
    const auto keep = [&](double towards, double room) {
        if (towards == 0)
            return room >= 0;
        const double t = room / towards;
        if (towards < 0)
            enter = std::max(enter, t);
        else
            leave = std::min(leave, t);
        return enter <= leave;
    };
    return keep(-dx, a.x() - rect.left()) && keep(dx, rect.right() - a.x()) &&
           keep(-dy, a.y() - rect.top()) && keep(dy, rect.bottom() - a.y());
}

bool Overlaps(const QRectF& a, const QRectF& b) {
    return a.left() <= b.right() && b.left() <= a.right() && a.top() <= b.bottom() &&
           b.top() <= a.bottom();
}

} // namespace

TTileCanvas::TTileCanvas(TCanvas& target, const QRectF& window)
    : TForwardingCanvas(target), Window_(window.normalized()) {}

void TTileCanvas::SetPenWidth(double width) {
    PenWidth_ = width;
    const double reach = width + MarginMm;
    Reach_ = Window_.adjusted(-reach, -reach, reach, reach);
    TForwardingCanvas::SetPenWidth(width);
}

void TTileCanvas::SetBrushStyle(TBrushStyle style) {
    BrushSolid_ = style == TBrushStyle::Solid;
    TForwardingCanvas::SetBrushStyle(style);
}

void TTileCanvas::SetBrushColor(const QColor& color) {
    BrushSolid_ = true;
    TForwardingCanvas::SetBrushColor(color);
}

bool TTileCanvas::BoxMeets(const QRectF& box) const {
    return !PenWidth_ || Overlaps(box.normalized(), Reach_);
}

void TTileCanvas::Rectangle(double x1, double y1, double x2, double y2) {
    if (BoxMeets(QRectF(QPointF(x1, y1), QPointF(x2, y2))))
        TForwardingCanvas::Rectangle(x1, y1, x2, y2);
}

// An outlined circle that the window lies wholly inside leaves it blank too.
void TTileCanvas::Ellipse(double x1, double y1, double x2, double y2) {
    const QRectF box = QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized();
    if (!BoxMeets(box))
        return;
    if (!BrushSolid_ && box.width() == box.height()) {
        const double inner = box.width() / 2 - *PenWidth_ - MarginMm;
        const QPointF centre = box.center();
        const auto inside = [&](const QPointF& corner) {
            return std::hypot(corner.x() - centre.x(), corner.y() - centre.y()) < inner;
        };
        if (inside(Window_.topLeft()) && inside(Window_.topRight()) &&
            inside(Window_.bottomLeft()) && inside(Window_.bottomRight()))
            return;
    }
    TForwardingCanvas::Ellipse(x1, y1, x2, y2);
}

void TTileCanvas::MoveTo(double x, double y) {
    Current_ = {x, y};
    InStep_ = true;
    TForwardingCanvas::MoveTo(x, y);
}

void TTileCanvas::LineTo(double x, double y) {
    const QPointF to(x, y);
    if (!PenWidth_ || SegmentMeets(Current_, to, Reach_)) {
        if (!InStep_)
            TForwardingCanvas::MoveTo(Current_.x(), Current_.y());
        TForwardingCanvas::LineTo(x, y);
        InStep_ = true;
    } else {
        InStep_ = false;
    }
    Current_ = to;
}

// A glyph may reach out of its cell (a slanted face, a wide stroke of the engraving font) by
// less than the cell's height. A text far from the window is left out before it is turned:
// its cell lies within its diagonal of its corner.
bool TTileCanvas::TextMeets(double angleDegrees, double x, double y, const QString& text,
                            double width, bool mirrored) {
    if (!PenWidth_)
        return true;
    const double height = TextHeight(text);
    const QRectF reach = Reach_.adjusted(-height, -height, height, height);
    const double diagonal = std::abs(width) + height;
    if (!Overlaps(QRectF(x - diagonal, y - diagonal, 2 * diagonal, 2 * diagonal), reach))
        return false;
    QTransform toPage;
    toPage.translate(x, y);
    if (mirrored)
        toPage.scale(-1, 1);
    toPage.rotate(-angleDegrees);
    return Overlaps(toPage.mapRect(QRectF(0, 0, width, height)), reach);
}

// Like the target, a text moves the current point along its width (back, mirrored).
bool TTileCanvas::PassesText(double angleDegrees, double x, double y, const QString& text,
                             bool mirrored) {
    const double width = TextWidth(text);
    const bool meets = TextMeets(angleDegrees, x, y, text, width, mirrored);
    InStep_ = meets;
    Current_ = {mirrored ? x - width : x + width, y};
    return meets;
}

void TTileCanvas::TextOut(double x, double y, const QString& text) {
    if (PassesText(0, x, y, text, false))
        TForwardingCanvas::TextOut(x, y, text);
}

void TTileCanvas::RotatedTextOut(double angleDegrees, double x, double y, const QString& text) {
    if (PassesText(angleDegrees, x, y, text, false))
        TForwardingCanvas::RotatedTextOut(angleDegrees, x, y, text);
}

void TTileCanvas::MirroredTextOut(double angleDegrees, double x, double y, const QString& text) {
    if (PassesText(angleDegrees, x, y, text, true))
        TForwardingCanvas::MirroredTextOut(angleDegrees, x, y, text);
}

// An outline that one of its sides meets is passed on whole; it leaves the current point at
// its first corner.
void TTileCanvas::Polygon(const QPolygonF& points) {
    if (points.isEmpty())
        return;
    bool meets = !PenWidth_;
    for (int k = 0; k < points.size() && !meets; ++k)
        meets = SegmentMeets(points[k], points[(k + 1) % points.size()], Reach_);
    if (meets)
        TForwardingCanvas::Polygon(points);
    InStep_ = meets;
    Current_ = points.first();
}
