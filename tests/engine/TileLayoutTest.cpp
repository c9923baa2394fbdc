// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/page/TileLayout.h"
#include "FixedMetricsCanvas.h"
#include "engine/page/ExactScale.h"
#include "engine/scale/ScaleSetup.h"
#include "engine/scale/SextantScaleMaker.h"

#include <gtest/gtest.h>

#include <algorithm>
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
