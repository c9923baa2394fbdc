// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/page/ExactScale.h"

#include "engine/scale/DrawingExtent.h"
#include "engine/scale/GoldenSection.h"
#include "engine/scale/SextantScaleMaker.h"
#include "engine/surfaces/BoundsCanvas.h"
#include "engine/surfaces/ExactCanvas.h"
#include "engine/surfaces/MirroredCanvas.h"
#include "engine/surfaces/NegativeCanvas.h"
#include "engine/surfaces/ScaledCanvas.h"
#include "engine/surfaces/TileCanvas.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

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
    : Maker_(maker), Settings_(settings), Paper_(page),
      Page_(BeforeCorrection(page, settings.Correction)), Tiles_(Page_) {
    if (maker.CDSextant)
        Radius_ = TExactPlacement::DiscRadiusMm;
    else if (settings.RadiusMm)
        Radius_ = *settings.RadiusMm;
    if (settings.Layout == TScaleLayout::Band && !maker.CDSextant)
        ChooseTurn();
    else if (!maker.CDSextant && !settings.RadiusMm)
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
        Drum_.emplace(MadeDrum(layout.DrumCentre + shift));
    Plan_ = PlanAt(Radius_, {CentreX_, CentreY_}, Pieces_);
    if (settings.CheckRuler)
        PlaceCheckRuler();
    if (Tiles_.Tiled()) {
        TDrawingExtent ink = SheetInk();
        PlaceRegisterMarks(ink);
        PlacePageLabels(ink);
    }
}

TPageFrame TExactScale::PrintedSheet() const {
    if (!Tiles_.Tiled())
        return Paper_;
    const TPageFrame sheet = Tiles_.Sheet();
    const QPointF paper =
        Corrected(QPointF(sheet.Paper.width(), sheet.Paper.height()), Settings_.Correction);
    return {QSizeF(paper.x(), paper.y()), Corrected(sheet.Printable, Settings_.Correction)};
}

// Texts measured for the widest of their inks, the glyphs' outline drawn with the line, so that
// the marks and labels laid among them stand alike in every text mode.
void TExactScale::PrepareMetrics(TCanvas& metrics) const {
    metrics.SetPenWidth(Settings_.LineWidthMm);
    metrics.SetTextMode(TTextMode::Outline);
}

// Read from the plans; the check ruler, which has none, measured as it draws.
TDrawingExtent TExactScale::SheetInk() const {
    TExactCanvas metrics;
    PrepareMetrics(metrics);
    TDrawingExtent ink;
    ink.SetLineWidth(Settings_.LineWidthMm);
    Plan_.AddTo(ink, metrics, Placement());
    Pieces_.AddTo(ink, metrics, Plan_, Placement());
    if (Drum_ && !DrumOnItsOwnPage_) {
        metrics.FontAssign(Maker_.Font);
        Drum_->AddTo(ink, metrics);
    }
    if (Ruler_) {
        TBoundsCanvas ruler;
        ruler.FontAssign(Maker_.Font);
        PrepareMetrics(ruler);
        Ruler_->Draw(ruler);
        ink.Merge(ruler.Extent());
    }
    return ink;
}

void TExactScale::AddRegisterMark(TDrawingExtent& ink, const QPointF& mark) const {
    const double arm = TTileLayout::RegisterMarkArmMm;
    ink.BeginPart(static_cast<int>(TLayer::RegisterMarks), TInkClearance::Free,
                  QString::fromLatin1(LayerId(TLayer::RegisterMarks)));
    ink.SetLineWidth(Settings_.LineWidthMm);
    ink.AddLine(mark - QPointF(arm, 0), mark + QPointF(arm, 0));
    ink.AddLine(mark - QPointF(0, arm), mark + QPointF(0, arm));
}

// Each mark at the point of its stretch nearest its usual place where its cross keeps clear of
// the ink; the strip is mostly blank, so one is found but in the densest graduation.
void TExactScale::PlaceRegisterMarks(TDrawingExtent& ink) {
    constexpr double stepMm = 0.5;
    const std::vector<QPointF> usual = Tiles_.RegisterMarks();
    const std::vector<QLineF> room = Tiles_.RegisterMarkRoom();
    for (std::size_t k = 0; k < usual.size(); ++k) {
        const QLineF& stretch = room[k];
        const double length = stretch.length();
        const QPointF direction = length > 0 ? (stretch.p2() - stretch.p1()) / length : QPointF();
        const double start =
            std::clamp(QPointF::dotProduct(usual[k] - stretch.p1(), direction), 0.0, length);
        QPointF chosen = usual[k];
        for (double offset = 0; offset <= length; offset += stepMm) {
            bool found = false;
            for (const double along : {start - offset, start + offset}) {
                if (along < 0 || along > length)
                    continue;
                const QPointF mark = stretch.p1() + along * direction;
                TDrawingExtent cross;
                AddRegisterMark(cross, mark);
                if (ink.Admits(cross)) {
                    chosen = mark;
                    found = true;
                    break;
                }
            }
            if (found)
                break;
        }
        Marks_.push_back(chosen);
        AddRegisterMark(ink, chosen);
    }
}

TFont TExactScale::PageLabelFont() const {
    TFont font = Maker_.Font;
    font.Size = TTileLayout::LabelPoints;
    font.Color = Qt::black;
    return font;
}

// Each page's label in its own area, out of every strip it shares: in its top-left corner
// where that is free, else the first free place row by row from there.
void TExactScale::PlacePageLabels(const TDrawingExtent& ink) {
    constexpr double inset = 1;
    constexpr double acrossMm = 1, downMm = 0.5;
    TExactCanvas metrics;
    PrepareMetrics(metrics);
    metrics.FontAssign(PageLabelFont());
    for (int row = 0; row < Tiles_.Rows(); ++row)
        for (int column = 0; column < Tiles_.Columns(); ++column) {
            const QString text = Tiles_.Label(row, column, Radius_);
            const double width = metrics.TextWidth(text), height = metrics.TextHeight(text);
            const QRectF glyphs = metrics.TextInkBox(text);
            const QRectF area = Tiles_.OwnArea(row, column).adjusted(inset, inset, -inset, -inset);
            const QPointF usual = Tiles_.LabelCorner(row, column);
            QPointF chosen = usual;
            const auto freeAt = [&](const QPointF& corner) {
                TDrawingExtent label;
                label.BeginPart(static_cast<int>(TLayer::PageLabel), TInkClearance::Free,
                                QString::fromLatin1(LayerId(TLayer::PageLabel)));
                label.AddText(0, corner, width, height, glyphs,
                              TTileLayout::LabelPoints * TExactCanvas::MillimetresPerPoint, text);
                return ink.Admits(label);
            };
            bool found = false;
            for (double y = area.top(); !found && y + height <= area.bottom(); y += downMm)
                for (double x = area.left(); !found && x + width <= area.right(); x += acrossMm)
                    if (freeAt({x, y})) {
                        chosen = {x, y};
                        found = true;
                    }
            PageLabelCorners_.push_back(chosen);
        }
}

QPointF TExactScale::PageLabelCorner(int row, int column) const {
    const std::size_t k = static_cast<std::size_t>(row * Tiles_.Columns() + column);
    return k < PageLabelCorners_.size() ? PageLabelCorners_[k] : Tiles_.LabelCorner(row, column);
}

std::vector<QString> TExactScale::Clashes() const {
    std::vector<QString> clashes;
    const auto add = [&](const TDrawingExtent& ink, const QString& page) {
        for (const QString& clash : ink.Clashes())
            if (std::find(clashes.begin(), clashes.end(), page + clash) == clashes.end())
                clashes.push_back(page + clash);
    };
    for (int row = 0; row < Tiles_.Rows(); ++row)
        for (int column = 0; column < Tiles_.Columns(); ++column) {
            TBoundsCanvas page;
            DrawTileUncorrected(page, row, column, Ruler_.has_value());
            add(page.Extent(),
                Tiles_.Tiled() ? Tiles_.Label(row, column, Radius_) + ": " : QString());
        }
    if (DrumOnItsOwnPage_) {
        TBoundsCanvas page;
        UseDrumStyle(page);
        Drum_->Draw(page);
        add(page.Extent(), QStringLiteral("the drum's page: "));
    }
    return clashes;
}

TScalePieces::TChoices TExactScale::PieceChoices() const {
    TScalePieces::TChoices choices;
    choices.Layout = Settings_.Layout;
    choices.Turn = Turn_;
    choices.VernierPiece = Settings_.VernierPiece;
    choices.CutLines = Settings_.CutLines;
    choices.CutMarginMm = TExactSettings::CutMarginMm;
    // A laser takes a hairline as the line to cut along; paper shows one dashed.
    choices.DashedCuts = Settings_.LineWidthMm != TExactSettings::HairlineWidthMm;
    return choices;
}

TScalePlan TExactScale::PlanAt(double radius, QPointF centre, TScalePieces& pieces) const {
    const TExactPlacement placement = PlacementAt(radius, centre);
    TLayoutMetrics metrics(Settings_.Correction);
    TScalePlan plan = TScalePlan::Make(Maker_, placement, metrics.Canvas());
    if (!Maker_.CDSextant)
        pieces = TScalePieces::Make(plan, PieceChoices(), placement, metrics.Canvas());
    return plan;
}

// How good the current turn is: about the radius that fits, or at the radius given the fewest
// pages and then the most room. The drawing grows with the radius but for its texts, so that
// scaling the radius by what the room allows comes within a hair of the fit in a few drawings;
// the turn chosen is then fitted exactly.
double TExactScale::TurnScore() const {
    if (!Settings_.RadiusMm) {
        double radius = FirstTrialRadiusMm;
        for (int step = 0; step < 3; ++step)
            radius = ScaledToTheRoom(radius);
        return radius;
    }
    const QRectF bounds = BoundsAt(Radius_);
    const double room = RoomFor(bounds);
    if (room >= 0)
        return room;
    const double spare = 2 * TExactSettings::SpareMm;
    return -1e6 * TTileLayout(Page_, bounds.size() + QSizeF(spare, spare)).Pages() + room;
}

// Every turn from -90 to 90 degrees (the others are these upside down), coarsely, then the
// best one finer by golden section.
void TExactScale::ChooseTurn() {
    constexpr double coarse = 5;
    const auto score = [this](double turn) {
        Turn_ = turn;
        try {
            return TurnScore();
        } catch (const EScaleError&) {
            return -std::numeric_limits<double>::infinity();
        }
    };
    double best = 0;
    double bestScore = score(0);
    for (double turn = -90; turn <= 90; turn += coarse) {
        const double s = score(turn);
        if (s > bestScore) {
            best = turn;
            bestScore = s;
        }
    }
    // The search finds a least value: of the score turned about.
    const TGoldenSection finer = GoldenSectionMinimum(best - coarse, best + coarse, 0.01,
                                                      [&](double turn) { return -score(turn); });
    for (const auto& [turn, s] :
         {std::pair(finer.A, -finer.ValueA), std::pair(finer.B, -finer.ValueB)})
        if (s > bestScore) {
            best = turn;
            bestScore = s;
        }
    Turn_ = std::isfinite(bestScore) ? best : 0;
    if (!Settings_.RadiusMm)
        Radius_ = LargestFittingRadius();
}

void TExactScale::PlaceCheckRuler() {
    TLayoutMetrics metrics(Settings_.Correction);
    TDrawingExtent drawing = metrics.Extent();
    Plan_.AddTo(drawing, metrics.Canvas(), Placement());
    Pieces_.AddTo(drawing, metrics.Canvas(), Plan_, Placement());
    if (Drum_ && !DrumOnItsOwnPage_)
        Drum_->AddTo(drawing, metrics.Canvas());
    // On the first page, where no other page prints over it.
    const TPageFrame rulerPage{Tiles_.Sheet().Paper, Tiles_.FirstPageOwnArea()};
    Ruler_ =
        TCheckRuler::Place(drawing, rulerPage, Maker_.Font, CheckRulerNote(), Settings_.Correction);
    if (!Ruler_)
        return;
    // What its ink may reach: its extent, and its line's width and a label's height about it.
    const int points = Ruler_->LabelPoints() > 0 ? Ruler_->LabelPoints() : Maker_.Font.Size;
    const double reach =
        points * TExactCanvas::MillimetresPerPoint + Settings_.LineWidthMm + TTileCanvas::MarginMm;
    RulerReach_ = Ruler_->Extent(Maker_.Font).adjusted(-reach, -reach, reach, reach);
}

// Where a box of the drawing lands on the page, as DrawOnPage draws it: mirrored about the
// axis when reversed, then corrected for the printer.
QRectF TExactScale::OnPage(const QRectF& box, double axisX) const {
    QRectF placed = box;
    if (Settings_.Reversed)
        placed = QRectF(QPointF(2 * axisX - box.right(), box.top()),
                        QPointF(2 * axisX - box.left(), box.bottom()));
    return Corrected(placed, Settings_.Correction);
}

QString TExactScale::CheckRulerNote() const {
    QString note =
        Settings_.CheckRulerNote.isEmpty() ? Settings_.Correction.Note() : Settings_.CheckRulerNote;
    // Mirrored with the page, it measures true once transferred.
    if (Settings_.Reversed)
        note = note.isEmpty() ? QCoreApplication::translate("ExactScale", "reversed")
                              : QCoreApplication::translate("ExactScale", "%1, reversed").arg(note);
    return note;
}

void TExactScale::DrawOnPage(TCanvas& canvas, const QRectF& printable, double axisX,
                             const std::function<void(TCanvas&)>& draw) const {
    std::optional<TScaledCanvas> corrected;
    TCanvas* page = &canvas;
    if (!Settings_.Correction.IsIdentity())
        page = &corrected.emplace(canvas, Settings_.Correction.X, Settings_.Correction.Y);
    std::optional<TNegativeCanvas> negative;
    if (Settings_.Negative) {
        page->SetLayer(TLayer::Background);
        page->SetPenStyle(TPenStyle::None);
        page->SetBrushColor(Qt::black);
        page->Rectangle(printable.left(), printable.top(), printable.right(), printable.bottom());
        page->SetBrushStyle(TBrushStyle::Clear);
        page->SetPenStyle(TPenStyle::Solid);
        page = &negative.emplace(*page);
    }
    std::optional<TMirroredCanvas> mirrored;
    if (Settings_.Reversed)
        page = &mirrored.emplace(*page, axisX);
    draw(*page);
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
    const QRectF printable = Tiles_.Sheet().Printable;
    DrawOnPage(canvas, printable, printable.center().x(),
               [this](TCanvas& page) { DrawUncorrected(page); });
}

void TExactScale::DrawUncorrected(TCanvas& canvas) const {
    DrawScale(canvas);
    if (Ruler_)
        Ruler_->Draw(canvas);
}

// Reversed, the whole sheet is mirrored: this page then prints the mirror image of the page
// in the mirrored column, with that page's marks and label.
void TExactScale::DrawTile(TCanvas& canvas, int row, int column) const {
    const double axis = Tiles_.Sheet().Printable.center().x();
    const int drawn = Settings_.Reversed ? Tiles_.Columns() - 1 - column : column;
    const QRectF tile = Tiles_.Tile(row, column), printed = PrintedTile(row, column);
    // A page of several gets only what meets its tile, which the device clips to; the ruler
    // stands where the first page alone prints it, and the others need not walk it.
    std::optional<TTileCanvas> visible;
    TCanvas& page = Tiles_.Tiled() ? visible.emplace(canvas, printed) : canvas;
    const bool ruler = Ruler_ && (!Tiles_.Tiled() || OnPage(RulerReach_, axis).intersects(printed));
    DrawOnPage(page, tile, axis,
               [&](TCanvas& drawing) { DrawTileUncorrected(drawing, row, drawn, ruler); });
}

void TExactScale::DrawTileUncorrected(TCanvas& canvas, int row, int column, bool ruler) const {
    DrawScale(canvas);
    if (ruler)
        Ruler_->Draw(canvas);
    if (!Tiles_.Tiled())
        return;
    const QRectF tile = Tiles_.Tile(row, column);
    canvas.SetPenColor(Qt::black);
    canvas.SetPenWidth(Settings_.LineWidthMm);
    canvas.SetBrushStyle(TBrushStyle::Clear);
    canvas.SetLayer(TLayer::RegisterMarks);
    DrawRegisterMarks(canvas, tile);
    canvas.FontAssign(PageLabelFont());
    canvas.SetLayer(TLayer::PageLabel);
    const QPointF corner = PageLabelCorner(row, column);
    canvas.TextOut(corner.x(), corner.y(), Tiles_.Label(row, column, Radius_));
}

// Crosses at the same points of the sheet on every page that prints them.
void TExactScale::DrawRegisterMarks(TCanvas& canvas, const QRectF& tile) const {
    const double arm = TTileLayout::RegisterMarkArmMm;
    for (const QPointF& mark : Marks_) {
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
    Pieces_.Draw(canvas, Plan_, Placement());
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
    Drum_.emplace(MadeDrum(Page_.Printable.center() - drum.center()));
    return true;
}

TDrum TExactScale::MadeDrum(QPointF centre) const {
    TDrum drum(*Settings_.Drum, centre);
    TExactCanvas metrics;
    PrepareMetrics(metrics);
    metrics.FontAssign(Maker_.Font);
    drum.FitVernierLabels(metrics, Settings_.LineWidthMm);
    return drum;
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
    DrawOnPage(canvas, Page_.Printable, Page_.Printable.center().x(), [this](TCanvas& page) {
        UseDrumStyle(page);
        Drum_->Draw(page);
    });
}

TArcDesign TExactScale::Design() const {
    TArcDesign design = Settings_.Design;
    if (Settings_.Drum)
        design.WholeDegreesOnly = true;
    return design;
}

// Read from the plan at that radius, about a centre at the origin: nothing is drawn.
QRectF TExactScale::ArcBoundsAt(double radius) const {
    const std::pair<double, double> key(radius, Turn_);
    if (const auto known = ArcBoundsKnown_.find(key); known != ArcBoundsKnown_.end())
        return known->second;
    return ArcBoundsKnown_[key] = PlannedArcBoundsAt(radius);
}

QRectF TExactScale::PlannedArcBoundsAt(double radius) const {
    const TExactPlacement placement = PlacementAt(radius, {0, 0});
    TLayoutMetrics metrics(Settings_.Correction);
    TDrawingExtent extent = metrics.Extent();
    extent.KeepBoundsOnly();
    TScalePieces pieces;
    const TScalePlan plan = PlanAt(radius, {0, 0}, pieces);
    plan.AddTo(extent, metrics.Canvas(), placement);
    pieces.AddTo(extent, metrics.Canvas(), plan, placement);
    return extent.Bounds();
}

QRectF TExactScale::DrumBounds() const {
    if (DrumBoundsKnown_)
        return *DrumBoundsKnown_;
    TLayoutMetrics metrics(Settings_.Correction);
    metrics.Canvas().FontAssign(Maker_.Font);
    TDrawingExtent extent = metrics.Extent();
    MadeDrum(QPointF(0, 0)).AddTo(extent, metrics.Canvas());
    DrumBoundsKnown_ = extent.Bounds();
    return *DrumBoundsKnown_;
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

// The radius at which the drawing at this radius, scaled, would just fill the room.
double TExactScale::ScaledToTheRoom(double radius) const {
    const double spare = 2 * TExactSettings::SpareMm;
    const QRectF bounds = BoundsAt(radius);
    const double scale = std::min((Page_.Printable.width() - spare) / bounds.width(),
                                  (Page_.Printable.height() - spare) / bounds.height());
    return std::clamp(radius * scale, TExactSettings::MinimumRadiusMm,
                      TExactSettings::MaximumRadiusMm);
}

// The largest radius that fits: where the room runs out, found by false position (Illinois),
// which meets a root of straight pieces in a few drawings. The drawing grows with the radius
// but for its texts, so two drawings scaled to the room come within a hair of it; the root is
// bracketed there, by a hundredth more or less, or else by the end of the range.
double TExactScale::LargestFittingRadius() const {
    const double least = TExactSettings::MinimumRadiusMm, most = TExactSettings::MaximumRadiusMm;
    const double estimate = ScaledToTheRoom(ScaledToTheRoom(FirstTrialRadiusMm));
    double fits = least, tooLarge = most, roomFits = 0, roomTooLarge = 0;
    const double room = RoomAt(estimate);
    if (room >= 0) {
        fits = estimate;
        roomFits = room;
        bool bracketed = false;
        for (const double larger : {std::min(most, estimate * 1.01), most}) {
            if (larger <= fits)
                continue;
            const double roomLarger = RoomAt(larger);
            if (roomLarger < 0) {
                tooLarge = larger;
                roomTooLarge = roomLarger;
                bracketed = true;
                break;
            }
            fits = larger;
            roomFits = roomLarger;
        }
        if (!bracketed)
            return fits;
    } else {
        tooLarge = estimate;
        roomTooLarge = room;
        bool bracketed = false;
        for (const double smaller : {std::max(least, estimate * 0.99), least}) {
            if (smaller >= tooLarge)
                continue;
            const double roomSmaller = RoomAt(smaller);
            if (roomSmaller >= 0) {
                fits = smaller;
                roomFits = roomSmaller;
                bracketed = true;
                break;
            }
            tooLarge = smaller;
            roomTooLarge = roomSmaller;
        }
        if (!bracketed)
            FailToFit(least, BoundsAt(least));
    }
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
