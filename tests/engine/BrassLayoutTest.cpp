// SPDX-License-Identifier: GPL-3.0-or-later
// The page as a workshop takes it: mirror-reversed for a toner transfer, negative for an
// etching mask.

#include "FixedMetricsCanvas.h"
#include "engine/page/ExactScale.h"
#include "engine/scale/ScaleSetup.h"
#include "engine/scale/SextantScaleMaker.h"
#include "engine/surfaces/ExactCanvas.h"
#include "engine/surfaces/NegativeCanvas.h"

#include <QLineF>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Absolute tolerance, in the page's millimetres, for coordinates that must agree up to rounding
// only; ExpectNear uses it for every point it compares.
constexpr double Tolerance = 1e-9;

// Keeps every call that draws, with the state it was drawn in; fixed text metrics.
class TPageRecorder : public FixedMetricsCanvas {
public:
    // One segment, with the layer, pen style and pen colour in force when LineTo was called; From
    // is the point of the last MoveTo or LineTo.
    struct TLine {
        TLayer Layer;
        TPenStyle Style;
        QColor Colour;
        QPointF From, To;
    };
    // Angle is 0 for TextOut; Mirrored is true only for text that came through MirroredTextOut.
    struct TText {
        TLayer Layer;
        QColor Colour;
        double Angle;
        QPointF Origin;
        QString Text;
        bool Mirrored;
    };
    // Filled and Fill copy the brush state at the call, so a later brush change does not alter a
    // box already kept.
    struct TBox {
        TLayer Layer;
        bool Filled;
        QColor Fill;
        TPenStyle Style;
        QRectF Box;
    };

    std::vector<TLine> Lines;
    std::vector<TText> Texts;
    std::vector<TBox> Boxes;
    // Ellipses keep only their bounding rectangles, without layer or colours.
    std::vector<QRectF> Ellipses;
    std::vector<std::pair<TLayer, QPolygonF>> Polygons;

    // The base keeps the fixed metrics; the colour is kept here so that each text records the font
    // colour it was drawn in.
    void FontAssign(const TFont& font) override {
        FixedMetricsCanvas::FontAssign(font);
        FontColour = font.Color;
    }
    void SetLayer(TLayer layer) override { Layer = layer; }
    void SetPenColor(const QColor& colour) override { Pen = colour; }
    void SetPenStyle(TPenStyle style) override { Style = style; }
    // Setting a brush colour turns solid filling back on, so a colour set after a clear brush
    // style fills again; SetBrushStyle alone can turn it off.
    void SetBrushColor(const QColor& colour) override {
        Brush = colour;
        Solid = true;
    }
    void SetBrushStyle(TBrushStyle style) override { Solid = style == TBrushStyle::Solid; }
    void MoveTo(double x, double y) override { Current = {x, y}; }
    // Advancing Current makes a run of LineTo calls record consecutive segments, each starting
    // where the last one ended.
    void LineTo(double x, double y) override {
        Lines.push_back({Layer, Style, Pen, Current, {x, y}});
        Current = {x, y};
    }
    void Rectangle(double x1, double y1, double x2, double y2) override {
        Boxes.push_back({Layer, Solid, Brush, Style, QRectF(QPointF(x1, y1), QPointF(x2, y2))});
    }
    void Ellipse(double x1, double y1, double x2, double y2) override {
        Ellipses.push_back(QRectF(QPointF(x1, y1), QPointF(x2, y2)));
    }
    // Plain text is kept at angle 0 and not mirrored, so it compares equal to a RotatedTextOut at
    // 0.
    void TextOut(double x, double y, const QString& text) override {
        Texts.push_back({Layer, FontColour, 0, {x, y}, text, false});
    }
    void RotatedTextOut(double angle, double x, double y, const QString& text) override {
        Texts.push_back({Layer, FontColour, angle, {x, y}, text, false});
    }
    void MirroredTextOut(double angle, double x, double y, const QString& text) override {
        Texts.push_back({Layer, FontColour, angle, {x, y}, text, true});
    }
    void Polygon(const QPolygonF& points) override { Polygons.push_back({Layer, points}); }

private:
    // The state before any call: background layer, solid black pen, solid white brush and black
    // text.
    TLayer Layer = TLayer::Background;
    TPenStyle Style = TPenStyle::Solid;
    QColor Pen = Qt::black;
    QColor Brush = Qt::white;
    bool Solid = true;
    QColor FontColour = Qt::black;
    QPointF Current;
};

// A sheet of 210 by 297 mm whose printable area is inset 10 mm on every side, 190 by 277 mm.
const TPageFrame A4{QSizeF(210, 297), QRectF(10, 10, 190, 277)};

// A sextant whose labels are in a colour, so that inverting shows in them too.
class TSextant : public TSextantScaleMaker {
public:
    // Preset 0, the sextant's as Presets below names it; the font colour is set after
    // ApplyScaleOptions, which would otherwise put its own font back.
    TSextant() {
        TScaleOptions options;
        options.InstrumentType = 0;
        ApplyScaleOptions(*this, options);
        TFont font = Font;
        font.Color = QColor(40, 90, 200);
        SetFont(font);
    }
};

// The settings of the cases below: fitted to one page, and large enough for 2 x 3 pages.
std::vector<TExactSettings> PageCases() {
    // Both cases leave the check ruler out; the tiled one differs only in its 400 mm radius, which
    // cannot fit one A4 page.
    TExactSettings fitted;
    fitted.CheckRuler = false;
    TExactSettings tiled = fitted;
    tiled.RadiusMm = 400;
    return {fitted, tiled};
}

// Each tile is laid out afresh from the maker and settings, so tiles drawn one after another share
// no state through the layout.
TPageRecorder TileDrawn(TSextantScaleMaker& maker, const TExactSettings& settings, int row,
                        int column) {
    const TExactScale scale(maker, settings, A4);
    TPageRecorder page;
    scale.DrawTile(page, row, column);
    return page;
}

// k, printed after what, names the element whose coordinates differ in a failure.
void ExpectNear(const QPointF& a, const QPointF& b, const char* what, std::size_t k) {
    EXPECT_NEAR(a.x(), b.x(), Tolerance) << what << ' ' << k;
    EXPECT_NEAR(a.y(), b.y(), Tolerance) << what << ' ' << k;
}

// Every page reversed is the mirror image, about the middle of the sheet's printable area, of
// the page in the mirrored column: lines, circles and texts, which are drawn mirrored.
TEST(ReversedPage, EveryPageIsTheMirrorOfItsMirroredColumn) {
    TSextant maker;
    for (const TExactSettings& plain : PageCases()) {
        TExactSettings reversed = plain;
        reversed.Reversed = true;
        const TExactScale layout(maker, plain, A4);
        const TTileLayout& tiles = layout.Tiles();
        // With A4 the axis is x = 10 + 190 / 2 = 105; every reversed coordinate is compared
        // against the plain one reflected about it.
        const double axis = tiles.Sheet().Printable.center().x();
        SCOPED_TRACE(tiles.Pages());
        // Each reversed tile is paired with the plain tile of the same row in the opposite column:
        // with three columns, column 0 goes with 2 and column 1 with itself.
        for (int row = 0; row < tiles.Rows(); ++row)
            for (int column = 0; column < tiles.Columns(); ++column) {
                const TPageRecorder mirror = TileDrawn(maker, reversed, row, column);
                const TPageRecorder page =
                    TileDrawn(maker, plain, row, tiles.Columns() - 1 - column);
                // Reflection about the axis: with axis 105, x = 20 becomes 190, and y is kept.
                const auto flip = [axis](const QPointF& p) {
                    return QPointF(2 * axis - p.x(), p.y());
                };
                // Elements are compared index by index, so the reversed page must draw the same
                // elements in the same order as its partner.
                ASSERT_EQ(mirror.Lines.size(), page.Lines.size());
                // Without this a page that drew nothing would pass every loop below.
                ASSERT_FALSE(page.Lines.empty());
                for (std::size_t k = 0; k < page.Lines.size(); ++k) {
                    ExpectNear(mirror.Lines[k].From, flip(page.Lines[k].From), "line", k);
                    ExpectNear(mirror.Lines[k].To, flip(page.Lines[k].To), "line", k);
                }
                ASSERT_EQ(mirror.Ellipses.size(), page.Ellipses.size());
                for (std::size_t k = 0; k < page.Ellipses.size(); ++k) {
                    // Reflection swaps left and right, so the mirror's top left corner is the
                    // reflection of the plain circle's top right corner, and its bottom right that
                    // of the bottom left.
                    ExpectNear(mirror.Ellipses[k].topLeft(), flip(page.Ellipses[k].topRight()),
                               "circle", k);
                    ExpectNear(mirror.Ellipses[k].bottomRight(),
                               flip(page.Ellipses[k].bottomLeft()), "circle", k);
                }
                ASSERT_EQ(mirror.Texts.size(), page.Texts.size());
                for (std::size_t k = 0; k < page.Texts.size(); ++k) {
                    EXPECT_TRUE(mirror.Texts[k].Mirrored && !page.Texts[k].Mirrored) << k;
                    EXPECT_EQ(mirror.Texts[k].Text, page.Texts[k].Text);
                    // The angle is handed over unchanged; the reversal is carried by the Mirrored
                    // flag, not by a changed angle.
                    EXPECT_EQ(mirror.Texts[k].Angle, page.Texts[k].Angle);
                    ExpectNear(mirror.Texts[k].Origin, flip(page.Texts[k].Origin), "text", k);
                }
            }
    }
}

// The check ruler is mirrored with the page, so that it measures true once transferred, and
// says so.
TEST(ReversedPage, CheckRulerIsMirroredAndSaysReversed) {
    TSextant maker;
    // The default calibration and one that scales slightly off 1, so that both forms of the
    // ruler's note are checked.
    for (const TPrinterCalibration correction :
         {TPrinterCalibration{}, TPrinterCalibration{1.004, 0.998}}) {
        TExactSettings settings;
        settings.Reversed = true;
        settings.Correction = correction;
        const TExactScale scale(maker, settings, A4);
        // The default settings draw the check ruler; the loop below needs it.
        ASSERT_TRUE(scale.CheckRuler());
        TPageRecorder page;
        scale.Draw(page);
        QStringList rulerLabels;
        for (const auto& text : page.Texts)
            if (text.Layer == TLayer::CheckRuler) {
                EXPECT_TRUE(text.Mirrored) << text.Text.toStdString();
                rulerLabels << text.Text;
            }
        // The suffix a ruler's end label must carry: " mm — reversed" for an identity calibration,
        // otherwise the calibration's note followed by ", reversed".
        const QString note =
            correction.IsIdentity()
                ? QStringLiteral(" mm — reversed")
                : QStringLiteral(" mm — ") + correction.Note() + QStringLiteral(", reversed");
        // filter keeps the labels containing the note; exactly two, one per bar, must carry it.
        EXPECT_EQ(rulerLabels.filter(note).size(), 2)
            << "both bars' end labels" << rulerLabels.join(" | ").toStdString();
    }
}

// Negative: the printable area of each page filled black first, without an outline, and every
// colour of the drawing after it the inverse of the positive page's, on the same geometry.
TEST(NegativePage, BlackToThePrintableEdgeAndEveryColourInverted) {
    TSextant maker;
    // Each case is copied so the check ruler can be turned on, putting its texts and lines through
    // the inversion as well.
    for (TExactSettings plain : PageCases()) {
        plain.CheckRuler = true;
        TExactSettings negative = plain;
        negative.Negative = true;
        const TExactScale layout(maker, plain, A4);
        const TTileLayout& tiles = layout.Tiles();
        // Only the first row of tiles is drawn, in every column.
        for (int column = 0; column < tiles.Columns(); ++column) {
            const TPageRecorder mask = TileDrawn(maker, negative, 0, column);
            const TPageRecorder page = TileDrawn(maker, plain, 0, column);
            // The negative draws exactly one box more than the positive, and it must come before
            // every other box.
            ASSERT_EQ(mask.Boxes.size(), page.Boxes.size() + 1);
            const auto& ground = mask.Boxes.front();
            EXPECT_EQ(ground.Layer, TLayer::Background);
            EXPECT_TRUE(ground.Filled);
            EXPECT_EQ(ground.Fill, QColor(Qt::black));
            EXPECT_EQ(ground.Style, TPenStyle::None);
            // Normalized so that corners given in either order compare equal to the tile's own
            // rectangle.
            EXPECT_EQ(ground.Box.normalized(), tiles.Tile(0, column));
            ASSERT_EQ(mask.Lines.size(), page.Lines.size());
            for (std::size_t k = 0; k < page.Lines.size(); ++k) {
                EXPECT_EQ(mask.Lines[k].Colour, TNegativeCanvas::Inverse(page.Lines[k].Colour));
                // Only the colour differs: the line's start stays where the positive page put it.
                EXPECT_EQ(mask.Lines[k].From, page.Lines[k].From);
            }
            ASSERT_EQ(mask.Texts.size(), page.Texts.size());
            for (std::size_t k = 0; k < page.Texts.size(); ++k) {
                EXPECT_EQ(mask.Texts[k].Colour, TNegativeCanvas::Inverse(page.Texts[k].Colour));
                EXPECT_EQ(mask.Texts[k].Origin, page.Texts[k].Origin);
            }
            // A check of Inverse itself, so that the comparisons above cannot pass with an inverse
            // that changes nothing.
            EXPECT_EQ(TNegativeCanvas::Inverse(Qt::black), QColor(Qt::white));
        }
    }
}

// Every line and text cell of a made-to-measure drawing by its part, measured with the real
// font's metrics, as the layout measured it.
class TInkRecorder : public TExactCanvas {
public:
    // Lines have two points and text cells four, which is how LinesOf tells them apart.
    struct TInk {
        TLayer Layer;
        QPolygonF Points; // a line's two ends, or a text cell's four corners
    };
    std::vector<TInk> Ink;
    std::vector<std::pair<TLayer, QPolygonF>> Polygons;
    std::vector<std::pair<TLayer, QRectF>> Ellipses;

    void SetLayer(TLayer layer) override { Layer = layer; }

    // Keeps drawing order, which the tests below rely on to pair ink index by index.
    std::vector<QPolygonF> Of(std::initializer_list<TLayer> layers) const {
        std::vector<QPolygonF> found;
        for (const TInk& ink : Ink)
            if (std::find(layers.begin(), layers.end(), ink.Layer) != layers.end())
                found.push_back(ink.Points);
        return found;
    }
    // Drops the text cells, whose polygons have four corners, leaving the two-point lines.
    std::vector<QPolygonF> LinesOf(std::initializer_list<TLayer> layers) const {
        std::vector<QPolygonF> lines = Of(layers);
        lines.erase(std::remove_if(lines.begin(), lines.end(),
                                   [](const QPolygonF& ink) { return ink.size() != 2; }),
                    lines.end());
        return lines;
    }
    std::vector<QPolygonF> OutlinesOf(TLayer layer) const {
        std::vector<QPolygonF> found;
        for (const auto& [at, outline] : Polygons)
            if (at == layer)
                found.push_back(outline);
        return found;
    }

protected:
    void DrawLine(const QPointF& from, const QPointF& to) override {
        Ink.push_back({Layer, QPolygonF{from, to}});
    }
    void DrawEllipse(const QPointF& a, const QPointF& b) override {
        Ellipses.push_back({Layer, QRectF(a, b)});
    }
    void DrawText(double angle, const QPointF& origin, const QString& text) override {
        // The cell is measured in the text's own frame from its origin, then mapped onto the page
        // with the text's angle.
        const QRectF cell(0, 0, TextWidth(text), TextHeight(text));
        // QPolygonF built from a rectangle is closed, its first corner repeated as a fifth point;
        // dropping it leaves the four corners.
        QPolygonF corners = TextToPage(angle, origin).map(QPolygonF(cell));
        corners.removeLast();
        Ink.push_back({Layer, corners});
    }
    void DrawPolygon(const QPolygonF& points) override { Polygons.push_back({Layer, points}); }

private:
    TLayer Layer = TLayer::Background;
};

// The four layers of the arc's main ticks; the vernier's ticks are not among them.
const std::initializer_list<TLayer> MainTickLayers = {TLayer::TicksMinor, TLayer::TicksDegree,
                                                      TLayer::TicksFive, TLayer::TicksTen};
// The band's ink: what its outline must hold clear of its edge.
const std::initializer_list<TLayer> BandLayers = {
    TLayer::Arc,      TLayer::TicksMinor, TLayer::TicksDegree,  TLayer::TicksFive,
    TLayer::TicksTen, TLayer::Labels,     TLayer::VernierTicks, TLayer::VernierLabels};

// Degrees measured from straight down the page towards +x: a point directly below the centre gives
// 0, one directly to its right gives 90, within -180 to 180.
double AngleAbout(const QPointF& centre, const QPointF& point) {
    return std::atan2(point.x() - centre.x(), point.y() - centre.y()) * 180 / M_PI;
}

// Turns point about centre by degrees in the sense AngleAbout counts, so turning a point straight
// below by 90 puts it straight to the right.
QPointF Turned(const QPointF& point, const QPointF& centre, double degrees) {
    // Drawing angles turn from straight down towards the right: counter-clockwise on the page.
    const double a = degrees * M_PI / 180;
    // For d = (0, 1) and 90 degrees the formula gives (1, 0): down becomes right.
    const QPointF d = point - centre;
    return centre + QPointF(d.x() * std::cos(a) + d.y() * std::sin(a),
                            -d.x() * std::sin(a) + d.y() * std::cos(a));
}

double DistanceToSegment(const QPointF& p, const QPointF& a, const QPointF& b) {
    const QPointF ab = b - a;
    // t is the projection of p on ab clamped to the segment; p = (1, 1) on a = (0, 0), b = (2, 0)
    // gives t = 0.5, foot (1, 0), distance 1.
    const double t =
        std::clamp(QPointF::dotProduct(p - a, ab) / QPointF::dotProduct(ab, ab), 0.0, 1.0);
    return QLineF(p, a + t * ab).length();
}

// A proper crossing only: each segment's ends lie strictly on opposite sides of the other, so
// touching at an end or lying collinear does not count.
bool Cross(const QPointF& a, const QPointF& b, const QPointF& c, const QPointF& d) {
    const auto side = [](const QPointF& p, const QPointF& q, const QPointF& r) {
        return (q.x() - p.x()) * (r.y() - p.y()) - (q.y() - p.y()) * (r.x() - p.x());
    };
    return side(a, b, c) * side(a, b, d) < 0 && side(c, d, a) * side(c, d, b) < 0;
}

// How near the ink (its lines and the edges of its cells) comes to the outline's edges; 0 when
// it crosses one.
double Clearance(const QPolygonF& outline, const std::vector<QPolygonF>& ink) {
    // Stays infinite when there is no ink, which passes any margin.
    double nearest = std::numeric_limits<double>::infinity();
    for (const QPolygonF& piece : ink)
        for (int i = 0; i < piece.size(); ++i) {
            // Each piece is walked as a closed ring: a cell gives its four edges, and a two-point
            // line gives its one segment twice.
            const QPointF a = piece[i], b = piece[(i + 1) % piece.size()];
            for (int k = 0; k < outline.size(); ++k) {
                const QPointF c = outline[k], d = outline[(k + 1) % outline.size()];
                if (Cross(a, b, c, d))
                    return 0;
                // For segments that do not cross, the least of the four end-to-segment distances
                // is the distance between them.
                nearest = std::min({nearest, DistanceToSegment(a, c, d), DistanceToSegment(b, c, d),
                                    DistanceToSegment(c, a, b), DistanceToSegment(d, a, b)});
            }
        }
    return nearest;
}

// True when every point of every piece lies inside the outline by the odd-even rule.
bool Holds(const QPolygonF& outline, const std::vector<QPolygonF>& ink) {
    for (const QPolygonF& piece : ink)
        for (const QPointF& point : piece)
            if (!outline.containsPoint(point, Qt::OddEvenFill))
                return false;
    return true;
}

struct TInstrumentCase {
    const char* Name;
    TInstrumentType Instrument;
};
// The instrument codes the tests loop over, with the names printed in their traces.
const TInstrumentCase Presets[] = {{"sextant", 0}, {"quadrant", 1}, {"octant", 2}};

// Starts from default options each time, so only the instrument differs between presets; returns
// the maker for use in place.
TSextantScaleMaker& Preset(TSextantScaleMaker& maker, TInstrumentType instrument) {
    TScaleOptions options;
    options.InstrumentType = instrument;
    ApplyScaleOptions(maker, options);
    return maker;
}

// The exported page: A4 with margins of 10 points, either way round.
TPageFrame ExportA4(bool landscape) {
    // Ten points in millimetres, 10 × 25.4 / 72, about 3.53 mm.
    const double margin = 10 * 25.4 / 72;
    const QSizeF paper = landscape ? QSizeF(297, 210) : QSizeF(210, 297);
    // The printable area is the paper inset by the margin on all four sides, in either
    // orientation.
    return {paper, QRectF(QPointF(0, 0), paper).adjusted(margin, margin, -margin, -margin)};
}

// The band alone, turned to its best angle, takes a larger radius than the whole drawing for
// every preset and either orientation; it still fits the printable area less the spare, and a
// side of it meets that room (a larger radius would not fit).
TEST(BandLayout, FitsALargerRadiusThanTheWholePage) {
    for (const bool landscape : {false, true})
        for (const TInstrumentCase& c : Presets) {
            SCOPED_TRACE(std::string(c.Name) + (landscape ? " landscape" : " portrait"));
            TSextantScaleMaker maker;
            Preset(maker, c.Instrument);
            const TPageFrame page = ExportA4(landscape);
            // The whole-page drawing with default settings is the reference radius.
            const TExactScale whole(maker, {}, page);
            TExactSettings settings;
            settings.Layout = TScaleLayout::Band;
            const TExactScale band(maker, settings, page);
            // The band must reach more than 20 % further than the whole drawing.
            EXPECT_GT(band.Radius(), 1.2 * whole.Radius());
            // Room is the printable area less a 5 mm spare on each side.
            const QRectF room = page.Printable.adjusted(5, 5, -5, -5);
            // Widened by 1e-6 so that bounds lying exactly on the room's edge still count as
            // inside.
            EXPECT_TRUE(room.adjusted(-1e-6, -1e-6, 1e-6, 1e-6).contains(band.Bounds()));
            // The fit is tight: the band's width or height equals the room's within 1e-4.
            EXPECT_TRUE(std::abs(band.Bounds().width() - room.width()) < 1e-4 ||
                        std::abs(band.Bounds().height() - room.height()) < 1e-4);
            EXPECT_FALSE(page.Printable.contains(QPointF(band.CentreX(), band.CentreY())))
                << "the centre lies off the printable area";
        }
}

// Every main tick at its index's angle plus the band's turn about the centre, which lies off
// the page, every label turned with its tick; no centre mark, caption or radial to the centre,
// but a stub at each end of the reading range, short of the band, pointing to the centre.
TEST(BandLayout, EveryTickAtItsExactAngleAboutTheOffPageCentre) {
    for (const TInstrumentCase& c : Presets) {
        SCOPED_TRACE(c.Name);
        TSextantScaleMaker maker;
        Preset(maker, c.Instrument);
        TExactSettings settings;
        settings.Layout = TScaleLayout::Band;
        settings.CheckRuler = false;
        const TPageFrame page = ExportA4(true);
        const TExactScale band(maker, settings, page);
        const QPointF centre(band.CentreX(), band.CentreY());
        EXPECT_FALSE(QRectF(QPointF(0, 0), page.Paper).contains(centre));
        TInkRecorder drawing;
        band.Draw(drawing);
        const int D = 3, E = 9;
        // With E = 9 and H = 60, 90 or 45 by instrument, the sextant has 2 × (9 + 60) × 3 + 1 =
        // 415 main ticks.
        const double H = 2 * (c.Instrument == 0 ? 30 : c.Instrument == 1 ? 45 : 22.5);
        const auto ticks = drawing.Of(MainTickLayers);
        ASSERT_EQ(ticks.size(), std::size_t(std::lround(2 * (E + H) * D) + 1));
        for (std::size_t k = 0; k < ticks.size(); ++k) {
            // Tick k lies at (-(E + H) + k / D) / 2 degrees from the band's turn: for the sextant
            // from -34.5 to +34.5, a sixth of a degree apart; remainder brings it into -180 to
            // 180.
            const double expected =
                std::remainder((-(E + H) + double(k) / D) / 2 + band.Turn(), 360.0);
            for (const QPointF& end : ticks[k]) {
                // Wrapping the difference keeps angles near ±180 from appearing 360 apart.
                EXPECT_NEAR(std::remainder(AngleAbout(centre, end) - expected, 360.0), 0, 1e-9)
                    << "tick " << k;
                EXPECT_LE(QLineF(centre, end).length(), band.Radius() + 1e-9);
            }
            // The second end of each tick is the outer one, exactly on the radius; both ends lie
            // within it.
            EXPECT_NEAR(QLineF(centre, ticks[k][1]).length(), band.Radius(), 1e-9);
        }
        EXPECT_TRUE(drawing.Ellipses.empty()) << "no centre mark";
        EXPECT_TRUE(drawing.Of({TLayer::Caption, TLayer::Centre}).empty());
        const auto stubs = drawing.Of({TLayer::Radials});
        ASSERT_FALSE(stubs.empty());
        for (const QPolygonF& stub : stubs)
            for (const QPointF& point : stub) {
                // A stub's every point lies between half the radius and 98 % of it, so none
                // reaches the centre or the band.
                const double r = QLineF(centre, point).length();
                EXPECT_GT(r, band.Radius() / 2) << "a stub, not the radial to the centre";
                EXPECT_LT(r, 0.98 * band.Radius());
            }
    }
}

// The stub texts read as a draftsman writes them, never upside down: from the band towards the
// centre, or, where that runs leftwards, turned half round to read left to right; each along
// its stub and beside it, clear of all other ink by the typesetting's rule.
TEST(BandLayout, StubTextsReadLeftToRightAlongTheirStubs) {
    // Counts of stub texts reading towards the centre and away from it, over every case below.
    int inwards = 0, outwards = 0;
    for (const bool landscape : {false, true})
        for (const TInstrumentCase& c : Presets)
            for (const std::optional<double> radius : {std::optional<double>(), {120.0}}) {
                SCOPED_TRACE(std::string(c.Name) + (landscape ? " landscape" : " portrait") +
                             (radius ? " R 120" : " fitted"));
                TSextantScaleMaker maker;
                Preset(maker, c.Instrument);
                TExactSettings settings;
                settings.Layout = TScaleLayout::Band;
                settings.RadiusMm = radius;
                const TExactScale band(maker, settings, ExportA4(landscape));
                // Every clash the layout reports fails the test with its own description.
                for (const QString& clash : band.Clashes())
                    ADD_FAILURE() << qPrintable(clash);
                const std::vector<TPlannedStub>& stubs = band.Pieces().Stubs;
                ASSERT_EQ(stubs.size(), 2u);
                for (const TPlannedStub& stub : stubs) {
                    const QLineF inward(stub.Outer, stub.Inner);
                    // Unit vector from the stub's outer end towards its inner end.
                    const QPointF toCentre = (stub.Inner - stub.Outer) / inward.length();
                    for (const TPlannedText* text : {&stub.Radius, &stub.Centre}) {
                        SCOPED_TRACE(text->Text.toStdString());
                        const double a = text->Angle * M_PI / 180;
                        // On the page, whose y runs down.
                        const QPointF reading(std::cos(a), -std::sin(a));
                        // Accepted readings run rightwards, or straight up when the text is
                        // vertical; anything reading leftwards or down is upside down.
                        EXPECT_TRUE(reading.x() > 1e-9 ||
                                    (std::abs(reading.x()) <= 1e-9 && reading.y() < 0))
                            << "reads towards " << reading.x() << "," << reading.y();
                        // ±1 means the reading runs along the stub; its sign says whether it reads
                        // towards the centre.
                        const double along = QPointF::dotProduct(reading, toCentre);
                        EXPECT_NEAR(std::abs(along), 1, 1e-9) << "along the stub";
                        (along > 0 ? inwards : outwards) += 1;
                    }
                }
                // The cells as drawn, with the font's own metrics: beside the stub they name,
                // within its length.
                TInkRecorder drawing;
                band.Draw(drawing);
                int cells = 0;
                for (const QPolygonF& cell : drawing.Of({TLayer::Radials})) {
                    // Two-point entries are the stubs themselves; only four-corner text cells are
                    // checked.
                    if (cell.size() != 4)
                        continue;
                    ++cells;
                    // The middle of the cell, halfway between opposite corners 0 and 2.
                    const QPointF middle = (cell[0] + cell[2]) / 2;
                    // The cell belongs to the stub nearest its middle.
                    const TPlannedStub& stub =
                        *std::min_element(stubs.begin(), stubs.end(), [&](auto& p, auto& q) {
                            return DistanceToSegment(middle, p.Outer, p.Inner) <
                                   DistanceToSegment(middle, q.Outer, q.Inner);
                        });
                    const QLineF axis(stub.Outer, stub.Inner);
                    const QPointF unit = (stub.Inner - stub.Outer) / axis.length();
                    for (const QPointF& corner : cell) {
                        // s is the corner's position along the stub from its outer end, which must
                        // fall within the stub's length.
                        const double s = QPointF::dotProduct(corner - stub.Outer, unit);
                        EXPECT_GE(s, -1e-9);
                        EXPECT_LE(s, axis.length() + 1e-9);
                        // The perpendicular distance from the stub's line, by the cross product
                        // with the unit vector: between 0.5 and 5.
                        const double off = std::abs(unit.x() * (corner - stub.Outer).y() -
                                                    unit.y() * (corner - stub.Outer).x());
                        EXPECT_GE(off, 0.5 - 1e-9) << "clear of the stub";
                        EXPECT_LE(off, 5) << "beside the stub";
                    }
                }
                // Two texts on each of the two stubs.
                EXPECT_EQ(cells, 4);
            }
    // The fitted bands and the radius given turn both ways: both readings are met.
    EXPECT_GT(inwards, 0);
    EXPECT_GT(outwards, 0);
}

// The vernier piece: the arc's vernier ticks, each turned about the centre by the same angle,
// beyond the arc's last tick; "only" leaves the arc's own out and draws the same piece.
TEST(VernierPiece, IsTheArcsVernierTurnedAboutTheCentre) {
    for (const TScaleLayout layout : {TScaleLayout::WholePage, TScaleLayout::Band}) {
        TSextantScaleMaker maker;
        Preset(maker, 0);
        TExactSettings settings;
        settings.RadiusMm = 150;
        settings.Layout = layout;
        settings.VernierPiece = TVernierPiece::On;
        const TExactScale scale(maker, settings, ExportA4(true));
        // With the piece on, the layout must have planned one; its Turn is the angle every vernier
        // tick is turned by.
        ASSERT_TRUE(scale.Pieces().VernierPiece);
        const double turn = scale.Pieces().VernierPiece->Turn;
        const QPointF centre(scale.CentreX(), scale.CentreY());
        TInkRecorder drawing;
        scale.Draw(drawing);
        const auto arcs = drawing.Of({TLayer::VernierTicks});
        const auto piece = drawing.LinesOf({TLayer::VernierPiece});
        // The arc carries 21 vernier ticks; the piece draws more lines than that, and its first 21
        // are matched to them in order.
        ASSERT_EQ(arcs.size(), 21u);
        ASSERT_GT(piece.size(), arcs.size());
        // The greatest angle of any main tick's outer end from the scale's turn; -360 lies below
        // any wrapped angle.
        double last = -360;
        for (const QPolygonF& tick : drawing.Of(MainTickLayers))
            last = std::max(last, std::remainder(AngleAbout(centre, tick[1]) - scale.Turn(), 360));
        for (std::size_t j = 0; j < arcs.size(); ++j) {
            for (int end = 0; end < 2; ++end) {
                // The piece's tick j must be the arc's tick j turned by Turn about the centre, end
                // for end.
                const QPointF want = Turned(arcs[j][end], centre, turn);
                EXPECT_NEAR(piece[j][end].x(), want.x(), 1e-9) << "vernier tick " << j;
                EXPECT_NEAR(piece[j][end].y(), want.y(), 1e-9) << "vernier tick " << j;
            }
            // The piece's tick starts beyond the arc's last main tick, so it does not overlie the
            // arc.
            EXPECT_GT(std::remainder(AngleAbout(centre, piece[j][0]) - scale.Turn(), 360), last)
                << "beyond the arc";
        }

        // Same settings but the piece alone, whose own layout may place and turn it differently.
        settings.VernierPiece = TVernierPiece::Only;
        const TExactScale only(maker, settings, ExportA4(true));
        TInkRecorder alone;
        only.Draw(alone);
        EXPECT_TRUE(alone.Of({TLayer::VernierTicks}).empty());
        const auto same = alone.LinesOf({TLayer::VernierPiece});
        ASSERT_GE(same.size(), arcs.size());
        // The piece drawn alone must be the piece drawn with the arc, turned about the old centre
        // by the difference of the turns and moved by the shift of the centre.
        const QPointF shift = QPointF(only.CentreX(), only.CentreY()) - centre;
        const double turnedBy = only.Turn() - scale.Turn();
        for (std::size_t j = 0; j < arcs.size(); ++j) {
            const QPointF want = Turned(piece[j][1], centre, turnedBy) + shift;
            EXPECT_NEAR(same[j][1].x(), want.x(), 1e-6) << j;
            EXPECT_NEAR(same[j][1].y(), want.y(), 1e-6) << j;
        }
    }
}

// Each outline is one closed polygon on the cut layer, holding its piece's ink with the margin
// free on every side and the other piece's ink outside it.
TEST(CutLines, OutlinesHoldTheirInkClearByTheMargin) {
    // One drawing to outline: instrument, layout, whether and how the vernier piece is drawn, and
    // an optional fixed radius.
    struct TCase {
        TInstrumentType Instrument;
        TScaleLayout Layout;
        TVernierPiece Piece;
        std::optional<double> Radius;
    };
    // Each instrument, both layouts and all three vernier settings occur, with fitted and fixed
    // radii.
    const TCase cases[] = {
        {0, TScaleLayout::WholePage, TVernierPiece::On, std::nullopt},
        {1, TScaleLayout::Band, TVernierPiece::Only, std::nullopt},
        {2, TScaleLayout::Band, TVernierPiece::Off, 80.0},
        {0, TScaleLayout::WholePage, TVernierPiece::Off, 400.0},
    };
    const double margin = TExactSettings::CutMarginMm;
    for (const TCase& c : cases) {
        // One number names the case in failures: instrument in the hundreds, layout in the tens,
        // piece in the units.
        SCOPED_TRACE(int(c.Instrument) * 100 + int(c.Layout) * 10 + int(c.Piece));
        TSextantScaleMaker maker;
        Preset(maker, c.Instrument);
        TExactSettings settings;
        settings.Layout = c.Layout;
        settings.VernierPiece = c.Piece;
        settings.CutLines = true;
        settings.RadiusMm = c.Radius;
        const TExactScale scale(maker, settings, ExportA4(false));
        TInkRecorder drawing;
        scale.Draw(drawing);
        const auto outlines = drawing.OutlinesOf(TLayer::Cut);
        // One outline for the band, and a second when a vernier piece is drawn.
        ASSERT_EQ(outlines.size(), c.Piece == TVernierPiece::Off ? 1u : 2u);
        const auto band = drawing.Of(BandLayers);
        const auto piece = drawing.Of({TLayer::VernierPiece});
        // The first outline is the band's: it must hold all of the band's ink, and no ink may
        // cross it or come nearer its edge than the margin.
        EXPECT_TRUE(Holds(outlines[0], band));
        EXPECT_GE(Clearance(outlines[0], band), margin - 1e-9);
        if (c.Piece == TVernierPiece::Off)
            continue;
        EXPECT_TRUE(Holds(outlines[1], piece));
        EXPECT_GE(Clearance(outlines[1], piece), margin - 1e-9);
        // The other piece's ink must stay more than the margin outside each outline; a crossing
        // gives 0 and fails.
        EXPECT_GT(Clearance(outlines[1], band), margin) << "the band's ink outside the piece's";
        EXPECT_GT(Clearance(outlines[0], piece), margin);
        // No corner of the piece's outline lies inside the band's, which with the clearances above
        // keeps the two outlines apart.
        for (const QPointF& corner : outlines[1])
            EXPECT_FALSE(outlines[0].containsPoint(corner, Qt::OddEvenFill))
                << "the outlines apart";
    }
}

} // namespace
