// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/surfaces/ExactCanvas.h"

#include <QSizeF>
#include <QString>

#include <map>
#include <vector>

class QIODevice;

// The exact drawing as a DXF drawing in millimetres for cutters and engravers: lines as LINE,
// circles as CIRCLE, texts as TEXT or, in the outline and stroke modes, as closed or open
// LWPOLYLINEs, every element once on the layer named after its part of the scale. DXF's y axis
// runs upwards, so the page is turned over about its height: the origin is the page's
// bottom-left corner.
class TDxfCanvas : public TExactCanvas {
public:
    void SetLayer(TLayer layer) override { Layer_ = layer; }

    // Writes the whole drawing for a page of the given size into the device, which checks the
    // writes.
    void Write(QIODevice& device, const QSizeF& paper) const;

protected:
    void DrawLine(const QPointF& from, const QPointF& to) override;
    void DrawRectangle(const QPointF& corner1, const QPointF& corner2) override;
    void DrawEllipse(const QPointF& corner1, const QPointF& corner2) override;
    void DrawText(double angleDegrees, const QPointF& origin, const QString& text) override;
    void DrawPath(const QPainterPath& outline) override;
    void DrawPolyline(const QPolygonF& stroke) override;

private:
    enum class TKind { Line, Circle, Ellipse, Polyline, ClosedPolyline, Text };
    // One entity in page coordinates: its points (a circle's or ellipse's centre first, then a
    // corner of its box), or a text's box centre, its height and angle.
    struct TEntity {
        TKind Kind;
        QPolygonF Points;
        int LineWeight = 0;
        QString Text;
        double Height = 0;
        double AngleDegrees = 0;
    };

    TLayer Layer_ = TLayer::Background;
    std::map<TLayer, std::vector<TEntity>> Layers_;

    void Add(TKind kind, const QPolygonF& points);
    // The pen's width in DXF's hundredths of a millimetre, as one of the weights CAD offers.
    int LineWeight() const;
};
