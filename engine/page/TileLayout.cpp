// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/page/TileLayout.h"

#include "engine/scale/SextantScaleMaker.h"

#include <QCoreApplication>

#include <cmath>

namespace {

// 399.97 is within 0.05 of 400 and reads "400"; 12.34 is not, so it reads "12.3".
QString Millimetres(double value) {
    // A whole number of millimetres reads best without its decimals.
    if (std::abs(value - std::round(value)) < 0.05)
        return QString::number(std::round(value), 'f', 0);
    return QString::number(value, 'f', 1);
}

// The fewest tiles of a length, overlapping, that cover the needed length. A tile no longer
// than the overlap gains nothing on its neighbour: no number of them would do.
int TilesFor(double needed, double tileLength, const TPageFrame& page) {
    // This check comes before the overlap test, so a printable area smaller than the overlap still
    // works when one page holds the drawing.
    if (needed <= tileLength)
        return 1;
    if (tileLength <= TTileLayout::OverlapMm)
        throw EScaleError(
            QCoreApplication::translate(
                "TileLayout",
                "The printable area of the page is %1 x %2 mm, too small to print the scale on "
                "several pages: pages laid on one another share %3 mm, so each side must be longer "
                "than that; choose a larger paper or smaller margins")
                .arg(Millimetres(page.Printable.width()), Millimetres(page.Printable.height()),
                     Millimetres(TTileLayout::OverlapMm))
                .toStdString());
    // After the first tile, each further tile adds only its length less the overlap. For example,
    // 500 mm needed on 190 mm tiles gives (500 − 10) / (190 − 10) ≈ 2.72, rounded up to 3, and
    // three tiles cover 190 + 2 × 180 = 550 mm.
    return static_cast<int>(
        std::ceil((needed - TTileLayout::OverlapMm) / (tileLength - TTileLayout::OverlapMm)));
}

} // namespace

TTileLayout::TTileLayout(const TPageFrame& page) : Page_(page) {}

TTileLayout::TTileLayout(const TPageFrame& page, const QSizeF& needed)
    : Page_(page), Rows_(TilesFor(needed.height(), page.Printable.height(), page)),
      Columns_(TilesFor(needed.width(), page.Printable.width(), page)) {}

TPageFrame TTileLayout::Sheet() const {
    // The last tile's bottom-right corner bounds the union of all tiles. The page's right and
    // bottom margins are then added beyond it, while the top and left margins are kept because the
    // sheet starts at the page's printable origin.
    const QRectF last = Tile(Rows_ - 1, Columns_ - 1);
    const QRectF printable(Page_.Printable.topLeft(), last.bottomRight());
    const double rightMargin = Page_.Paper.width() - Page_.Printable.right();
    const double bottomMargin = Page_.Paper.height() - Page_.Printable.bottom();
    return {QSizeF(printable.right() + rightMargin, printable.bottom() + bottomMargin), printable};
}

QRectF TTileLayout::Tile(int row, int column) const {
    const QRectF& printable = Page_.Printable;
    // Each tile starts OverlapMm before its neighbour ends. With the printable area starting at 10
    // and 190 mm wide, column 1 starts at 10 + 180 = 190.
    return QRectF(printable.left() + column * Step(printable.width()),
                  printable.top() + row * Step(printable.height()), printable.width(),
                  printable.height());
}

QPointF TTileLayout::SheetToPage(int row, int column) const {
    // For that column-1 tile, the shift is 10 − 190 = −180 mm across.
    return Page_.Printable.topLeft() - Tile(row, column).topLeft();
}

QRectF TTileLayout::FirstPageOwnArea() const {
    // A strip is removed only on the sides where a neighbouring page exists; with a single page,
    // the whole tile is its own.
    QRectF own = Tile(0, 0);
    if (Columns_ > 1)
        own.setRight(own.right() - OverlapMm);
    if (Rows_ > 1)
        own.setBottom(own.bottom() - OverlapMm);
    return own;
}

std::vector<QPointF> TTileLayout::RegisterMarks() const {
    std::vector<QPointF> marks;
    // Each mark sits in the middle of the shared strip, half the overlap in from the tile's edge.
    const double half = OverlapMm / 2;
    for (int row = 0; row < Rows_; ++row)
        for (int column = 0; column < Columns_; ++column) {
            const QRectF tile = Tile(row, column);
            // The strip shared with the page on the right, then with the page below; a quarter
            // in from each end keeps the marks out of the strips a third page shares.
            if (column + 1 < Columns_)
                for (const double along : {0.25, 0.75})
                    marks.emplace_back(tile.right() - half, tile.top() + along * tile.height());
            if (row + 1 < Rows_)
                for (const double along : {0.25, 0.75})
                    marks.emplace_back(tile.left() + along * tile.width(), tile.bottom() - half);
        }
    return marks;
}

QPointF TTileLayout::LabelCorner(int row, int column) const {
    // The label is kept 1 mm inside the tile, plus the overlap on each side that is shared with
    // the page above or to the left.
    constexpr double inset = 1;
    return Tile(row, column).topLeft() +
           QPointF(column > 0 ? OverlapMm + inset : inset, row > 0 ? OverlapMm + inset : inset);
}

QString TTileLayout::Label(int row, int column, double radiusMm) const {
    // Rows and columns are counted from 1 here, unlike the 0-based arguments.
    return QCoreApplication::translate("TileLayout", "row %1, column %2 of %3 × %4 — radius %5 mm")
        .arg(row + 1)
        .arg(column + 1)
        .arg(Rows_)
        .arg(Columns_)
        .arg(Millimetres(radiusMm));
}
