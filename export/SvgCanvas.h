// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/surfaces/ExactCanvas.h"

#include <QSizeF>
#include <QString>
#include <QStringList>

#include <map>
#include <vector>

class QXmlStreamWriter;

// The exact drawing as an SVG document in millimetres (one user unit is one millimetre): every
// element in page coordinates, filed under its part of the scale as a named group that Inkscape
// also takes as a layer. Only texts carry a transform; no shape is filled but the glyph
// outlines of the outline text mode.
class TSvgCanvas : public TExactCanvas {
public:
    void SetLayer(TLayer layer) override { Layer_ = layer; }

    // Writes the whole document for a page of the given size.
    void Write(QXmlStreamWriter& xml, const QSizeF& paper) const;

protected:
    void DrawLine(const QPointF& from, const QPointF& to) override;
    void DrawRectangle(const QPointF& corner1, const QPointF& corner2) override;
    void DrawEllipse(const QPointF& corner1, const QPointF& corner2) override;
    void DrawText(double angleDegrees, const QPointF& origin, const QString& text) override;
    void DrawPath(const QPainterPath& outline) override;
    void DrawPolyline(const QPolygonF& stroke) override;

private:
    // One element: its tag and its attributes as name, value pairs, and a text if any.
    struct TElement {
        QString Tag;
        QStringList Attributes;
        QString Text;
    };
    struct TGroup {
        std::vector<TElement> Elements;
        double StrokeWidth = 0;
        QString Stroke;
    };

    TLayer Layer_ = TLayer::Background;
    std::map<TLayer, TGroup> Groups_;

    void Add(TElement element);
};
