// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/surfaces/BoundsCanvas.h"

namespace {

// Marks laid over the scale's ink, and texts that are no label of a tick, stand apart from
// everything else; the check ruler's labels stand apart from everything but the ruler.
TInkClearance ClearanceOf(TLayer layer) {
    switch (layer) {
    case TLayer::Caption:
    case TLayer::RegisterMarks:
    case TLayer::PageLabel:
        return TInkClearance::Free;
    case TLayer::CheckRuler:
        return TInkClearance::FreeTexts;
    default:
        return TInkClearance::Labels;
    }
}

} // namespace

void TBoundsCanvas::SetLayer(TLayer layer) {
    Extent_.BeginPart(static_cast<int>(layer), ClearanceOf(layer),
                      QString::fromLatin1(LayerId(layer)));
}

void TBoundsCanvas::SetPenWidth(double width) {
    TExactCanvas::SetPenWidth(width);
    Extent_.SetLineWidth(width);
}

void TBoundsCanvas::DrawLine(const QPointF& from, const QPointF& to) {
    Extent_.AddLine(from, to);
}

void TBoundsCanvas::DrawRectangle(const QPointF& corner1, const QPointF& corner2) {
    Extent_.AddBox(corner1, corner2);
}

void TBoundsCanvas::DrawEllipse(const QPointF& corner1, const QPointF& corner2) {
    Extent_.AddEllipse(corner1, corner2);
}

// Every text, in any mode, once where it is placed. A mirrored text (a reversed page's) is
// known by its cell; the clearance of labels is laid out on the page before it is reversed.
void TBoundsCanvas::PlaceText(double angleDegrees, const QPointF& origin, const QString& text,
                              bool mirrored) {
    if (mirrored)
        Extent_.AddText(angleDegrees, origin, TextWidth(text), TextHeight(text), true);
    else
        Extent_.AddText(angleDegrees, origin, TextWidth(text), TextHeight(text), TextInkBox(text),
                        FontSize() * MillimetresPerPoint, text);
}

void TBoundsCanvas::DrawPolygon(const QPolygonF& points) {
    for (int k = 0; k < points.size(); ++k)
        Extent_.AddLine(points[k], points[(k + 1) % points.size()]);
}
