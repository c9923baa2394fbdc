// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/SvgCanvas.h"

#include <QRectF>
#include <QXmlStreamWriter>

namespace {

QString Number(double value) {
    QString text = QString::number(value, 'f', 6);
    // Trailing zeros say nothing; "-0" reads as "0".
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    // Six fixed decimals, trimmed: 2.5 prints as "2.500000", which loses its zeros to "2.5"; 3.0
    // becomes "3." and then "3".
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    // Values closer to zero than half a millionth round to zero: -0.0000001 prints as "-0.000000"
    // and trims to "-0".
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

QString ColourText(const QColor& colour) {
    // Always "#rrggbb"; any alpha in the colour is left out.
    return colour.name(QColor::HexRgb);
}

QString PointText(const QPointF& point) {
    return Number(point.x()) + QLatin1Char(' ') + Number(point.y());
}

// Every contour closed, so that a cutter sees closed outlines.
QString PathData(const QPainterPath& path) {
    QStringList parts;
    for (int k = 0; k < path.elementCount(); ++k) {
        const QPainterPath::Element element = path.elementAt(k);
        // A move after the first element closes the contour before it, so two subpaths give "M… L…
        // Z M… L… Z".
        if (element.isMoveTo()) {
            if (k > 0)
                parts << QStringLiteral("Z");
            parts << QStringLiteral("M") + PointText(element);
        } else if (element.isLineTo()) {
            parts << QStringLiteral("L") + PointText(element);
        } else if (element.isCurveTo() && k + 2 < path.elementCount()) {
            parts << QStringLiteral("C") + PointText(element) + QLatin1Char(' ') +
                         PointText(path.elementAt(k + 1)) + QLatin1Char(' ') +
                         PointText(path.elementAt(k + 2));
            k += 2;
        }
    }
    // Closes the last contour; an empty path gives an empty string.
    if (!parts.isEmpty())
        parts << QStringLiteral("Z");
    return parts.join(QLatin1Char(' '));
}

// The same namespace declares the "inkscape" prefix and qualifies the layer attributes written in
// Write.
const QString InkscapeNamespace = QStringLiteral("http://www.inkscape.org/namespaces/inkscape");

} // namespace

void TSvgCanvas::Add(TElement element) {
    // The group is keyed by the layer last set through SetLayer, so elements land under the
    // current layer whatever order they are drawn in.
    TGroup& group = Groups_[Layer_];
    // The group's stroke colour and width are taken from the pen when its first element is added;
    // later pen changes on the same layer do not alter the group.
    if (group.Elements.empty()) {
        group.Stroke = ColourText(PenColor());
        group.StrokeWidth = PenWidth();
    }
    group.Elements.push_back(std::move(element));
}

void TSvgCanvas::DrawLine(const QPointF& from, const QPointF& to) {
    Add({QStringLiteral("line"),
         {QStringLiteral("x1"), Number(from.x()), QStringLiteral("y1"), Number(from.y()),
          QStringLiteral("x2"), Number(to.x()), QStringLiteral("y2"), Number(to.y())},
         {}});
}

void TSvgCanvas::DrawRectangle(const QPointF& corner1, const QPointF& corner2) {
    // Normalizing lets the corners come in any order: (10,5) and (4,2) give x 4, y 2, width 6,
    // height 3.
    const QRectF box = QRectF(corner1, corner2).normalized();
    Add({QStringLiteral("rect"),
         {QStringLiteral("x"), Number(box.x()), QStringLiteral("y"), Number(box.y()),
          QStringLiteral("width"), Number(box.width()), QStringLiteral("height"),
          Number(box.height())},
         {}});
}

void TSvgCanvas::DrawEllipse(const QPointF& corner1, const QPointF& corner2) {
    const QRectF box = QRectF(corner1, corner2).normalized();
    // Sides that compare equal write a circle with a radius of half the width; otherwise an
    // ellipse with both radii.
    const QString tag = qFuzzyCompare(box.width(), box.height()) ? QStringLiteral("circle")
                                                                 : QStringLiteral("ellipse");
    QStringList attributes = {QStringLiteral("cx"), Number(box.center().x()), QStringLiteral("cy"),
                              Number(box.center().y())};
    if (tag == QLatin1String("circle"))
        attributes << QStringLiteral("r") << Number(box.width() / 2);
    else
        attributes << QStringLiteral("rx") << Number(box.width() / 2) << QStringLiteral("ry")
                   << Number(box.height() / 2);
    Add({tag, attributes, {}});
}

// The text's baseline at its cell's ascent below the cell's top-left corner, turned about that
// corner.
void TSvgCanvas::DrawText(double angleDegrees, const QPointF& origin, const QString& text) {
    const QRawFont& raw = RawFont();
    // SVG's y axis points down, so rotate turns clockwise on the page; the angle is negated so a
    // positive angleDegrees turns the other way. The font size is turned from points into
    // millimetres, the document's user unit, and stroke none keeps the group's stroke off the
    // letters.
    QStringList attributes = {
        QStringLiteral("x"),
        QStringLiteral("0"),
        QStringLiteral("y"),
        Number(TextAscent()),
        QStringLiteral("transform"),
        QStringLiteral("translate(%1 %2) rotate(%3)")
            .arg(Number(origin.x()), Number(origin.y()), Number(-angleDegrees)),
        QStringLiteral("font-family"),
        raw.isValid() ? raw.familyName() : Font().Name,
        QStringLiteral("font-size"),
        Number(Font().Size * MillimetresPerPoint),
        QStringLiteral("fill"),
        ColourText(Font().Color),
        QStringLiteral("stroke"),
        QStringLiteral("none"),
    };
    if (Font().Bold)
        attributes << QStringLiteral("font-weight") << QStringLiteral("bold");
    if (Font().Italic)
        attributes << QStringLiteral("font-style") << QStringLiteral("italic");
    Add({QStringLiteral("text"), attributes, text});
}

void TSvgCanvas::DrawPath(const QPainterPath& outline) {
    if (outline.isEmpty())
        return;
    // The outline is stroked in the font's colour, not the pen's, overriding the group's stroke.
    Add({QStringLiteral("path"),
         {QStringLiteral("d"), PathData(outline), QStringLiteral("stroke"),
          ColourText(Font().Color)},
         {}});
}

void TSvgCanvas::DrawPolyline(const QPolygonF& stroke) {
    // Points are written as "x,y" pairs separated by spaces.
    QStringList points;
    for (const QPointF& point : stroke)
        points << Number(point.x()) + QLatin1Char(',') + Number(point.y());
    Add({QStringLiteral("polyline"),
         {QStringLiteral("points"), points.join(QLatin1Char(' ')), QStringLiteral("stroke"),
          ColourText(Font().Color), QStringLiteral("stroke-linecap"), QStringLiteral("round"),
          QStringLiteral("stroke-linejoin"), QStringLiteral("round")},
         {}});
}

void TSvgCanvas::Write(QXmlStreamWriter& xml, const QSizeF& paper) const {
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("svg"));
    xml.writeDefaultNamespace(QStringLiteral("http://www.w3.org/2000/svg"));
    xml.writeNamespace(InkscapeNamespace, QStringLiteral("inkscape"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("1.1"));
    // The width and height in millimetres, with a viewBox of the same numbers, make one user unit
    // one millimetre.
    xml.writeAttribute(QStringLiteral("width"), Number(paper.width()) + QStringLiteral("mm"));
    xml.writeAttribute(QStringLiteral("height"), Number(paper.height()) + QStringLiteral("mm"));
    xml.writeAttribute(
        QStringLiteral("viewBox"),
        QStringLiteral("0 0 %1 %2").arg(Number(paper.width()), Number(paper.height())));
    xml.writeTextElement(QStringLiteral("title"), QStringLiteral("Instrument scale"));
    // The map writes groups in the order of their layers, not of drawing, and only layers that
    // received an element appear.
    for (const auto& [layer, group] : Groups_) {
        // The layer's id also serves as its Inkscape label.
        const QString id = QString::fromLatin1(LayerId(layer));
        xml.writeStartElement(QStringLiteral("g"));
        xml.writeAttribute(QStringLiteral("id"), id);
        xml.writeAttribute(InkscapeNamespace, QStringLiteral("groupmode"), QStringLiteral("layer"));
        xml.writeAttribute(InkscapeNamespace, QStringLiteral("label"), id);
        // Fill none on the group keeps every shape unfilled unless an element sets its own.
        xml.writeAttribute(QStringLiteral("fill"), QStringLiteral("none"));
        xml.writeAttribute(QStringLiteral("stroke"), group.Stroke);
        xml.writeAttribute(QStringLiteral("stroke-width"), Number(group.StrokeWidth));
        for (const TElement& element : group.Elements) {
            xml.writeStartElement(element.Tag);
            // Attributes are read as name, value pairs; the loop stops before a name with no value
            // after it.
            for (int k = 0; k + 1 < element.Attributes.size(); k += 2)
                xml.writeAttribute(element.Attributes[k], element.Attributes[k + 1]);
            // Only texts carry characters; other elements are written empty.
            if (!element.Text.isEmpty())
                xml.writeCharacters(element.Text);
            xml.writeEndElement();
        }
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndDocument();
}
