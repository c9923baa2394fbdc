/*
 * Keeps one box around every point a drawing reaches. Each draw hook hands Include its end points,
 * its box corners or the four turned corners of a text cell, and Include starts the box at the
 * first point and widens it after that. The hooks paint nothing.
 */
#include "BoundsCanvas.h"

#include <QTransform>

#include <algorithm>

// Empty_ marks that no point has come yet. Without it, the first point would be merged with the
// default null rectangle at (0, 0): a lone point (5, 7) would give a box from the origin instead
// of the point itself.
void TBoundsCanvas::Include(const QPointF& point) {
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

void TBoundsCanvas::DrawLine(const QPointF& from, const QPointF& to) {
    Include(from);
    Include(to);
}

void TBoundsCanvas::DrawRectangle(const QPointF& corner1, const QPointF& corner2) {
    Include(corner1);
    Include(corner2);
}

// The corners of the ellipse's bounding box, so the box covers the whole ellipse.
void TBoundsCanvas::DrawEllipse(const QPointF& corner1, const QPointF& corner2) {
    Include(corner1);
    Include(corner2);
}

// The four corners of the text cell, turned about its top-left corner.
void TBoundsCanvas::DrawText(double angleDegrees, const QPointF& origin, const QString& text) {
    const QRectF cell(0, 0, TextWidth(text), TextHeight(text));
    // The rotation is negated because Qt turns clockwise on screen. At 90 degrees, the cell's
    // top-right corner (w, 0) maps to (0, -w), which is straight up from the origin.
    QTransform turn;
    turn.translate(origin.x(), origin.y());
    turn.rotate(-angleDegrees);
    for (const QPointF& corner :
         {cell.topLeft(), cell.topRight(), cell.bottomLeft(), cell.bottomRight()})
        Include(turn.map(corner));
}
