// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/scale/DrawingExtent.h"

#include "engine/surfaces/ScaledCanvas.h"

#include <QTransform>

#include <algorithm>
#include <cmath>

void TDrawingExtent::Include(const QPointF& point) {
    if (Empty_) {
        Bounds_ = QRectF(point, point);
        Empty_ = false;
        return;
    }
    Bounds_.setLeft(std::min(Bounds_.left(), point.x()));
    Bounds_.setRight(std::max(Bounds_.right(), point.x()));
    Bounds_.setTop(std::min(Bounds_.top(), point.y()));
    Bounds_.setBottom(std::max(Bounds_.bottom(), point.y()));
}

void TDrawingExtent::AddLine(const QPointF& from, const QPointF& to) {
    const QPointF a = InMm(from), b = InMm(to);
    Include(a);
    Include(b);
    Lines_.emplace_back(a, b);
}

void TDrawingExtent::AddBox(const QPointF& corner1, const QPointF& corner2) {
    Include(InMm(corner1));
    Include(InMm(corner2));
}

void TDrawingExtent::AddEllipse(const QPointF& corner1, const QPointF& corner2) {
    const QPointF a = InMm(corner1), b = InMm(corner2);
    Include(a);
    Include(b);
    Ellipses_.push_back(QRectF(a, b).normalized());
}

void TDrawingExtent::AddText(double angleDegrees, const QPointF& origin, double width,
                             double height) {
    QPolygonF turned;
    if (StretchX_ == 1 && StretchY_ == 1) {
        const QRectF cell(0, 0, width * UnitsToMm_, height * UnitsToMm_);
        const QPointF corner = InMm(origin);
        QTransform turn;
        turn.translate(corner.x(), corner.y());
        turn.rotate(-angleDegrees);
        turned = turn.map(QPolygonF(cell));
    } else {
        turned = StretchedCell(angleDegrees, origin, width, height);
    }
    for (const QPointF& point : turned)
        Include(point);
    Cells_.push_back(turned);
}

// The text lands at its stretched origin, at its own size and turned to the stretched
// direction, as TScaledCanvas draws it; its corners are then taken back out of the stretch.
QPolygonF TDrawingExtent::StretchedCell(double angleDegrees, const QPointF& origin, double width,
                                        double height) const {
    const QRectF cell(0, 0, width * StretchX_, height * StretchY_);
    QTransform turn;
    turn.translate(origin.x() * StretchX_, origin.y() * StretchY_);
    turn.rotate(-StretchedTextAngle(angleDegrees, StretchX_, StretchY_));
    QPolygonF landed = turn.map(QPolygonF(cell));
    for (QPointF& point : landed)
        point = InMm(QPointF(point.x() / StretchX_, point.y() / StretchY_));
    return landed;
}

namespace {

// Liang-Barsky: whether any part of the segment lies inside the rectangle.
bool SegmentMeets(const QLineF& line, const QRectF& area) {
    double enter = 0, leave = 1;
    const double dx = line.dx(), dy = line.dy();
    const double p[] = {-dx, dx, -dy, dy};
    const double q[] = {line.x1() - area.left(), area.right() - line.x1(), line.y1() - area.top(),
                        area.bottom() - line.y1()};
    for (int k = 0; k < 4; ++k) {
        if (p[k] == 0) {
            if (q[k] < 0)
                return false;
            continue;
        }
        const double t = q[k] / p[k];
        if (p[k] < 0)
            enter = std::max(enter, t);
        else
            leave = std::min(leave, t);
        if (enter > leave)
            return false;
    }
    return true;
}

// An ellipse's outline meets a rectangle when the rectangle holds points both inside and
// outside it (or on it); treated as the circle of its mean radius, which all the drawing's are.
bool OutlineMeets(const QRectF& ellipse, const QRectF& area) {
    const QPointF c = ellipse.center();
    const double r = (ellipse.width() + ellipse.height()) / 4;
    const double nearX = std::clamp(c.x(), area.left(), area.right());
    const double nearY = std::clamp(c.y(), area.top(), area.bottom());
    const double nearest = std::hypot(nearX - c.x(), nearY - c.y());
    const double farX = std::max(std::abs(area.left() - c.x()), std::abs(area.right() - c.x()));
    const double farY = std::max(std::abs(area.top() - c.y()), std::abs(area.bottom() - c.y()));
    return nearest <= r && std::hypot(farX, farY) >= r;
}

} // namespace

bool TDrawingExtent::Touches(const QRectF& area) const {
    for (const QLineF& line : Lines_)
        if (SegmentMeets(line, area))
            return true;
    for (const QRectF& ellipse : Ellipses_)
        if (OutlineMeets(ellipse, area))
            return true;
    const QPolygonF box(area);
    for (const QPolygonF& cell : Cells_)
        if (!cell.intersected(box).isEmpty())
            return true;
    return false;
}
