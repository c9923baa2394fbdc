// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/surfaces/BoundsCanvas.h"

void TBoundsCanvas::DrawLine(const QPointF& from, const QPointF& to) {
    Extent_.AddLine(from, to);
}

void TBoundsCanvas::DrawRectangle(const QPointF& corner1, const QPointF& corner2) {
    Extent_.AddBox(corner1, corner2);
}

void TBoundsCanvas::DrawEllipse(const QPointF& corner1, const QPointF& corner2) {
    Extent_.AddEllipse(corner1, corner2);
}

// The text cell takes the width and height measured in the current font and size, and keeps the
// angle so that the extent can turn the cell about its origin.
void TBoundsCanvas::DrawText(double angleDegrees, const QPointF& origin, const QString& text) {
    Extent_.AddText(angleDegrees, origin, TextWidth(text), TextHeight(text));
}
