// SPDX-License-Identifier: GPL-3.0-or-later
// The page as a workshop takes it: mirror-reversed for a toner transfer, negative for an
// etching mask.

#include "ExactScale.h"
#include "FixedMetricsCanvas.h"
#include "NegativeCanvas.h"
#include "ScaleSetup.h"
#include "SextantScaleMaker.h"

#include <QLineF>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

constexpr double Tolerance = 1e-9;

// Keeps every call that draws, with the state it was drawn in; fixed text metrics.
class TPageRecorder : public FixedMetricsCanvas {
public:
    struct TLine {
        TLayer Layer;
        TPenStyle Style;
        QColor Colour;
        QPointF From, To;
    };
    struct TText {
        TLayer Layer;
        QColor Colour;
        double Angle;
        QPointF Origin;
        QString Text;
        bool Mirrored;
    };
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
    std::vector<QRectF> Ellipses;
    std::vector<std::pair<TLayer, QPolygonF>> Polygons;

    void FontAssign(const TFont& font) override {
        FixedMetricsCanvas::FontAssign(font);
        FontColour = font.Color;
    }
    void SetLayer(TLayer layer) override { Layer = layer; }
    void SetPenColor(const QColor& colour) override { Pen = colour; }
    void SetPenStyle(TPenStyle style) override { Style = style; }
    void SetBrushColor(const QColor& colour) override {
        Brush = colour;
        Solid = true;
    }
    void SetBrushStyle(TBrushStyle style) override { Solid = style == TBrushStyle::Solid; }
    void MoveTo(double x, double y) override { Current = {x, y}; }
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
    TLayer Layer = TLayer::Background;
    TPenStyle Style = TPenStyle::Solid;
    QColor Pen = Qt::black;
    QColor Brush = Qt::white;
    bool Solid = true;
    QColor FontColour = Qt::black;
    QPointF Current;
};

const TPageFrame A4{QSizeF(210, 297), QRectF(10, 10, 190, 277)};

// A sextant whose labels are in a colour, so that inverting shows in them too.
class TSextant : public TSextantScaleMaker {
public:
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
    TExactSettings fitted;
    fitted.CheckRuler = false;
    TExactSettings tiled = fitted;
    tiled.RadiusMm = 400;
    return {fitted, tiled};
}

TPageRecorder TileDrawn(TSextantScaleMaker& maker, const TExactSettings& settings, int row,
                        int column) {
    const TExactScale scale(maker, settings, A4);
    TPageRecorder page;
    scale.DrawTile(page, row, column);
    return page;
}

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
        const double axis = tiles.Sheet().Printable.center().x();
        SCOPED_TRACE(tiles.Pages());
        for (int row = 0; row < tiles.Rows(); ++row)
            for (int column = 0; column < tiles.Columns(); ++column) {
                const TPageRecorder mirror = TileDrawn(maker, reversed, row, column);
                const TPageRecorder page =
                    TileDrawn(maker, plain, row, tiles.Columns() - 1 - column);
                const auto flip = [axis](const QPointF& p) {
                    return QPointF(2 * axis - p.x(), p.y());
                };
                ASSERT_EQ(mirror.Lines.size(), page.Lines.size());
                ASSERT_FALSE(page.Lines.empty());
                for (std::size_t k = 0; k < page.Lines.size(); ++k) {
                    ExpectNear(mirror.Lines[k].From, flip(page.Lines[k].From), "line", k);
                    ExpectNear(mirror.Lines[k].To, flip(page.Lines[k].To), "line", k);
                }
                ASSERT_EQ(mirror.Ellipses.size(), page.Ellipses.size());
                for (std::size_t k = 0; k < page.Ellipses.size(); ++k) {
                    ExpectNear(mirror.Ellipses[k].topLeft(), flip(page.Ellipses[k].topRight()),
                               "circle", k);
                    ExpectNear(mirror.Ellipses[k].bottomRight(),
                               flip(page.Ellipses[k].bottomLeft()), "circle", k);
                }
                ASSERT_EQ(mirror.Texts.size(), page.Texts.size());
                for (std::size_t k = 0; k < page.Texts.size(); ++k) {
                    EXPECT_TRUE(mirror.Texts[k].Mirrored && !page.Texts[k].Mirrored) << k;
                    EXPECT_EQ(mirror.Texts[k].Text, page.Texts[k].Text);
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
    for (const TPrinterCalibration correction :
         {TPrinterCalibration{}, TPrinterCalibration{1.004, 0.998}}) {
        TExactSettings settings;
        settings.Reversed = true;
        settings.Correction = correction;
        const TExactScale scale(maker, settings, A4);
        ASSERT_TRUE(scale.CheckRuler());
        TPageRecorder page;
        scale.Draw(page);
        QStringList rulerLabels;
        for (const auto& text : page.Texts)
            if (text.Layer == TLayer::CheckRuler) {
                EXPECT_TRUE(text.Mirrored) << text.Text.toStdString();
                rulerLabels << text.Text;
            }
        const QString note =
            correction.IsIdentity()
                ? QStringLiteral(" mm — reversed")
                : QStringLiteral(" mm — ") + correction.Note() + QStringLiteral(", reversed");
        EXPECT_EQ(rulerLabels.filter(note).size(), 2)
            << "both bars' end labels" << rulerLabels.join(" | ").toStdString();
    }
}

// Negative: the printable area of each page filled black first, without an outline, and every
// colour of the drawing after it the inverse of the positive page's, on the same geometry.
TEST(NegativePage, BlackToThePrintableEdgeAndEveryColourInverted) {
    TSextant maker;
    for (TExactSettings plain : PageCases()) {
        plain.CheckRuler = true;
        TExactSettings negative = plain;
        negative.Negative = true;
        const TExactScale layout(maker, plain, A4);
        const TTileLayout& tiles = layout.Tiles();
        for (int column = 0; column < tiles.Columns(); ++column) {
            const TPageRecorder mask = TileDrawn(maker, negative, 0, column);
            const TPageRecorder page = TileDrawn(maker, plain, 0, column);
            ASSERT_EQ(mask.Boxes.size(), page.Boxes.size() + 1);
            const auto& ground = mask.Boxes.front();
            EXPECT_EQ(ground.Layer, TLayer::Background);
            EXPECT_TRUE(ground.Filled);
            EXPECT_EQ(ground.Fill, QColor(Qt::black));
            EXPECT_EQ(ground.Style, TPenStyle::None);
            EXPECT_EQ(ground.Box.normalized(), tiles.Tile(0, column));
            ASSERT_EQ(mask.Lines.size(), page.Lines.size());
            for (std::size_t k = 0; k < page.Lines.size(); ++k) {
                EXPECT_EQ(mask.Lines[k].Colour, TNegativeCanvas::Inverse(page.Lines[k].Colour));
                EXPECT_EQ(mask.Lines[k].From, page.Lines[k].From);
            }
            ASSERT_EQ(mask.Texts.size(), page.Texts.size());
            for (std::size_t k = 0; k < page.Texts.size(); ++k) {
                EXPECT_EQ(mask.Texts[k].Colour, TNegativeCanvas::Inverse(page.Texts[k].Colour));
                EXPECT_EQ(mask.Texts[k].Origin, page.Texts[k].Origin);
            }
            EXPECT_EQ(TNegativeCanvas::Inverse(Qt::black), QColor(Qt::white));
        }
    }
}

} // namespace
