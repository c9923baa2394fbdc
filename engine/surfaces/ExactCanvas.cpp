// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/surfaces/ExactCanvas.h"

#include "engine/text/StrokeFont.h"

#include <QBrush>
#include <QFont>
#include <QGlyphRun>
#include <QHash>
#include <QPaintEngine>
#include <QPainter>
#include <QPen>
#include <QRectF>

#include <algorithm>
#include <cmath>
#include <numeric>

// A null painter gives a canvas that only measures: TextWidth, TextHeight and TextAscent still
// work from the raw font, while every Draw method returns at once.
TExactCanvas::TExactCanvas(QPainter* painter) {
    SetPainter(painter);
}

void TExactCanvas::SetPainter(QPainter* painter) {
    Painter_ = painter;
    // Antialiasing for lines and text is switched on only when the painter is already active.
    if (Painter_ != nullptr && Painter_->isActive())
        Painter_->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
}

// The new font is compared with the current one with size and colour ignored. The per-size face
// table is dropped only when the face itself changes, so switching between 6 and 4 points of the
// same face keeps both cached faces.
void TExactCanvas::FontAssign(const TFont& font) {
    TFont sameFace = font;
    sameFace.Size = Font_.Size;
    sameFace.Color = Font_.Color;
    if (!(sameFace == Font_))
        RawFonts_.clear();
    Font_ = font;
}

void TExactCanvas::SetBrushColor(const QColor& color) {
    BrushColor_ = color;
    // Setting a colour also makes a clear brush solid, as TCanvas requires.
    BrushStyle_ = TBrushStyle::Solid;
}

// A face at a point size, as the fit to the page measures it in every trial drawing: kept for
// the thread's life, since Qt's font objects may not cross threads.
struct TSizedFace {
    // The face scaled so that one unit is a millimetre on the page.
    QRawFont Raw;
    // Widths already measured in this face and size, keyed by text.
    QHash<QString, double> Widths;
};

namespace {

// Faces are kept per thread, keyed by the QFont key and the point size, so each face and size is
// built once per thread. Nodes of a std::map never move, so the returned reference stays valid for
// the thread's life, and CurrentFace keeps pointers to it.
TSizedFace& SizedFace(const TFont& font) {
    thread_local std::map<std::pair<QString, int>, TSizedFace> faces;
    QFont face = font.toQFont();
    // Without hinting, advances are design metrics that do not snap to any device grid, so a width
    // measured here holds at every resolution.
    face.setHintingPreference(QFont::PreferNoHinting);
    const std::pair<QString, int> key(face.key(), font.Size);
    auto found = faces.find(key);
    if (found == faces.end()) {
        QRawFont raw = QRawFont::fromFont(face);
        // The pixel size is given in millimetres, so ascent, descent and advances all come out in
        // the drawing's units.
        raw.setPixelSize(font.Size * TExactCanvas::MillimetresPerPoint);
        found = faces.emplace(key, TSizedFace{raw, {}}).first;
    }
    return found->second;
}

} // namespace

// RawFonts_ maps point size to a face pointer for this canvas, which saves building a QFont key on
// every call. FontAssign clears it when the face changes, so an entry never points at another
// face.
TSizedFace& TExactCanvas::CurrentFace() {
    auto found = RawFonts_.find(Font_.Size);
    if (found == RawFonts_.end())
        found = RawFonts_.emplace(Font_.Size, &SizedFace(Font_)).first;
    return *found->second;
}

const QRawFont& TExactCanvas::RawFont() {
    return CurrentFace().Raw;
}

// Sums the design advances of the text's glyphs, so a text "ab" is a's advance plus b's. The
// result is stored in the face's width table, and a repeated text is answered from there. An
// invalid raw font gives 0 and stores nothing.
double TExactCanvas::TextWidth(const QString& text) {
    TSizedFace& face = CurrentFace();
    const QRawFont& raw = face.Raw;
    if (!raw.isValid())
        return 0;
    QHash<QString, double>& widths = face.Widths;
    if (const auto known = widths.constFind(text); known != widths.constEnd())
        return *known;
    const QList<quint32> glyphs = raw.glyphIndexesForString(text);
    const QList<QPointF> advances = raw.advancesForGlyphIndexes(glyphs, QRawFont::UseDesignMetrics);
    const double width =
        std::accumulate(advances.cbegin(), advances.cend(), 0.0,
                        [](double sum, const QPointF& advance) { return sum + advance.x(); });
    widths.insert(text, width);
    return width;
}

// The height is the same for every text: ascent plus descent of the face. With an invalid raw font
// it falls back to the point size times MillimetresPerPoint.
double TExactCanvas::TextHeight(const QString&) {
    const QRawFont& raw = RawFont();
    return raw.isValid() ? raw.ascent() + raw.descent() : Font_.Size * MillimetresPerPoint;
}

double TExactCanvas::TextAscent() {
    const QRawFont& raw = RawFont();
    return raw.isValid() ? raw.ascent() : 0;
}

void TExactCanvas::Rectangle(double x1, double y1, double x2, double y2) {
    DrawRectangle({x1, y1}, {x2, y2});
}

void TExactCanvas::Ellipse(double x1, double y1, double x2, double y2) {
    DrawEllipse({x1, y1}, {x2, y2});
}

void TExactCanvas::MoveTo(double x, double y) {
    Current_ = {x, y};
}

// The current point moves before DrawLine is called, so it advances even when nothing is drawn.
void TExactCanvas::LineTo(double x, double y) {
    const QPointF from = Current_;
    Current_ = {x, y};
    DrawLine(from, Current_);
}

void TExactCanvas::TextOut(double x, double y, const QString& text) {
    Text(0, x, y, text);
}

void TExactCanvas::RotatedTextOut(double angleDegrees, double x, double y, const QString& text) {
    Text(angleDegrees, x, y, text);
}

// Text mode goes through the virtual DrawText, which subclasses such as the bounds canvas
// override. Outline and Stroke turn the text into geometry in the text's own frame, map it onto
// the page and draw it as paths or polylines.
void TExactCanvas::Text(double angleDegrees, double x, double y, const QString& text) {
    const QPointF origin(x, y);
    switch (TextMode_) {
    case TTextMode::Text:
        DrawText(angleDegrees, origin, text);
        break;
    case TTextMode::Outline:
        DrawPath(TextToPage(angleDegrees, origin).map(TextOutline(text)));
        break;
    case TTextMode::Stroke: {
        const QTransform toPage = TextToPage(angleDegrees, origin);
        for (const QPolygonF& stroke : TextStrokes(text))
            DrawPolyline(toPage.map(stroke));
        break;
    }
    }
    // The current point moves along page x by the text width whatever the angle, as the TCanvas
    // rule for TextOut states.
    Current_ = {x + TextWidth(text), y};
}

// Points of the text cell are first turned about the cell's top-left corner and then moved to the
// origin. At angle 90, the text's x axis (1, 0) maps to (0, -1), which is up the page.
QTransform TExactCanvas::TextToPage(double angleDegrees, const QPointF& origin) {
    QTransform transform;
    transform.translate(origin.x(), origin.y());
    transform.rotate(-angleDegrees); // counter-clockwise on a page whose y runs down
    return transform;
}

// Each glyph sits on the baseline at y = ascent, so the top of the cell is at 0, and x accumulates
// the same design advances TextWidth sums. The drawn width therefore equals the measured width.
QList<QPointF> TExactCanvas::GlyphPositions(const QList<quint32>& glyphs) {
    const QRawFont& raw = RawFont();
    const QList<QPointF> advances = raw.advancesForGlyphIndexes(glyphs, QRawFont::UseDesignMetrics);
    QList<QPointF> positions;
    positions.reserve(glyphs.size());
    double x = 0;
    for (const QPointF& advance : advances) {
        positions.append({x, raw.ascent()});
        x += advance.x();
    }
    return positions;
}

// The outline is the union of the glyph paths at those positions, in the text's own frame; an
// invalid raw font gives an empty path.
QPainterPath TExactCanvas::TextOutline(const QString& text) {
    QPainterPath outline;
    const QRawFont& raw = RawFont();
    if (!raw.isValid())
        return outline;
    const QList<quint32> glyphs = raw.glyphIndexesForString(text);
    const QList<QPointF> positions = GlyphPositions(glyphs);
    for (int k = 0; k < glyphs.size(); ++k)
        outline.addPath(raw.pathForGlyph(glyphs[k]).translated(positions[k]));
    return outline;
}

namespace {

// What a stroke glyph covers across, in font units; a blank one its advance.
std::pair<double, double> InkSpan(const TStrokeFont::TGlyph& glyph) {
    // With no stroke points, low stays at the glyph's width and high at 0, so for a positive width
    // the span falls back to the whole advance, from 0 to Width. A glyph whose points run from x 3
    // to 7 in a width of 10 spans 3 to 7.
    double low = glyph.Width;
    double high = 0;
    for (const QPolygonF& stroke : glyph.Strokes)
        for (const QPointF& point : stroke) {
            low = std::min(low, point.x());
            high = std::max(high, point.x());
        }
    return low <= high ? std::make_pair(low, high) : std::make_pair(0.0, glyph.Width);
}

QRectF StrokesBox(const std::vector<QPolygonF>& strokes) {
    // The first stroke's box is taken as it stands; each later box is united with it.
    QRectF box;
    for (const QPolygonF& stroke : strokes)
        box = box.isNull() ? stroke.boundingRect() : box.united(stroke.boundingRect());
    return box;
}

} // namespace

std::vector<QPolygonF> TExactCanvas::TextStrokes(const QString& text) {
    std::vector<QPolygonF> strokes;
    const QRawFont& raw = RawFont();
    if (!raw.isValid())
        return strokes;
    const TStrokeFont& font = TStrokeFont::Instance();
    // One stroke-font unit becomes this many millimetres, so the stroke glyphs stand as tall at
    // the capitals as the outline font's do.
    const double scale = raw.capHeight() / TStrokeFont::CapHeight;
    const QList<quint32> glyphs = raw.glyphIndexesForString(text);
    const QList<QPointF> positions = GlyphPositions(glyphs);
    const QList<QPointF> advances = raw.advancesForGlyphIndexes(glyphs, QRawFont::UseDesignMetrics);
    // Without one outline glyph per character (a surrogate pair), the stroke font's own spacing.
    const bool matched = glyphs.size() == text.size();
    double x = 0;
    for (int k = 0; k < text.size(); ++k) {
        const TStrokeFont::TGlyph& glyph = font.Glyph(text[k]);
        const auto [low, high] = InkSpan(glyph);
        // By default each stroke glyph is centred at its ink middle on a running x advanced by the
        // stroke font's own widths.
        double centre = x + (low + high) / 2 * scale;
        if (matched) {
            const QRectF ink = raw.pathForGlyph(glyphs[k]).boundingRect();
            // With matched glyphs, the stroke glyph is centred on the outline glyph's ink instead.
            // A glyph without ink, such as a space, is centred at half its advance.
            centre = positions[k].x() + (ink.isEmpty() ? advances[k].x() / 2 : ink.center().x());
        }
        x += glyph.Width * scale;
        for (const QPolygonF& stroke : glyph.Strokes) {
            QPolygonF placed;
            for (const QPointF& point : stroke)
                placed.append({centre + (point.x() - (low + high) / 2) * scale,
                               raw.ascent() - point.y() * scale});
            strokes.push_back(placed);
        }
    }
    // Last, every stroke moves by one shift that puts the strokes' box centre on the outline's box
    // centre. This is skipped when either box is empty.
    const QRectF outlineBox = TextOutline(text).boundingRect();
    const QRectF strokeBox = StrokesBox(strokes);
    if (!outlineBox.isEmpty() && !strokeBox.isNull()) {
        const QPointF shift = outlineBox.center() - strokeBox.center();
        for (QPolygonF& stroke : strokes)
            stroke.translate(shift);
    }
    return strokes;
}

namespace {
// Flat caps end each line exactly at its end points instead of half a width past them.
QPen LinePen(const QColor& color, double width) {
    return QPen(color, width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
}

// A scale by the same factor along both axes, and a move: a circle stays a circle of a line
// width scaled alike.
bool IsUniformScale(const QTransform& transform) {
    // TxScale and below rule out rotation, shear and projection. The two axis factors must agree
    // in size to within 1e-12 of the first, and a mirrored axis still counts as uniform.
    return transform.type() <= QTransform::TxScale &&
           std::abs(std::abs(transform.m11()) - std::abs(transform.m22())) <=
               1e-12 * std::abs(transform.m11());
}
} // namespace

void TExactCanvas::DrawLine(const QPointF& from, const QPointF& to) {
    if (Painter_ == nullptr)
        return;
    Painter_->setPen(LinePen(PenColor_, PenWidth_));
    Painter_->drawLine(from, to);
}

void TExactCanvas::DrawRectangle(const QPointF& corner1, const QPointF& corner2) {
    if (Painter_ == nullptr)
        return;
    Painter_->setPen(LinePen(PenColor_, PenWidth_));
    Painter_->setBrush(BrushSolid() ? QBrush(BrushColor_) : QBrush(Qt::NoBrush));
    // Corners may come in any order; normalized makes the width and height positive before
    // drawing.
    Painter_->drawRect(QRectF(corner1, corner2).normalized());
}

void TExactCanvas::DrawEllipse(const QPointF& corner1, const QPointF& corner2) {
    if (Painter_ == nullptr)
        return;
    // Painter_ is known to be non-null from here on, which DrawsOnRaster relies on.
    const QRectF box = QRectF(corner1, corner2).normalized();
    Painter_->setBrush(BrushSolid() ? QBrush(BrushColor_) : QBrush(Qt::NoBrush));
    const QTransform toDevice = Painter_->worldTransform();
    if (!DrawsOnRaster() || !IsUniformScale(toDevice)) {
        Painter_->setPen(LinePen(PenColor_, PenWidth_));
        Painter_->drawEllipse(box);
        return;
    }
    // The same circle in device pixels: the raster engine flattens a curve drawn under a
    // scaling world transform about four times finer than the device needs.
    Painter_->setPen(LinePen(PenColor_, PenWidth_ * std::abs(toDevice.m11())));
    Painter_->setWorldTransform(QTransform());
    Painter_->drawEllipse(toDevice.mapRect(box));
    Painter_->setWorldTransform(toDevice);
}

// The glyphs laid out by the same unhinted advances the text was measured with, the cell's top
// edge at the origin.
void TExactCanvas::DrawText(double angleDegrees, const QPointF& origin, const QString& text) {
    if (Painter_ == nullptr)
        return;
    const QRawFont& raw = RawFont();
    if (!raw.isValid())
        return;
    const QList<quint32> glyphs = raw.glyphIndexesForString(text);
    const QList<QPointF> positions = GlyphPositions(glyphs);
    const double width = TextWidth(text);
    QGlyphRun run;
    run.setRawFont(raw);
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    Painter_->save();
    Painter_->translate(origin);
    Painter_->rotate(-angleDegrees); // Qt turns clockwise on screen
    if (BrushSolid())
        Painter_->fillRect(QRectF(0, 0, width, raw.ascent() + raw.descent()), BrushColor_);
    if (DrawsOnRaster() && !RasterCachesGlyphs(raw.pixelSize())) {
        // Qt would fill these glyphs' outlines itself, under the world transform; filled in
        // device pixels they are the same shapes for a quarter of the work.
        Painter_->restore();
        FillOnDevice(TextToPage(angleDegrees, origin).map(TextOutline(text)), Font_.Color);
        return;
    }
    Painter_->setPen(Font_.Color);
    // The glyph positions already include the ascent, so the run is drawn from the cell's top-left
    // at (0, 0).
    Painter_->drawGlyphRun(QPointF(0, 0), run);
    Painter_->restore();
}

// Outlines are drawn, never filled: a cutter follows them, and the page keeps ink on white only.
void TExactCanvas::DrawPath(const QPainterPath& outline) {
    if (Painter_ == nullptr)
        return;
    // Stroked in the font's colour, at the current pen width.
    Painter_->strokePath(outline,
                         QPen(Font_.Color, PenWidth_, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

// Assumes a non-null painter; callers check for that first.
bool TExactCanvas::DrawsOnRaster() const {
    return Painter_->paintEngine() != nullptr &&
           Painter_->paintEngine()->type() == QPaintEngine::Raster;
}

// Qt's raster engine keeps glyphs up to 64 device pixels in its cache and fills larger ones as
// outlines.
bool TExactCanvas::RasterCachesGlyphs(double pixelSize) const {
    // The glyph's height in device pixels is its millimetre pixel size times the square root of
    // the transform's determinant, the mean scale of its two axes. A 4.2 mm glyph at 10 pixels per
    // millimetre is 42 pixels and stays cached; at 20 pixels per millimetre it is 84 pixels and is
    // filled as an outline.
    constexpr double largestCachedGlyph = 64;
    return pixelSize * std::sqrt(std::abs(Painter_->worldTransform().determinant())) <
           largestCachedGlyph;
}

void TExactCanvas::FillOnDevice(const QPainterPath& path, const QColor& colour) {
    // The path is mapped to device pixels and filled under an identity transform. The page
    // transform is restored afterwards.
    const QTransform toDevice = Painter_->worldTransform();
    Painter_->setWorldTransform(QTransform());
    Painter_->fillPath(toDevice.map(path), colour);
    Painter_->setWorldTransform(toDevice);
}

// Round ends and joins, as an engraving tool leaves them.
void TExactCanvas::DrawPolyline(const QPolygonF& stroke) {
    if (Painter_ == nullptr)
        return;
    // Strokes of text take the font's colour, not the pen colour, and the pen's width.
    Painter_->setPen(QPen(Font_.Color, PenWidth_, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    Painter_->setBrush(Qt::NoBrush);
    Painter_->drawPolyline(stroke);
}
