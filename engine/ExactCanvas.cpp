/*
 * Draws on a QPainter in fractional units and lays out text with unhinted raw-font design
 * advances, so the width it measures is the width it paints. The public calls (MoveTo and LineTo,
 * Rectangle, Ellipse, TextOut) go through the current point into the protected Draw hooks, which
 * subclasses override to measure instead of paint. With no painter the hooks draw nothing, but
 * text metrics still come from the raw font. Raw fonts are cached by point size and dropped when
 * the face or style changes.
 */
#include "ExactCanvas.h"

#include <QBrush>
#include <QFont>
#include <QGlyphRun>
#include <QPainter>
#include <QPen>
#include <QRectF>

#include <numeric>

TExactCanvas::TExactCanvas(QPainter* painter) {
    SetPainter(painter);
}

void TExactCanvas::SetPainter(QPainter* painter) {
    Painter_ = painter;
    // Render hints are set only on an active painter.
    if (Painter_ != nullptr && Painter_->isActive())
        Painter_->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
}

void TExactCanvas::FontAssign(const TFont& font) {
    // Size and colour are copied over before comparing. The cache is keyed by size and colour is
    // not part of a raw font, so only a change of face or style clears it; a change of size alone
    // keeps the cached entries.
    TFont sameFace = font;
    sameFace.Size = Font_.Size;
    sameFace.Color = Font_.Color;
    if (!(sameFace == Font_))
        RawFonts_.clear();
    Font_ = font;
}

// Setting the colour also makes a clear brush solid, as the canvas rules require.
void TExactCanvas::SetBrushColor(const QColor& color) {
    BrushColor_ = color;
    BrushStyle_ = TBrushStyle::Solid;
}

// The returned reference points into the cache, which FontAssign may clear.
const QRawFont& TExactCanvas::RawFont() {
    auto found = RawFonts_.find(Font_.Size);
    if (found == RawFonts_.end()) {
        QFont font = Font_.toQFont();
        // Without hinting, advances are not snapped to device pixels, so text measured here keeps
        // its proportions at any scale.
        font.setHintingPreference(QFont::PreferNoHinting);
        QRawFont raw = QRawFont::fromFont(font);
        // The pixel size is in drawing units: a 6 point font gets 6 * MillimetresPerPoint.
        raw.setPixelSize(Font_.Size * MillimetresPerPoint);
        found = RawFonts_.emplace(Font_.Size, raw).first;
    }
    return found->second;
}

// The width is the sum of the x advances. An empty string or an invalid raw font gives 0.
double TExactCanvas::TextWidth(const QString& text) {
    const QRawFont& raw = RawFont();
    if (!raw.isValid())
        return 0;
    const QList<quint32> glyphs = raw.glyphIndexesForString(text);
    const QList<QPointF> advances = raw.advancesForGlyphIndexes(glyphs, QRawFont::UseDesignMetrics);
    return std::accumulate(advances.cbegin(), advances.cend(), 0.0,
                           [](double sum, const QPointF& advance) { return sum + advance.x(); });
}

// The text is ignored: every string has the same height, ascent plus descent. Without a valid raw
// font, the nominal size converted to drawing units is used instead.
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

void TExactCanvas::LineTo(double x, double y) {
    const QPointF from = Current_;
    Current_ = {x, y};
    // A LineTo with no MoveTo before it starts from the current point's initial value.
    DrawLine(from, Current_);
}

void TExactCanvas::TextOut(double x, double y, const QString& text) {
    Text(0, x, y, text);
}

void TExactCanvas::RotatedTextOut(double angleDegrees, double x, double y, const QString& text) {
    Text(angleDegrees, x, y, text);
}

void TExactCanvas::Text(double angleDegrees, double x, double y, const QString& text) {
    DrawText(angleDegrees, {x, y}, text);
    // The current point moves along x by the unrotated width, even for turned text.
    Current_ = {x + TextWidth(text), y};
}

namespace {
QPen LinePen(const QColor& color, double width) {
    // Flat caps end each line exactly at its end points instead of extending it by half the pen
    // width.
    return QPen(color, width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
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
    // The corners may come in any order; normalizing gives a box of positive size.
    Painter_->drawRect(QRectF(corner1, corner2).normalized());
}

void TExactCanvas::DrawEllipse(const QPointF& corner1, const QPointF& corner2) {
    if (Painter_ == nullptr)
        return;
    Painter_->setPen(LinePen(PenColor_, PenWidth_));
    Painter_->setBrush(BrushSolid() ? QBrush(BrushColor_) : QBrush(Qt::NoBrush));
    Painter_->drawEllipse(QRectF(corner1, corner2).normalized());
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
    const QList<QPointF> advances = raw.advancesForGlyphIndexes(glyphs, QRawFont::UseDesignMetrics);
    QList<QPointF> positions;
    positions.reserve(glyphs.size());
    // Each glyph sits at the running pen x, with its baseline one ascent below the cell's top.
    // Advances of 2.0 and 1.5 give positions 0 and 2.0 and leave x = 3.5, the width of the
    // background box.
    double x = 0;
    for (const QPointF& advance : advances) {
        positions.append({x, raw.ascent()});
        x += advance.x();
    }
    QGlyphRun run;
    run.setRawFont(raw);
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    // Saving and restoring keeps the translation, rotation and text pen from carrying over to
    // later draws.
    Painter_->save();
    // Translating first makes the rotation turn about the cell's top-left corner.
    Painter_->translate(origin);
    Painter_->rotate(-angleDegrees); // Qt turns clockwise on screen
    if (BrushSolid())
        Painter_->fillRect(QRectF(0, 0, x, raw.ascent() + raw.descent()), BrushColor_);
    Painter_->setPen(Font_.Color);
    Painter_->drawGlyphRun(QPointF(0, 0), run);
    Painter_->restore();
}
