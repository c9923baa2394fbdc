// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/page/ExactScale.h"

#include "engine/scale/DrawingExtent.h"
#include "engine/scale/SextantScaleMaker.h"
#include "engine/surfaces/ExactCanvas.h"
#include "engine/surfaces/ScaledCanvas.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

QString Millimetres(double value) {
    return QString::number(value, 'f', 1);
}

// The page as the drawing sees it before the printer's correction multiplies it, so that the
// corrected drawing still lands inside the printable area.
TPageFrame BeforeCorrection(const TPageFrame& page, const TPrinterCalibration& correction) {
    if (correction.IsIdentity())
        return page;
    const auto undo = [&](const QPointF& point) {
        return QPointF(point.x() / correction.X, point.y() / correction.Y);
    };
    return {QSizeF(page.Paper.width() / correction.X, page.Paper.height() / correction.Y),
            QRectF(undo(page.Printable.topLeft()), undo(page.Printable.bottomRight()))};
}

QPointF Corrected(const QPointF& point, const TPrinterCalibration& correction) {
    return {point.x() * correction.X, point.y() * correction.Y};
}

QRectF Corrected(const QRectF& rect, const TPrinterCalibration& correction) {
    return {Corrected(rect.topLeft(), correction), Corrected(rect.bottomRight(), correction)};
}

// Texts measured as the corrected drawing lands them: the correction stretches the drawing
// but not its texts, so in the drawing's own millimetres a text measures its size divided by
// the correction.
class TLayoutMetrics {
public:
    explicit TLayoutMetrics(const TPrinterCalibration& correction)
        : Corrected_(Exact_, correction.X, correction.Y), Correction_(correction) {}

    TCanvas& Canvas() { return Corrected_; }
    // An extent that keeps each text as it lands.
    TDrawingExtent Extent() const {
        TDrawingExtent extent;
        extent.SetTextStretch(Correction_.X, Correction_.Y);
        return extent;
    }

private:
    TExactCanvas Exact_;
    TScaledCanvas Corrected_;
    TPrinterCalibration Correction_;
};

} // namespace

TExactScale::TExactScale(TSextantScaleMaker& maker, const TExactSettings& settings,
                         const TPageFrame& page)
    : Maker_(maker), Settings_(settings), PrintedPage_(page),
      Page_(BeforeCorrection(page, settings.Correction)), Tiles_(Page_) {
    if (maker.CDSextant)
        Radius_ = TExactPlacement::DiscRadiusMm;
    else if (settings.RadiusMm)
        Radius_ = *settings.RadiusMm;
    else
        Radius_ = LargestFittingRadius();
    TLayout layout = LayoutAt(Radius_);
    if (PlaceDrumOnItsOwnPage(layout))
        layout = TLayout{ArcBoundsAt(Radius_), QPointF()};
    const QRectF bounds = layout.Bounds;
    if (!Fits(bounds)) {
        if (!settings.Tile)
            FailToFit(Radius_, bounds);
        const double spare = 2 * TExactSettings::SpareMm;
        Tiles_ = TTileLayout(Page_, bounds.size() + QSizeF(spare, spare));
        if (Tiles_.Pages() > TTileLayout::MaximumPages)
            FailToTile(bounds);
    }
    const TPageFrame sheet = Tiles_.Sheet();
    const QPointF shift = sheet.Printable.center() - bounds.center();
    CentreX_ = shift.x();
    CentreY_ = shift.y();
    Bounds_ = bounds.translated(shift);
    if (settings.Drum && !DrumOnItsOwnPage_)
        Drum_.emplace(*settings.Drum, layout.DrumCentre + shift);
    TLayoutMetrics metrics(settings.Correction);
    Plan_ = TScalePlan::Make(maker, Placement(), metrics.Canvas());
    if (settings.CheckRuler)
        PlaceCheckRuler();
}

void TExactScale::PlaceCheckRuler() {
    TLayoutMetrics metrics(Settings_.Correction);
    TDrawingExtent drawing = metrics.Extent();
    Plan_.AddTo(drawing, metrics.Canvas(), Placement());
    if (Drum_ && !DrumOnItsOwnPage_)
        Drum_->AddTo(drawing, metrics.Canvas());
    // On the first page, where no other page prints over it.
    const TPageFrame rulerPage{Tiles_.Sheet().Paper, Tiles_.FirstPageOwnArea()};
    const QString note =
        Settings_.CheckRulerNote.isEmpty() ? Settings_.Correction.Note() : Settings_.CheckRulerNote;
    Ruler_ = TCheckRuler::Place(drawing, rulerPage, Maker_.Font, note, Settings_.Correction);
}

TPageFrame TExactScale::PrintedSheet() const {
    if (!Tiles_.Tiled())
        return PrintedPage_;
    const TPageFrame sheet = Tiles_.Sheet();
    const QPointF paper =
        Corrected(QPointF(sheet.Paper.width(), sheet.Paper.height()), Settings_.Correction);
    return {QSizeF(paper.x(), paper.y()), Corrected(sheet.Printable, Settings_.Correction)};
}

QRectF TExactScale::PrintedTile(int row, int column) const {
    return Corrected(Tiles_.Tile(row, column), Settings_.Correction);
}

QPointF TExactScale::PrintedSheetToPage(int row, int column) const {
    return Corrected(Tiles_.SheetToPage(row, column), Settings_.Correction);
}

std::optional<QString> TExactScale::CheckRulerWarning() const {
    if (Settings_.CheckRuler && !Ruler_)
        return TCheckRuler::NoRoomWarning();
    return std::nullopt;
}

TExactPlacement TExactScale::PlacementAt(double radius, QPointF centre) const {
    return TExactPlacement(radius, centre.x(), centre.y(), Maker_.CDSextant, Settings_.LineWidthMm,
                           Settings_.TextMode, Design());
}

TExactPlacement TExactScale::Placement() const {
    return PlacementAt(Radius_, {CentreX_, CentreY_});
}

void TExactScale::Draw(TCanvas& canvas) const {
    if (Settings_.Correction.IsIdentity()) {
        DrawUncorrected(canvas);
        return;
    }
    TScaledCanvas corrected(canvas, Settings_.Correction.X, Settings_.Correction.Y);
    DrawUncorrected(corrected);
}

void TExactScale::DrawUncorrected(TCanvas& canvas) const {
    DrawScale(canvas);
    if (Ruler_)
        Ruler_->Draw(canvas);
}

void TExactScale::DrawTile(TCanvas& canvas, int row, int column) const {
    if (Settings_.Correction.IsIdentity()) {
        DrawTileUncorrected(canvas, row, column);
        return;
    }
    TScaledCanvas corrected(canvas, Settings_.Correction.X, Settings_.Correction.Y);
    DrawTileUncorrected(corrected, row, column);
}

void TExactScale::DrawTileUncorrected(TCanvas& canvas, int row, int column) const {
    DrawUncorrected(canvas);
    if (!Tiles_.Tiled())
        return;
    const QRectF tile = Tiles_.Tile(row, column);
    canvas.SetPenColor(Qt::black);
    canvas.SetPenWidth(Settings_.LineWidthMm);
    canvas.SetBrushStyle(TBrushStyle::Clear);
    DrawRegisterMarks(canvas, tile);
    TFont font = Maker_.Font;
    font.Size = TTileLayout::LabelPoints;
    font.Color = Qt::black;
    canvas.FontAssign(font);
    const QPointF corner = Tiles_.LabelCorner(row, column);
    canvas.TextOut(corner.x(), corner.y(), Tiles_.Label(row, column, Radius_));
}

// Crosses at the same points of the sheet on every page that prints them.
void TExactScale::DrawRegisterMarks(TCanvas& canvas, const QRectF& tile) const {
    const double arm = TTileLayout::RegisterMarkArmMm;
    for (const QPointF& mark : Tiles_.RegisterMarks()) {
        if (!tile.contains(mark))
            continue;
        canvas.MoveTo(mark.x() - arm, mark.y());
        canvas.LineTo(mark.x() + arm, mark.y());
        canvas.MoveTo(mark.x(), mark.y() - arm);
        canvas.LineTo(mark.x(), mark.y() + arm);
    }
}

void TExactScale::DrawScale(TCanvas& canvas) const {
    Plan_.Draw(canvas, Placement());
    if (Drum_ && !DrumOnItsOwnPage_)
        Drum_->Draw(canvas);
}

bool TExactScale::PlaceDrumOnItsOwnPage(const TLayout& layout) {
    if (!Settings_.Drum || !Settings_.DrumMayTakeItsOwnPage || Fits(layout.Bounds) ||
        !Fits(ArcBoundsAt(Radius_)))
        return false;
    const QRectF drum = DrumBounds();
    if (!Fits(drum))
        return false;
    DrumOnItsOwnPage_ = true;
    Drum_.emplace(*Settings_.Drum, Page_.Printable.center() - drum.center());
    return true;
}

void TExactScale::UseDrumStyle(TCanvas& canvas) const {
    canvas.FontAssign(Maker_.Font);
    canvas.SetPenColor(Qt::black);
    canvas.SetPenWidth(Settings_.LineWidthMm);
    canvas.SetBrushStyle(TBrushStyle::Clear);
    canvas.SetTextMode(Settings_.TextMode);
}

void TExactScale::DrawDrumPage(TCanvas& canvas) const {
    if (!DrumOnItsOwnPage_)
        return;
    if (Settings_.Correction.IsIdentity()) {
        UseDrumStyle(canvas);
        Drum_->Draw(canvas);
        return;
    }
    TScaledCanvas corrected(canvas, Settings_.Correction.X, Settings_.Correction.Y);
    UseDrumStyle(corrected);
    Drum_->Draw(corrected);
}

TArcDesign TExactScale::Design() const {
    TArcDesign design = Settings_.Design;
    if (Settings_.Drum)
        design.WholeDegreesOnly = true;
    return design;
}

// Read from the plan at that radius, about a centre at the origin: nothing is drawn.
QRectF TExactScale::ArcBoundsAt(double radius) const {
    const TExactPlacement placement = PlacementAt(radius, {0, 0});
    TLayoutMetrics metrics(Settings_.Correction);
    TDrawingExtent extent = metrics.Extent();
    TScalePlan::Make(Maker_, placement, metrics.Canvas())
        .AddTo(extent, metrics.Canvas(), placement);
    return extent.Bounds();
}

QRectF TExactScale::DrumBounds() const {
    TLayoutMetrics metrics(Settings_.Correction);
    metrics.Canvas().FontAssign(Maker_.Font);
    TDrawingExtent extent = metrics.Extent();
    TDrum(*Settings_.Drum, QPointF(0, 0)).AddTo(extent, metrics.Canvas());
    return extent.Bounds();
}

TExactScale::TLayout TExactScale::LayoutAt(double radius) const {
    const QRectF arc = ArcBoundsAt(radius);
    if (!Settings_.Drum)
        return {arc, QPointF()};
    const QRectF drum = DrumBounds();
    const double gap = TExactSettings::DrumGapMm;
    const QPointF below(arc.center().x() - drum.center().x(), arc.bottom() + gap - drum.top());
    const QPointF right(arc.right() + gap - drum.left(), arc.center().y() - drum.center().y());
    const QRectF belowBounds = arc.united(drum.translated(below));
    const QRectF rightBounds = arc.united(drum.translated(right));
    if (RoomFor(belowBounds) >= RoomFor(rightBounds))
        return {belowBounds, below};
    return {rightBounds, right};
}

double TExactScale::RoomFor(const QRectF& bounds) const {
    const double spare = 2 * TExactSettings::SpareMm;
    return std::min(Page_.Printable.width() - spare - bounds.width(),
                    Page_.Printable.height() - spare - bounds.height());
}

bool TExactScale::Fits(const QRectF& bounds) const {
    const double spare = 2 * TExactSettings::SpareMm;
    return bounds.width() <= Page_.Printable.width() - spare &&
           bounds.height() <= Page_.Printable.height() - spare;
}

// The room left on the tighter side of the printable area at a radius: it shrinks as the radius
// grows, and in pieces that are straight (only the texts keep their size).
double TExactScale::RoomAt(double radius) const {
    return RoomFor(BoundsAt(radius));
}

// The largest radius that fits: where the room runs out, found by false position (Illinois),
// which meets a root of straight pieces in a few drawings.
double TExactScale::LargestFittingRadius() const {
    double fits = TExactSettings::MinimumRadiusMm;
    double tooLarge = TExactSettings::MaximumRadiusMm;
    double roomFits = RoomAt(fits);
    if (roomFits < 0)
        FailToFit(fits, BoundsAt(fits));
    double roomTooLarge = RoomAt(tooLarge);
    if (roomTooLarge >= 0)
        return tooLarge;
    int lastMoved = 0; // +1 the end that fits, -1 the end that does not
    for (int step = 0; step < 200 && tooLarge - fits > 1e-9; ++step) {
        const double radius = fits + roomFits * (tooLarge - fits) / (roomFits - roomTooLarge);
        const double room = RoomAt(radius);
        if (room >= 0) {
            fits = radius;
            roomFits = room;
            if (room < 1e-9)
                break;
            if (lastMoved == 1)
                roomTooLarge /= 2;
            lastMoved = 1;
        } else {
            tooLarge = radius;
            roomTooLarge = room;
            if (lastMoved == -1)
                roomFits /= 2;
            lastMoved = -1;
        }
    }
    return fits;
}

// A smaller radius is a way out only where one was asked for, above the smallest.
bool TExactScale::SmallerRadiusPossible(double radius) const {
    return Settings_.RadiusMm && radius > TExactSettings::MinimumRadiusMm && !Maker_.CDSextant;
}

void TExactScale::FailToFit(double radius, const QRectF& bounds) const {
    const double spare = 2 * TExactSettings::SpareMm;
    const bool smallerRadiusFits = SmallerRadiusPossible(radius);
    throw EScaleError(
        QCoreApplication::translate(
            "ExactScale",
            "The scale at radius %1 mm needs %2 x %3 mm, but the printable area of the paper is %4 "
            "x %5 mm (%6 mm is kept free on every side): choose a larger paper, landscape or %7")
            .arg(Millimetres(radius), Millimetres(bounds.width() + spare),
                 Millimetres(bounds.height() + spare), Millimetres(Page_.Printable.width()),
                 Millimetres(Page_.Printable.height()), Millimetres(TExactSettings::SpareMm),
                 smallerRadiusFits ? QCoreApplication::translate("ExactScale", "a smaller radius")
                                   : QCoreApplication::translate("ExactScale", "smaller labels"))
            .toStdString());
}

void TExactScale::FailToTile(const QRectF& bounds) const {
    const double spare = 2 * TExactSettings::SpareMm;
    throw EScaleError(
        (SmallerRadiusPossible(Radius_)
             ? QCoreApplication::translate(
                   "ExactScale",
                   "The scale at radius %1 mm needs %2 x %3 mm, which would take %4 pages (%5 x "
                   "%6) "
                   "of printable area %7 x %8 mm; at most %9 pages are printed: choose a larger "
                   "paper or a smaller radius")
             : QCoreApplication::translate(
                   "ExactScale",
                   "The scale at radius %1 mm needs %2 x %3 mm, which would take %4 pages (%5 x "
                   "%6) "
                   "of printable area %7 x %8 mm; at most %9 pages are printed: choose a larger "
                   "paper"))
            .arg(Millimetres(Radius_), Millimetres(bounds.width() + spare),
                 Millimetres(bounds.height() + spare))
            .arg(Tiles_.Pages())
            .arg(Tiles_.Rows())
            .arg(Tiles_.Columns())
            .arg(Millimetres(Page_.Printable.width()), Millimetres(Page_.Printable.height()))
            .arg(TTileLayout::MaximumPages)
            .toStdString());
}
