// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/page/PageFrame.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <vector>

// A drawing larger than a page's printable area, printed on a grid of pages: each page prints
// one tile of the assembled sheet, the size of its printable area, and neighbouring tiles share
// a strip of OverlapMm, in which register marks show where to lay one page on the other.
// Sheet coordinates put the first tile where the printable area of a page is.
class TTileLayout {
public:
    static constexpr double OverlapMm = 10;
    // How far each arm of a register mark reaches from its centre.
    static constexpr double RegisterMarkArmMm = 3;
    // The height of the page label's text.
    static constexpr int LabelPoints = 6;
    // More pages than this are a mistake more often than a wish.
    static constexpr int MaximumPages = 64;

    // One page: the sheet is the page itself.
    explicit TTileLayout(const TPageFrame& page);
    // The fewest pages whose tiles, overlapping, hold a drawing of the needed size. Throws
    // EScaleError, saying why, when the drawing needs several pages along a side of the
    // printable area that is no longer than the overlap.
    TTileLayout(const TPageFrame& page, const QSizeF& needed);

    int Rows() const { return Rows_; }
    int Columns() const { return Columns_; }
    int Pages() const { return Rows_ * Columns_; }
    bool Tiled() const { return Pages() > 1; }
    const TPageFrame& Page() const { return Page_; }

    // The pages laid on their overlaps: the printable area is the union of the tiles, with the
    // page's margins about it.
    TPageFrame Sheet() const;
    // What page (row, column) prints, in sheet coordinates; rows and columns count from 0.
    QRectF Tile(int row, int column) const;
    // What is added to a point of the sheet to find it on page (row, column).
    QPointF SheetToPage(int row, int column) const;
    // The part of the first page's tile that no other page prints.
    QRectF FirstPageOwnArea() const;
    // The centres of the register marks in sheet coordinates: two in every strip that two
    // neighbouring pages share, clear of the strips shared with other pages.
    std::vector<QPointF> RegisterMarks() const;
    // The top-left corner of the page's label: inside the tile, out of the strips it shares with
    // the pages above and to the left, so that no other page covers it.
    QPointF LabelCorner(int row, int column) const;
    // "row 1, column 2 of 2 × 3 — radius 400 mm" (rows and columns counted from 1 here).
    QString Label(int row, int column, double radiusMm) const;

private:
    TPageFrame Page_;
    int Rows_ = 1;
    int Columns_ = 1;

    double Step(double tileLength) const { return tileLength - OverlapMm; }
};
