// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/page/TileLayout.h"
#include "FixedMetricsCanvas.h"
#include "engine/page/ExactScale.h"
#include "engine/scale/ScaleSetup.h"
#include "engine/scale/SextantScaleMaker.h"
#include "engine/surfaces/ExactCanvas.h"
#include "engine/surfaces/TileCanvas.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

const TPageFrame A4{QSizeF(210, 297), QRectF(3.5, 3.5, 203, 290)};
constexpr double Overlap = TTileLayout::OverlapMm;

int TilesHolding(const TTileLayout& tiles, const QPointF& point) {
    int holding = 0;
    for (int row = 0; row < tiles.Rows(); ++row)
        for (int column = 0; column < tiles.Columns(); ++column)
            holding += tiles.Tile(row, column).contains(point);
    return holding;
}

// Each tile is a printable area, overlapping its neighbours by 10 mm: n tiles hold
// n * 203 - (n - 1) * 10 mm across, and a drawing a hair larger takes one more.
TEST(TileLayout, FewestPagesThatHoldTheDrawing) {
    struct TCase {
        QSizeF Needed;
        int Rows, Columns;
    };
    const double twoAcross = 2 * 203 - Overlap;
    const double twoDown = 2 * 290 - Overlap;
    for (const TCase& c : {TCase{{203, 290}, 1, 1}, TCase{{203.001, 290}, 1, 2},
                           TCase{{twoAcross, 290}, 1, 2}, TCase{{twoAcross + 0.001, 290}, 1, 3},
                           TCase{{10, twoDown + 0.001}, 3, 1}, TCase{{600, 600}, 3, 4}}) {
        const TTileLayout tiles(A4, c.Needed);
        EXPECT_EQ(tiles.Rows(), c.Rows) << c.Needed.width() << " x " << c.Needed.height();
        EXPECT_EQ(tiles.Columns(), c.Columns) << c.Needed.width() << " x " << c.Needed.height();
        const TPageFrame sheet = tiles.Sheet();
        EXPECT_GE(sheet.Printable.width(), c.Needed.width());
        EXPECT_GE(sheet.Printable.height(), c.Needed.height());
        EXPECT_EQ(sheet.Printable.topLeft(), A4.Printable.topLeft());
        EXPECT_NEAR(sheet.Paper.width() - sheet.Printable.right(), 3.5, 1e-9) << "page margins";
    }
}

// A printable side no longer than the overlap gains nothing from another page: a drawing
// longer than it that way is refused, saying why, where it once printed one clipped page.
TEST(TileLayout, PrintableSideNoLongerThanTheOverlapCannotBeTiled) {
    struct TCase {
        QSizeF Printable, Needed;
        bool Refused;
    };
    for (const TCase& c : {TCase{{Overlap, 290}, {50, 100}, true}, TCase{{203, 8}, {100, 50}, true},
                           TCase{{Overlap, 290}, {Overlap, 600}, false},
                           TCase{{Overlap + 0.5, 290}, {50, 100}, false}}) {
        SCOPED_TRACE(QStringLiteral("%1 x %2 mm for %3 x %4 mm")
                         .arg(c.Printable.width())
                         .arg(c.Printable.height())
                         .arg(c.Needed.width())
                         .arg(c.Needed.height())
                         .toStdString());
        const TPageFrame page{c.Printable + QSizeF(7, 7), QRectF(QPointF(3.5, 3.5), c.Printable)};
        try {
            const TTileLayout tiles(page, c.Needed);
            EXPECT_FALSE(c.Refused) << tiles.Rows() << " x " << tiles.Columns() << " pages";
            EXPECT_GT(tiles.Pages(), 1);
        } catch (const EScaleError& e) {
            EXPECT_TRUE(c.Refused) << e.what();
            EXPECT_TRUE(
                QString::fromUtf8(e.what()).contains("pages laid on one another share 10 mm"))
                << e.what();
        }
    }
}

TEST(TileLayout, NeighboursShareTenMillimetresAndTwoRegisterMarks) {
    const TTileLayout tiles(A4, QSizeF(600, 600));
    for (int row = 0; row < tiles.Rows(); ++row)
        for (int column = 0; column < tiles.Columns(); ++column) {
            const QRectF tile = tiles.Tile(row, column);
            EXPECT_EQ(tile.size(), A4.Printable.size());
            // The page's printable area shows exactly its tile.
            EXPECT_EQ(tile.translated(tiles.SheetToPage(row, column)), A4.Printable);
            if (column + 1 < tiles.Columns()) {
                EXPECT_NEAR(tile.intersected(tiles.Tile(row, column + 1)).width(), Overlap, 1e-9);
            }
            if (row + 1 < tiles.Rows()) {
                EXPECT_NEAR(tile.intersected(tiles.Tile(row + 1, column)).height(), Overlap, 1e-9);
            }
        }
    // Three rows of four: 3 * 3 strips across, 2 * 4 down, two marks in each.
    const std::vector<QPointF> marks = tiles.RegisterMarks();
    EXPECT_EQ(marks.size(), 2u * (3 * 3 + 2 * 4));
    const double arm = TTileLayout::RegisterMarkArmMm;
    for (const QPointF& mark : marks) {
        EXPECT_EQ(TilesHolding(tiles, mark), 2) << mark.x() << ", " << mark.y();
        // The whole cross is on both pages.
        for (const QPointF& end : {mark + QPointF(arm, arm), mark - QPointF(arm, arm)})
            EXPECT_EQ(TilesHolding(tiles, end), 2) << mark.x() << ", " << mark.y();
    }
    const QRectF own = tiles.FirstPageOwnArea();
    for (const QPointF& corner : {own.topLeft(), own.bottomRight() - QPointF(1e-9, 1e-9)})
        EXPECT_EQ(TilesHolding(tiles, corner), 1);
    for (int row = 0; row < tiles.Rows(); ++row)
        for (int column = 0; column < tiles.Columns(); ++column)
            EXPECT_EQ(TilesHolding(tiles, tiles.LabelCorner(row, column)), 1)
                << "no other page covers the label of " << row << ", " << column;
    EXPECT_EQ(tiles.Label(0, 1, 400),
              QStringLiteral("row 1, column 2 of 3 \u00d7 4 \u2014 radius 400 mm"));
}

// What a page draws: its texts and where its lines run.
class TPageRecorder : public FixedMetricsCanvas {
public:
    std::vector<QString> Texts;
    std::vector<QPointF> Points;
    void MoveTo(double x, double y) override { Points.emplace_back(x, y); }
    void LineTo(double x, double y) override { Points.emplace_back(x, y); }
    void TextOut(double, double, const QString& text) override { Texts.push_back(text); }
};

TEST(TiledScale, FourHundredMillimetreSextantTakesTwoRowsOfThreeA4Pages) {
    TSextantScaleMaker maker;
    TScaleOptions options;
    options.InstrumentType = 0; // sextant
    options.MirrorSextant = true;
    ApplyScaleOptions(maker, options);
    TExactSettings settings;
    settings.RadiusMm = 400;
    const TExactScale scale(maker, settings, A4);
    const TTileLayout& tiles = scale.Tiles();
    EXPECT_EQ(tiles.Rows(), 2);
    EXPECT_EQ(tiles.Columns(), 3);
    EXPECT_EQ(scale.Radius(), 400);
    const QRectF room = tiles.Sheet().Printable.adjusted(5, 5, -5, -5);
    EXPECT_TRUE(room.contains(scale.Bounds()));
    EXPECT_NEAR(scale.Bounds().center().x(), room.center().x(), 1e-9);

    ASSERT_TRUE(scale.CheckRuler());
    const QRectF ruler = scale.CheckRuler()->Extent(maker.Font);
    EXPECT_TRUE(tiles.FirstPageOwnArea().contains(ruler)) << "the ruler is on page 1 alone";

    TPageRecorder page;
    scale.DrawTile(page, 1, 2);
    ASSERT_FALSE(page.Texts.empty());
    EXPECT_EQ(page.Texts.back(), tiles.Label(1, 2, 400));
    const std::vector<QPointF> marks = tiles.RegisterMarks();
    const int marksOnPage =
        static_cast<int>(std::count_if(marks.begin(), marks.end(), [&](const QPointF& mark) {
            return tiles.Tile(1, 2).contains(mark);
        }));
    EXPECT_EQ(marksOnPage, 4) << "the corner page shares a strip with two pages";

    settings.Tile = false;
    EXPECT_THROW(TExactScale(maker, settings, A4), EScaleError);
}

TEST(TiledScale, MorePagesThanArePrintedFail) {
    TSextantScaleMaker maker;
    TScaleOptions options;
    options.InstrumentType = 1; // quadrant
    ApplyScaleOptions(maker, options);
    TExactSettings settings;
    settings.RadiusMm = 2000;
    try {
        TExactScale(maker, settings, A4);
        FAIL() << "a 2000 mm quadrant takes more than 64 A4 pages";
    } catch (const EScaleError& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains("at most 64 pages")) << e.what();
    }
}

} // namespace

namespace {

// A page of a tiled scale at 100 dpi.
constexpr double PixelsPerMm = 100 / 25.4;

QImage BlankTile(const QRectF& tile) {
    QImage image(qRound(tile.width() * PixelsPerMm), qRound(tile.height() * PixelsPerMm),
                 QImage::Format_Grayscale8);
    image.fill(Qt::white);
    return image;
}

// Draws on the image of a tile, clipped to it as the printer does; without antialiasing, a
// shape drawn twice leaves the pixels it leaves once.
void PaintTile(QImage& image, const QRectF& tile, const std::function<void(TCanvas&)>& draw,
               bool antialiased = true) {
    QPainter painter(&image);
    painter.scale(PixelsPerMm, PixelsPerMm);
    painter.translate(-tile.topLeft());
    painter.setClipRect(tile);
    TExactCanvas canvas(&painter);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing, antialiased);
    draw(canvas);
}

// How many lines a page draws.
class TLineCounter : public FixedMetricsCanvas {
public:
    long Lines = 0;
    void LineTo(double, double) override { ++Lines; }
};

struct TTiledCase {
    const char* What;
    int Instrument;
    double RadiusMm;
    std::function<void(TExactSettings&)> Set;
};

// Each case tiled over A4 pages, the scale's settings as the case sets them.
void ForEachTiledScale(const std::vector<TTiledCase>& cases,
                       const std::function<void(const TTiledCase&, const TExactScale&)>& check) {
    for (const TTiledCase& c : cases) {
        TSextantScaleMaker maker;
        TScaleOptions options;
        options.InstrumentType = c.Instrument;
        options.MirrorSextant = true;
        ApplyScaleOptions(maker, options);
        TExactSettings settings;
        settings.RadiusMm = c.RadiusMm;
        c.Set(settings);
        const TExactScale scale(maker, settings, A4);
        ASSERT_TRUE(scale.Tiles().Tiled()) << c.What;
        check(c, scale);
    }
}

} // namespace

// What meets a tile is all that shows on it: the whole drawing through the tile's canvas is the
// whole drawing clipped to the tile, pixel for pixel, in every text mode, with the widest line,
// corrected for a printer, reversed on a black page, cut into a band; and a page draws only
// that, so the pages together draw about the drawing once, not once each.
TEST(TiledScale, WhatMeetsATileIsAllThatShowsOnIt) {
    const std::vector<TTiledCase> cases = {
        {"a 400 mm sextant", 0, 400, [](TExactSettings&) {}},
        {"a quadrant with its drum, 2 mm lines, labels in strokes", 1, 300,
         [](TExactSettings& s) {
             s.Drum = TDrumSettings{};
             s.LineWidthMm = 2;
             s.TextMode = TTextMode::Stroke;
         }},
        {"a corrected octant in outlines", 2, 600,
         [](TExactSettings& s) {
             s.LineWidthMm = 0.5;
             s.TextMode = TTextMode::Outline;
             s.Correction = {1.004, 0.996};
         }},
        {"a reversed negative sextant", 0, 400,
         [](TExactSettings& s) {
             s.Reversed = true;
             s.Negative = true;
         }},
        {"a band with its vernier piece and cut lines", 0, 400,
         [](TExactSettings& s) {
             s.Layout = TScaleLayout::Band;
             s.VernierPiece = TVernierPiece::On;
             s.CutLines = true;
         }},
    };
    ForEachTiledScale(cases, [](const TTiledCase& c, const TExactScale& scale) {
        const TTileLayout& tiles = scale.Tiles();
        TLineCounter whole;
        scale.Draw(whole);
        long pageLines = 0;
        for (int row = 0; row < tiles.Rows(); ++row)
            for (int column = 0; column < tiles.Columns(); ++column) {
                const QRectF tile = tiles.Tile(row, column);
                QImage clipped = BlankTile(tile);
                PaintTile(clipped, tile, [&](TCanvas& sheet) { scale.Draw(sheet); });
                QImage met = BlankTile(tile);
                PaintTile(met, tile, [&](TCanvas& sheet) {
                    TTileCanvas page(sheet, tile);
                    scale.Draw(page);
                });
                EXPECT_TRUE(met == clipped) << c.What << ", page " << row << ", " << column;
                TLineCounter counter;
                scale.DrawTile(counter, row, column);
                pageLines += counter.Lines;
            }
        EXPECT_LT(pageLines, 2 * whole.Lines) << c.What << " on " << tiles.Pages() << " pages";
    });
}

// A page as printed, its check ruler, register marks and label included, loses nothing of the
// drawing: drawn over the whole drawing clipped to its tile it changes no pixel. Without
// antialiasing, with lines two pixels wide and texts as outlines or strokes, so that what is
// drawn twice shows once (a black page would cover what lies under it, so it is left to the
// test above).
TEST(TiledScale, APageAsPrintedLosesNothingOfTheDrawing) {
    const std::vector<TTiledCase> cases = {
        {"a 400 mm sextant in outlines", 0, 400,
         [](TExactSettings& s) {
             s.TextMode = TTextMode::Outline;
             s.LineWidthMm = 0.5;
         }},
        {"a reversed, corrected quadrant with its drum in strokes", 1, 300,
         [](TExactSettings& s) {
             s.Drum = TDrumSettings{};
             s.TextMode = TTextMode::Stroke;
             s.Reversed = true;
             s.Correction = {1.05, 0.97};
             s.LineWidthMm = 0.5;
         }},
        {"a band with cut lines in outlines", 0, 400,
         [](TExactSettings& s) {
             s.Layout = TScaleLayout::Band;
             s.CutLines = true;
             s.TextMode = TTextMode::Outline;
             s.LineWidthMm = 0.5;
         }},
    };
    ForEachTiledScale(cases, [](const TTiledCase& c, const TExactScale& scale) {
        const TTileLayout& tiles = scale.Tiles();
        for (int row = 0; row < tiles.Rows(); ++row)
            for (int column = 0; column < tiles.Columns(); ++column) {
                // Corrected, a page prints its tile as the corrected drawing lands.
                const QRectF tile = scale.PrintedTile(row, column);
                const auto page = [&](TCanvas& canvas) { scale.DrawTile(canvas, row, column); };
                QImage alone = BlankTile(tile);
                PaintTile(alone, tile, page, false);
                QImage overWhole = BlankTile(tile);
                PaintTile(
                    overWhole, tile, [&](TCanvas& sheet) { scale.Draw(sheet); }, false);
                PaintTile(overWhole, tile, page, false);
                EXPECT_TRUE(alone == overWhole) << c.What << ", page " << row << ", " << column;
            }
    });
}
