// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineF>
#include <QPolygonF>
#include <QRectF>

#include <vector>

// What a drawing covers, in millimetres: its lines, circle outlines and text cells, the box
// around all of them, and whether an area is clear of them. Coordinates handed in are in the
// drawing's own units and multiplied by UnitsToMm.
class TDrawingExtent {
public:
    explicit TDrawingExtent(double unitsToMm = 1) : UnitsToMm_(unitsToMm) {}

    // The drawing is to be stretched by these factors across and down (a printer's
    // correction, through a TScaledCanvas) while its texts keep their size: a text's width and
    // height then come in as that canvas measures them, and its cell is kept as it lands,
    // brought back into the drawing's units.
    void SetTextStretch(double x, double y) {
        StretchX_ = x;
        StretchY_ = y;
    }

    void AddLine(const QPointF& from, const QPointF& to);
    void AddBox(const QPointF& corner1, const QPointF& corner2);
    void AddEllipse(const QPointF& corner1, const QPointF& corner2);
    // A text cell of the given size, turned counter-clockwise about its top-left corner.
    void AddText(double angleDegrees, const QPointF& origin, double width, double height);

    QRectF Bounds() const { return Bounds_; }
    // Whether any line, outline or text cell reaches into the area.
    bool Touches(const QRectF& area) const;

private:
    double UnitsToMm_;
    double StretchX_ = 1;
    double StretchY_ = 1;
    QRectF Bounds_;
    bool Empty_ = true;
    std::vector<QLineF> Lines_;
    std::vector<QPolygonF> Cells_;
    std::vector<QRectF> Ellipses_;

    QPointF InMm(const QPointF& point) const { return point * UnitsToMm_; }
    void Include(const QPointF& point);
    QPolygonF StretchedCell(double angleDegrees, const QPointF& origin, double width,
                            double height) const;
};
