// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/DxfCanvas.h"

#include "export/DxfDeviceWriter.h"

#include <dl_dxf.h>

#include <QRectF>

#include <array>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {

// The weights a CAD program offers, in hundredths of a millimetre.
constexpr std::array<int, 24> StandardLineWeights = {0,  5,   9,   13,  15,  18,  20,  25,
                                                     30, 35,  40,  50,  53,  60,  70,  80,
                                                     90, 100, 106, 120, 140, 158, 200, 211};

// Black on a white sheet and white on a black screen.
constexpr int ForegroundColour = 7;
// Colour 256 makes an entity take its layer's colour, which the layer table sets to
// ForegroundColour.
constexpr int ByLayer = 256;
constexpr double Pi = 3.14159265358979323846;
// A text's alignment point is the middle of its box, across and up.
constexpr int MiddleAlignment = 4;

// Bezier curves flattened on a grid this much finer than a millimetre: Qt flattens to about
// half a unit, which makes a deviation of a few micrometres.
constexpr double FlatteningScale = 100;

// DXF of release 2000 is 8-bit text; other characters are written as \U+XXXX escapes.
std::string DxfText(const QString& text) {
    // Printable ASCII passes unchanged. Every other UTF-16 unit, tabs and newlines included,
    // becomes an upper-case four-digit escape: é (0xE9) becomes \U+00E9. A character outside the
    // basic plane becomes two escapes, one per surrogate.
    std::string result;
    for (const QChar character : text) {
        if (character.unicode() >= 32 && character.unicode() < 127)
            result += char(character.unicode());
        else
            result += QStringLiteral("\\U+%1")
                          .arg(int(character.unicode()), 4, 16, QLatin1Char('0'))
                          .toUpper()
                          .toStdString();
    }
    return result;
}

// The style's font file is formed from the face: lower case, spaces removed, .ttf added, so Arial
// gives arial.ttf.
std::string StyleFontFile(const QString& face) {
    return DxfText(face.toLower().remove(QLatin1Char(' ')) + QStringLiteral(".ttf"));
}

} // namespace

// Picks the standard weight nearest the pen width in hundredths of a millimetre. Only a strictly
// nearer weight replaces the current one, so a tie keeps the lighter weight. Example: 0.22 mm is
// 22, and 20 is 2 away while 25 is 3, giving 20. At 0.225 mm both are 2.5 away, and 20 stays.
int TDxfCanvas::LineWeight() const {
    const double hundredths = PenWidth() * 100;
    int best = StandardLineWeights.front();
    for (const int weight : StandardLineWeights)
        if (std::abs(weight - hundredths) < std::abs(best - hundredths))
            best = weight;
    return best;
}

// Each entity goes into the list kept under the current layer and carries the line weight of the
// moment it was added. Its text, height and angle stay empty for shapes.
void TDxfCanvas::Add(TKind kind, const QPolygonF& points) {
    Layers_[Layer_].push_back({kind, points, LineWeight(), {}, 0, 0});
}

void TDxfCanvas::DrawLine(const QPointF& from, const QPointF& to) {
    Add(TKind::Line, QPolygonF{from, to});
}

// A rectangle becomes one closed polyline through its four corners, so its outline is a single
// entity.
void TDxfCanvas::DrawRectangle(const QPointF& corner1, const QPointF& corner2) {
    const QRectF box = QRectF(corner1, corner2).normalized();
    Add(TKind::ClosedPolyline,
        QPolygonF{box.topLeft(), box.topRight(), box.bottomRight(), box.bottomLeft()});
}

// An ellipse is stored as its centre and the box's bottom-right corner, and Write takes the half
// axes as their differences. A box from (0,0) to (20,10) gives centre (10,5), a = 10 and b = 5.
// Sides that compare equal make a circle, whose radius is the x difference.
void TDxfCanvas::DrawEllipse(const QPointF& corner1, const QPointF& corner2) {
    const QRectF box = QRectF(corner1, corner2).normalized();
    const TKind kind = qFuzzyCompare(box.width(), box.height()) ? TKind::Circle : TKind::Ellipse;
    Add(kind, QPolygonF{box.center(), box.bottomRight()});
}

// Centred on the box of the glyphs' ink at the height of a capital, as CAD sizes its texts, so
// that the label sits where the outline and stroke modes put it.
void TDxfCanvas::DrawText(double angleDegrees, const QPointF& origin, const QString& text) {
    // The ink box of the glyph outlines is taken. Text with no ink falls back to a cell of its
    // measured width and height.
    QRectF box = TextOutline(text).boundingRect();
    if (box.isEmpty())
        box = QRectF(0, 0, TextWidth(text), TextHeight(text));
    // The box centre is found in text space and mapped through the text's turn onto the page;
    // Write anchors the text there with MiddleAlignment. The height stored is the face's cap
    // height.
    const QPointF centre = TextToPage(angleDegrees, origin).map(box.center());
    Layers_[Layer_].push_back(
        {TKind::Text, QPolygonF{centre}, LineWeight(), text, RawFont().capHeight(), angleDegrees});
}

void TDxfCanvas::DrawPath(const QPainterPath& outline) {
    const QTransform finer = QTransform::fromScale(FlatteningScale, FlatteningScale);
    const QTransform back = QTransform::fromScale(1 / FlatteningScale, 1 / FlatteningScale);
    // Each subpath, flattened on the finer grid and scaled back, becomes one closed polyline.
    for (QPolygonF contour : outline.toSubpathPolygons(finer)) {
        contour = back.map(contour);
        // A repeated closing point is dropped because the closed flag already joins the last
        // vertex to the first. A contour left with two points or fewer encloses nothing and is
        // skipped.
        if (contour.size() > 1 && contour.first() == contour.last())
            contour.removeLast();
        if (contour.size() > 2)
            Add(TKind::ClosedPolyline, contour);
    }
}

void TDxfCanvas::DrawPolyline(const QPolygonF& stroke) {
    // A single point draws no line, so strokes of fewer than two points are dropped.
    if (stroke.size() > 1)
        Add(TKind::Polyline, stroke);
}

namespace {

// Keeps together the library object, the writer on the device and the paper height that every
// written y passes through.
class TDxfWriter {
public:
    TDxfWriter(QIODevice& device, double paperHeight)
        : Writer_(device), PaperHeight_(paperHeight) {}

    DL_Dxf& Dxf() { return Dxf_; }
    DL_WriterA& Out() { return Writer_; }
    // The page runs y down from its top and DXF runs y up from the bottom: on a 297 mm tall sheet,
    // page y 10 becomes 287.
    double Y(double pageY) const { return PaperHeight_ - pageY; }

private:
    DL_Dxf Dxf_;
    TDxfDeviceWriter Writer_;
    double PaperHeight_;
};

// The header adds units and drawing limits to the library's own header; the limits span the paper
// from the origin.
void WriteHeader(TDxfWriter& writer, const QSizeF& paper) {
    DL_WriterA& out = writer.Out();
    writer.Dxf().writeHeader(out);
    out.dxfString(9, "$INSUNITS");
    out.dxfInt(70, 4); // millimetres
    out.dxfString(9, "$MEASUREMENT");
    out.dxfInt(70, 1); // metric
    out.dxfString(9, "$LIMMIN");
    out.coord(10, 0, 0);
    out.dxfString(9, "$LIMMAX");
    out.coord(10, paper.width(), paper.height());
    out.sectionEnd();
}

// Layer 0 comes first, then one layer per layer that holds entities, each in the foreground colour
// with a continuous line and the default weight (-3). A single text style, Standard, names the
// font file formed from the face.
void WriteTables(TDxfWriter& writer, const std::vector<TLayer>& layers, const QString& face) {
    DL_Dxf& dxf = writer.Dxf();
    DL_WriterA& out = writer.Out();
    out.sectionTables();
    dxf.writeVPort(out);
    out.tableLinetypes(3);
    dxf.writeLinetype(out, DL_LinetypeData("BYBLOCK", "", 0, 0, 0.0));
    dxf.writeLinetype(out, DL_LinetypeData("BYLAYER", "", 0, 0, 0.0));
    dxf.writeLinetype(out, DL_LinetypeData("CONTINUOUS", "Solid line", 0, 0, 0.0));
    out.tableEnd();
    // The count is the layers holding entities plus layer 0.
    out.tableLayers(int(layers.size()) + 1);
    dxf.writeLayer(out, DL_LayerData("0", 0),
                   DL_Attributes("", ForegroundColour, -3, "CONTINUOUS", 1.0));
    for (const TLayer layer : layers)
        dxf.writeLayer(out, DL_LayerData(LayerId(layer), 0),
                       DL_Attributes("", ForegroundColour, -3, "CONTINUOUS", 1.0));
    out.tableEnd();
    out.tableStyle(1);
    dxf.writeStyle(out,
                   DL_StyleData("Standard", 0, 0.0, 1.0, 0.0, 0, 2.5, StyleFontFile(face), ""));
    out.tableEnd();
    dxf.writeView(out);
    dxf.writeUcs(out);
    out.tableAppid(1);
    dxf.writeAppid(out, "ACAD");
    out.tableEnd();
    dxf.writeDimStyle(out, 1, 1, 1, 1, 1);
    dxf.writeBlockRecord(out);
    out.tableEnd();
    out.sectionEnd();
}

// Writes the model space and the two paper space blocks, each empty; the entities go into the
// entities section instead.
void WriteBlocks(TDxfWriter& writer) {
    DL_Dxf& dxf = writer.Dxf();
    DL_WriterA& out = writer.Out();
    out.sectionBlocks();
    for (const char* space : {"*Model_Space", "*Paper_Space", "*Paper_Space0"}) {
        dxf.writeBlock(out, DL_BlockData(space, 0, 0.0, 0.0, 0.0));
        dxf.writeEndBlock(out, space);
    }
    out.sectionEnd();
}

// The objects a drawing of R2000 must hold (the root dictionary, the groups, the layouts, the
// multiline style), each naming its owner: libdxflib's own OBJECTS section leaves the owners
// out, which strict CAD readers refuse. The fixed handles are the ones the library's tables
// refer to; the variables' dictionary takes the handles after the entities'.
struct TDxfObject {
    const char* Type;
    std::string Handle;
    std::string Owner;
    std::vector<std::pair<int, std::string>> Groups;
};

// Handles are upper-case hexadecimal without leading zeros: 255 gives FF.
std::string Hexadecimal(unsigned long value) {
    return QByteArray::number(qulonglong(value), 16).toUpper().toStdString();
}

// What the three layouts differ in; the rest of their plot settings are the defaults.
struct TLayoutValues {
    const char* Name;
    const char* Flags;
    const char* PlotType;
    const char* PaperUnits;
    const char* Order;
    const char* LimitX;
    const char* LimitY;
    const char* ExtentLow;
    const char* ExtentHigh;
    const char* BlockRecord;
};

// The groups are written in this fixed order: the plot settings subclass, then the layout
// subclass, then the owning block record as group 330.
std::vector<std::pair<int, std::string>> LayoutGroups(const TLayoutValues& v) {
    return {{100, "AcDbPlotSettings"},
            {1, ""},
            {2, "none_device"},
            {4, ""},
            {6, ""},
            {40, "0.0"},
            {41, "0.0"},
            {42, "0.0"},
            {43, "0.0"},
            {44, "0.0"},
            {45, "0.0"},
            {46, "0.0"},
            {47, "0.0"},
            {48, "0.0"},
            {49, "0.0"},
            {140, "0.0"},
            {141, "0.0"},
            {142, "1.0"},
            {143, "1.0"},
            {70, v.Flags},
            {72, "0"},
            {73, "0"},
            {74, v.PlotType},
            {7, ""},
            {75, v.PaperUnits},
            {147, "1.0"},
            {148, "0.0"},
            {149, "0.0"},
            {100, "AcDbLayout"},
            {1, v.Name},
            {70, "1"},
            {71, v.Order},
            {10, "0.0"},
            {20, "0.0"},
            {11, v.LimitX},
            {21, v.LimitY},
            {12, "0.0"},
            {22, "0.0"},
            {32, "0.0"},
            {14, v.ExtentLow},
            {24, v.ExtentLow},
            {34, v.ExtentLow},
            {15, v.ExtentHigh},
            {25, v.ExtentHigh},
            {35, v.ExtentHigh},
            {146, "0.0"},
            {13, "0.0"},
            {23, "0.0"},
            {33, "0.0"},
            {16, "1.0"},
            {26, "0.0"},
            {36, "0.0"},
            {17, "0.0"},
            {27, "1.0"},
            {37, "0.0"},
            {76, "0"},
            {330, v.BlockRecord}};
}

void WriteObjects(DL_WriterA& out) {
    // The low corner lies above the high corner, so Layout1's extent contains no point.
    const char* const empty = "100000000000000000000.0";
    const char* const emptyHigh = "-100000000000000000000.0";
    // The variables' dictionary and its two entries take the next three handles after those the
    // entities used. If the next handle is 0x30, they become 30, 31 and 32.
    const unsigned long next = out.getNextHandle();
    const std::string variables = Hexadecimal(next);
    const std::string hideText = Hexadecimal(next + 1);
    const std::string dimensions = Hexadecimal(next + 2);
    // Root dictionary C, owned by 0, names the group, layout, multiline style, plot settings, plot
    // style and variables dictionaries by handle. Each later object names its owner, so all of
    // them form one tree under C.
    const std::vector<TDxfObject> objects = {
        {"DICTIONARY",
         "C",
         "0",
         {{100, "AcDbDictionary"},
          {280, "0"},
          {281, "1"},
          {3, "ACAD_GROUP"},
          {350, "D"},
          {3, "ACAD_LAYOUT"},
          {350, "1A"},
          {3, "ACAD_MLINESTYLE"},
          {350, "17"},
          {3, "ACAD_PLOTSETTINGS"},
          {350, "19"},
          {3, "ACAD_PLOTSTYLENAME"},
          {350, "E"},
          {3, "AcDbVariableDictionary"},
          {350, variables}}},
        {"DICTIONARY", "D", "C", {{100, "AcDbDictionary"}, {280, "0"}, {281, "1"}}},
        {"ACDBDICTIONARYWDFLT",
         "E",
         "C",
         {{100, "AcDbDictionary"},
          {281, "1"},
          {3, "Normal"},
          {350, "F"},
          {100, "AcDbDictionaryWithDefault"},
          {340, "F"}}},
        {"ACDBPLACEHOLDER", "F", "E", {}},
        {"DICTIONARY",
         "17",
         "C",
         {{100, "AcDbDictionary"}, {280, "0"}, {281, "1"}, {3, "Standard"}, {350, "18"}}},
        {"MLINESTYLE",
         "18",
         "17",
         {{100, "AcDbMlineStyle"},
          {2, "STANDARD"},
          {70, "0"},
          {3, ""},
          {62, "256"},
          {51, "90.0"},
          {52, "90.0"},
          {71, "2"},
          {49, "0.5"},
          {62, "256"},
          {6, "BYLAYER"},
          {49, "-0.5"},
          {62, "256"},
          {6, "BYLAYER"}}},
        {"DICTIONARY", "19", "C", {{100, "AcDbDictionary"}, {280, "0"}, {281, "1"}}},
        {"DICTIONARY",
         "1A",
         "C",
         {{100, "AcDbDictionary"},
          {281, "1"},
          {3, "Layout1"},
          {350, "1E"},
          {3, "Layout2"},
          {350, "26"},
          {3, "Model"},
          {350, "22"}}},
        {"LAYOUT", "1E", "1A",
         LayoutGroups(
             {"Layout1", "688", "5", "16", "1", "420.0", "297.0", empty, emptyHigh, "1B"})},
        {"LAYOUT", "22", "1A",
         LayoutGroups({"Model", "1712", "0", "0", "0", "12.0", "9.0", "0.0", "0.0", "1F"})},
        {"LAYOUT", "26", "1A",
         LayoutGroups({"Layout2", "688", "5", "16", "2", "12.0", "9.0", "0.0", "0.0", "23"})},
        {"DICTIONARY",
         variables,
         "C",
         {{100, "AcDbDictionary"},
          {281, "1"},
          {3, "DIMASSOC"},
          {350, dimensions},
          {3, "HIDETEXT"},
          {350, hideText}}},
        {"DICTIONARYVAR",
         hideText,
         variables,
         {{100, "DictionaryVariables"}, {280, "0"}, {1, "2"}}},
        {"DICTIONARYVAR",
         dimensions,
         variables,
         {{100, "DictionaryVariables"}, {280, "0"}, {1, "1"}}},
    };
    // The section is written by hand so that each object carries its handle (5) and its owner
    // (330) before its other groups.
    out.dxfString(0, "SECTION");
    out.dxfString(2, "OBJECTS");
    for (const TDxfObject& object : objects) {
        out.dxfString(0, object.Type);
        out.dxfString(5, object.Handle);
        out.dxfString(330, object.Owner);
        for (const auto& [code, value] : object.Groups)
            out.dxfString(code, value);
    }
    out.dxfString(0, "ENDSEC");
}

} // namespace

// The layer list is gathered first so the layer table can be written ahead of the entities.
// Entities are then written layer by layer, in the order Layers_ iterates.
void TDxfCanvas::Write(QIODevice& device, const QSizeF& paper) const {
    TDxfWriter writer(device, paper.height());
    std::vector<TLayer> layers;
    for (const auto& entry : Layers_)
        layers.push_back(entry.first);
    // The sections follow in this order: header, tables, blocks, entities, objects, end of file.
    // WriteObjects must come after the entities because its handles follow theirs.
    WriteHeader(writer, paper);
    WriteTables(writer, layers, Font().Name);
    WriteBlocks(writer);
    DL_Dxf& dxf = writer.Dxf();
    DL_WriterA& out = writer.Out();
    out.sectionEntities();
    for (const auto& [layer, entities] : Layers_) {
        for (const TEntity& entity : entities) {
            // Each entity takes its layer's colour and linetype and keeps its own weight.
            const DL_Attributes attributes(LayerId(layer), ByLayer, entity.LineWeight, "BYLAYER",
                                           1.0);
            const QPolygonF& p = entity.Points;
            switch (entity.Kind) {
            case TKind::Line:
                dxf.writeLine(
                    out,
                    DL_LineData(p[0].x(), writer.Y(p[0].y()), 0, p[1].x(), writer.Y(p[1].y()), 0),
                    attributes);
                break;
            case TKind::Circle:
                // The radius is the x distance from the centre to the stored box corner.
                dxf.writeCircle(out,
                                DL_CircleData(p[0].x(), writer.Y(p[0].y()), 0, p[1].x() - p[0].x()),
                                attributes);
                break;
            case TKind::Ellipse: {
                const double a = p[1].x() - p[0].x();
                const double b = p[1].y() - p[0].y();
                // The major axis along x or, for a tall ellipse, along y.
                const bool wide = a >= b;
                // The major axis is given as an end point relative to the centre, together with
                // the ratio of minor to major. A 20 by 10 box gives (10, 0) and 0.5; a 10 by 20
                // box gives (0, 10) and 0.5. The sweep from 0 to 2π draws the whole ellipse.
                dxf.writeEllipse(out,
                                 DL_EllipseData(p[0].x(), writer.Y(p[0].y()), 0, wide ? a : 0,
                                                wide ? 0 : b, 0, wide ? b / a : a / b, 0, 2 * Pi),
                                 attributes);
                break;
            }
            case TKind::Polyline:
            case TKind::ClosedPolyline:
                // Closed flag 1 joins the last vertex back to the first, so a ClosedPolyline
                // repeats no point.
                dxf.writePolyline(out,
                                  DL_PolylineData(int(p.size()), 0, 0,
                                                  entity.Kind == TKind::ClosedPolyline ? 1 : 0),
                                  attributes);
                for (const QPointF& point : p)
                    dxf.writeVertex(out, DL_VertexData(point.x(), writer.Y(point.y()), 0));
                dxf.writePolylineEnd(out);
                break;
            case TKind::Text:
                // The insertion point and the alignment point are both the stored centre, and
                // MiddleAlignment centres the text on it. The angle is converted from degrees to
                // radians.
                dxf.writeText(out,
                              DL_TextData(p[0].x(), writer.Y(p[0].y()), 0, p[0].x(),
                                          writer.Y(p[0].y()), 0, entity.Height, 1.0, 0,
                                          MiddleAlignment, 0, DxfText(entity.Text), "Standard",
                                          entity.AngleDegrees * Pi / 180),
                              attributes);
                break;
            }
        }
    }
    out.sectionEnd();
    WriteObjects(out);
    out.dxfEOF();
}
