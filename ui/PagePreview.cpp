// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/PagePreview.h"

#include "engine/scale/ScaleDescription.h"
#include "engine/scale/SextantScaleMaker.h"
#include "engine/surfaces/ExactCanvas.h"
#include "ui/PageView.h"

#include <QCoreApplication>
#include <QPainter>
#include <QStringList>

#include <algorithm>

namespace {

// Only the paper and the printable area decide whether the last layout still fits the page.
bool SamePage(const TPageFrame& a, const TPageFrame& b) {
    return a.Paper == b.Paper && a.Printable == b.Printable;
}

// Hairlines of one screen pixel whatever the zoom.
QPen ScreenPen(const QColor& colour, Qt::PenStyle style = Qt::SolidLine) {
    // A cosmetic pen ignores the world transform that Paint sets, so its width is not read in
    // millimetres and scaled by the zoom.
    QPen pen(colour, 0, style);
    pen.setCosmetic(true);
    return pen;
}

void PaintPaper(QPainter& painter, const TPageFrame& page) {
    painter.setPen(ScreenPen(Qt::black));
    painter.setBrush(Qt::white);
    // The paper is drawn from the origin in page millimetres; the printable area inside it is
    // dashed grey.
    painter.drawRect(QRectF(QPointF(0, 0), page.Paper));
    painter.setPen(ScreenPen(Qt::gray, Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(page.Printable);
}

void PaintCornerNote(QPainter& painter, const QString& text) {
    painter.setPen(Qt::black);
    const QRect box = painter.fontMetrics().boundingRect(text).adjusted(-3, -1, 3, 1);
    // A bounding rectangle's top lies above the baseline, so it is negative; moving the top-left
    // to (4, 4) puts the note just inside the corner. A box from (-3, -13) moves by (7, 17).
    const QRect placed = box.translated(QPoint(4, 4) - box.topLeft());
    // Alpha 220 of 255 keeps the note readable over the drawing while the page shows faintly
    // through.
    painter.fillRect(placed, QColor(255, 255, 255, 220));
    painter.drawText(placed, Qt::AlignCenter, text);
}

void PaintFailure(QPainter& painter, const QRect& box, const QString& failure) {
    painter.setPen(QColor(0x80, 0, 0));
    // The failure is wrapped inside the viewport, with a margin that leaves the corner note above
    // it clear.
    painter.drawText(box.adjusted(20, 30, -20, -20), Qt::AlignCenter | Qt::TextWordWrap, failure);
}

} // namespace

void TPagePreview::Paint(QPainter& painter, TSextantScaleMaker& maker, const TSubject& subject,
                         const TPageView& view) {
    // The scale is laid out again only when an option, a setting, the font or the page changed.
    LaidOut(maker, subject);
    painter.save();
    // From here on the painter draws in page millimetres.
    painter.setWorldTransform(view.Transform());
    PaintPaper(painter, subject.Page);
    if (Layout_) {
        // A classic paint or a print may have left other options in the maker since.
        ApplyScaleOptions(maker, subject.Options);
        // A scale of several pages shows one at a time, as it prints.
        const TTileLayout& tiles = Layout_->Tiles();
        // Pages count row by row: with 3 columns, page 4 is row 1, column 1.
        const int row = ShownPage_ / tiles.Columns(), column = ShownPage_ % tiles.Columns();
        // The tile's sheet is moved into place on the page and clipped to its printed tile, so
        // only that page's share of the scale shows.
        painter.translate(Layout_->PrintedSheetToPage(row, column));
        painter.setClipRect(Layout_->PrintedTile(row, column));
        TExactCanvas canvas(&painter);
        Layout_->DrawTile(canvas, row, column);
    }
    // Restored before the note and the failure, so they are drawn in viewport pixels, free of the
    // zoom, the pan and the clip.
    painter.restore();

    const QRect box = painter.viewport();
    PaintCornerNote(painter, CornerNote(subject));
    if (!Layout_)
        PaintFailure(painter, box, Failure_);
}

QString TPagePreview::CornerNote(const TSubject& subject) const {
    if (!Layout_)
        return subject.PageName;
    // What is drawn when it is not the whole scale as it always was, ahead of the page.
    QStringList pieces;
    if (subject.Settings.Layout == TScaleLayout::Band)
        pieces << QCoreApplication::translate("PagePreview", "band");
    if (subject.Settings.VernierPiece == TVernierPiece::On)
        pieces << QCoreApplication::translate("PagePreview", "vernier piece");
    else if (subject.Settings.VernierPiece == TVernierPiece::Only)
        pieces << QCoreApplication::translate("PagePreview", "vernier piece only");
    QString page = subject.PageName;
    if (!pieces.isEmpty())
        page = pieces.join(QCoreApplication::translate("PagePreview", ", ")) +
               QStringLiteral(" \u2014 ") + page;
    // The radius has one decimal, so 299.66 shows as "299.7".
    QString note = QCoreApplication::translate("PagePreview", "R %1 mm — %2")
                       .arg(QString::number(Layout_->Radius(), 'f', 1), page);
    const TTileLayout& tiles = Layout_->Tiles();
    // A tiled scale adds the page shown and its grid, as "page 2 of 6 (2 × 3)".
    if (tiles.Tiled())
        note += QStringLiteral(" \u2014 ") + PageCaption() +
                QStringLiteral(" (%1 \u00d7 %2)").arg(tiles.Rows()).arg(tiles.Columns());
    return note;
}

int TPagePreview::PageCount() const {
    // 1 without a layout, so ShowPage holds the page at 0.
    return Layout_ ? Layout_->Tiles().Pages() : 1;
}

void TPagePreview::ShowPage(int page) {
    // Asking for page 7 of 6 shows the sixth, index 5.
    ShownPage_ = std::clamp(page, 0, PageCount() - 1);
}

QString TPagePreview::PageCaption() const {
    return QCoreApplication::translate("PagePreview", "page %1 of %2")
        .arg(ShownPage_ + 1)
        .arg(PageCount());
}

const TExactScale* TPagePreview::LaidOut(TSextantScaleMaker& maker, const TSubject& subject) {
    if (!LaidOutFor(maker, subject))
        LayOut(maker, subject);
    return Layout();
}

bool TPagePreview::LaidOutFor(const TSextantScaleMaker& maker, const TSubject& subject) const {
    // LaidOutOptions_ is empty until the first layout, so the first call always lays out. The font
    // is read from the maker, since it is not part of the subject.
    return LaidOutOptions_ && *LaidOutOptions_ == subject.Options && LaidOutFont_ == maker.Font &&
           LaidOutSettings_ == subject.Settings && SamePage(LaidOutPage_, subject.Page);
}

void TPagePreview::LayOut(TSextantScaleMaker& maker, const TSubject& subject) {
    // The inputs are recorded before the attempt, so a failed subject is remembered too: it is not
    // tried again, and Failure_ keeps its reason.
    LaidOutOptions_ = subject.Options;
    LaidOutFont_ = maker.Font;
    LaidOutSettings_ = subject.Settings;
    LaidOutPage_ = subject.Page;
    // Cleared first, so a failure never leaves the old layout in place.
    Layout_.reset();
    Failure_.clear();
    // The options go into the maker before the layout is built from it.
    ApplyScaleOptions(maker, subject.Options);
    try {
        Layout_.emplace(maker, subject.Settings, subject.Page);
    } catch (const EScaleError& failure) {
        // Only EScaleError is caught; its reason is kept as text for PaintFailure.
        Failure_ = QString::fromUtf8(failure.what());
    }
    // Holds the page shown within the new layout's page count.
    ShowPage(ShownPage_);
}
