// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/page/CheckRuler.h"
#include "engine/page/Drum.h"
#include "engine/page/PageFrame.h"
#include "engine/page/PrinterCalibration.h"
#include "engine/page/TileLayout.h"
#include "engine/scale/DrawingExtent.h"
#include "engine/scale/ExactPlacement.h"
#include "engine/scale/Placement.h"
#include "engine/scale/ScalePieces.h"
#include "engine/scale/ScalePlan.h"
#include "engine/surfaces/Canvas.h"

#include <QRectF>
#include <QSizeF>
#include <QString>

#include <functional>
#include <map>
#include <optional>
#include <vector>

class TCanvas;
class TSextantScaleMaker;

// The choices of the made-to-measure drawing: the arc radius in millimetres (none: the largest
// that fits the page), the line width and how the texts are drawn.
struct TExactSettings {
    static constexpr double MinimumRadiusMm = 10;
    static constexpr double MaximumRadiusMm = 2000;
    static constexpr double MinimumLineWidthMm = 0.01;
    static constexpr double MaximumLineWidthMm = 2;
    // What laser programs take as "cut" rather than "engrave".
    static constexpr double HairlineWidthMm = 0.001;
    // What is kept free inside the printable area on every side.
    static constexpr double SpareMm = 5;

    std::optional<double> RadiusMm;
    double LineWidthMm = 0.1;
    TTextMode TextMode = TTextMode::Text;
    // The check ruler in the corner with the most room, and what its label adds (by default,
    // the correction in force).
    bool CheckRuler = true;
    QString CheckRulerNote;
    // The printer's correction, applied to the whole page about its origin when it is drawn.
    TPrinterCalibration Correction;
    // A drawing larger than the printable area goes on several pages instead of failing.
    bool Tile = true;
    // An arc of its own span, a finer vernier, or whole degrees read on a drum.
    TArcDesign Design;
    // The micrometer drum beside the arc; it makes the arc whole degrees only.
    std::optional<TDrumSettings> Drum;
    // What is kept free between the arc's drawing and the drum's.
    static constexpr double DrumGapMm = 10;
    // A printed drum with no room beside the arc goes on a page of its own; a single drawing
    // (a file of one sheet) keeps it beside the arc.
    bool DrumMayTakeItsOwnPage = false;
    // From paper to brass: the band alone, the vernier as a piece of its own, the outlines to
    // cut along (at CutMarginMm around the ink), and the page mirror-reversed for a toner
    // transfer or negative (white on black) for a photo-etching mask.
    TScaleLayout Layout = TScaleLayout::WholePage;
    TVernierPiece VernierPiece = TVernierPiece::Off;
    bool CutLines = false;
    static constexpr double CutMarginMm = 2;
    bool Reversed = false;
    bool Negative = false;
};

// The made-to-measure scale of the maker's options laid out on a page: the arc radius given
// (or the largest that fits) and the whole drawing centred on the printable area, or, when it
// is larger and tiling is allowed, on the sheet of as many pages as it takes. Throws
// EScaleError when the drawing does not fit, naming the size it needs.
class TExactScale {
public:
    TExactScale(TSextantScaleMaker& maker, const TExactSettings& settings, const TPageFrame& page);

    double Radius() const { return Radius_; }
    double CentreX() const { return CentreX_; }
    double CentreY() const { return CentreY_; }
    // What the drawing covers on the page.
    QRectF Bounds() const { return Bounds_; }
    // The page the drawing is laid out on, in the drawing's millimetres before the printer's
    // correction.
    const TPageFrame& Page() const { return Page_; }
    // The pages the drawing takes; the drawing's coordinates are those of their sheet.
    const TTileLayout& Tiles() const { return Tiles_; }
    // The same as printed, in the paper's millimetres, the printer's correction applied: the
    // sheet a file of one sheet holds (the paper itself on one page, the pages laid on their
    // overlaps on several), the part of it page (row, column) shows, and the shift that brings
    // that part onto the page.
    TPageFrame PrintedSheet() const;
    QRectF PrintedTile(int row, int column) const;
    QPointF PrintedSheetToPage(int row, int column) const;
    // The register marks in sheet millimetres, each at a blank point of its strip.
    const std::vector<QPointF>& RegisterMarks() const { return Marks_; }
    // The top-left corner of the page's label, where the page has free room for it.
    QPointF PageLabelCorner(int row, int column) const;
    // Wherever ink of a page comes nearer other ink than the typesetting allows (no label's
    // glyphs within a tenth of its size of any other ink, no register mark, page label, caption
    // or check-ruler label within 1 mm of ink of another part), said in words: none.
    std::vector<QString> Clashes() const;

    // Draws the scale, and the check ruler where it has one, on the canvas in page
    // millimetres, corrected for the printer; the maker's canvas is left as it was.
    void Draw(TCanvas& canvas) const;
    // Draws what page (row, column) prints, in the printed sheet's millimetres: the drawing
    // and, when it takes several pages, the register marks and the page's label. The canvas
    // clips to PrintedTile and shifts by PrintedSheetToPage; of a drawing on several pages only
    // what meets the tile reaches it.
    void DrawTile(TCanvas& canvas, int row, int column) const;
    // Where the check ruler stands; none when it was not asked for or found no room.
    const std::optional<TCheckRuler>& CheckRuler() const { return Ruler_; }
    // Why a check ruler asked for is not there.
    std::optional<QString> CheckRulerWarning() const;
    // The drum where one was asked for.
    const std::optional<TDrum>& Drum() const { return Drum_; }
    // Whether the drum is printed on a page of its own, after the arc's pages.
    bool DrumOnItsOwnPage() const { return DrumOnItsOwnPage_; }
    // Draws the drum's own page, centred on the printable area, corrected for the printer.
    void DrawDrumPage(TCanvas& canvas) const;
    // The graduation as drawn: the settings' design, whole degrees when a drum reads it.
    TArcDesign Design() const;
    // The scale's ticks and labels where the page has them, and the placement they are read by.
    const TScalePlan& Plan() const { return Plan_; }
    TExactPlacement Placement() const;
    // The band's stubs, the vernier piece and the cut outlines drawn with the plan.
    const TScalePieces& Pieces() const { return Pieces_; }
    // Degrees the scale is turned by about its centre: the band layout's, 0 for the whole page.
    double Turn() const { return Turn_; }

private:
    // Where the search for the radius that fits starts: a drawing of an ordinary size.
    static constexpr double FirstTrialRadiusMm = 100;

    TSextantScaleMaker& Maker_;
    TExactSettings Settings_;
    TPageFrame Paper_;
    TPageFrame Page_;
    TTileLayout Tiles_;
    double Radius_ = 0;
    double CentreX_ = 0;
    double CentreY_ = 0;
    QRectF Bounds_;
    std::optional<TCheckRuler> Ruler_;
    // The box its ink stays in, before the printer's correction.
    QRectF RulerReach_;
    std::optional<TDrum> Drum_;
    bool DrumOnItsOwnPage_ = false;
    double Turn_ = 0;
    TScalePlan Plan_;
    TScalePieces Pieces_;
    std::vector<QPointF> Marks_;
    std::vector<QPointF> PageLabelCorners_;
    // The fit plans the scale at each radius it tries, and the layout plans the radius found
    // once more: what each radius (and turn) covers is kept while the scale is laid out.
    mutable std::map<std::pair<double, double>, QRectF> ArcBoundsKnown_;
    mutable std::optional<QRectF> DrumBoundsKnown_;

    // What the drawing covers at a radius about a centre at the origin, and where the drum's
    // centre is then.
    struct TLayout {
        QRectF Bounds;
        QPointF DrumCentre;
    };

    void DrawScale(TCanvas& canvas) const;
    TExactPlacement PlacementAt(double radius, QPointF centre) const;
    // The ruler in the corner of the first page with the most room beside the drawing.
    void PlaceCheckRuler();
    void DrawUncorrected(TCanvas& canvas) const;
    // ruler: whether the check ruler shows on the page.
    void DrawTileUncorrected(TCanvas& canvas, int row, int column, bool ruler) const;
    QRectF OnPage(const QRectF& box, double axisX) const;
    QRectF ArcBoundsAt(double radius) const;
    QRectF PlannedArcBoundsAt(double radius) const;
    TScalePieces::TChoices PieceChoices() const;
    // The plan at a radius about a centre, with its pieces.
    TScalePlan PlanAt(double radius, QPointF centre, TScalePieces& pieces) const;
    // The band layout's turn: the one that gives the largest radius, or, at the radius given,
    // the one that takes the fewest pages with the most room.
    void ChooseTurn();
    double TurnScore() const;
    QRectF DrumBounds() const;
    // What the drawing covers at a radius, about a centre at the origin.
    QRectF BoundsAt(double radius) const { return LayoutAt(radius).Bounds; }
    // The drum below the arc's drawing or to its right, whichever leaves more room.
    TLayout LayoutAt(double radius) const;
    double RoomFor(const QRectF& bounds) const;
    // The drum alone, centred on a page, where the arc fits its page but not with the drum.
    bool PlaceDrumOnItsOwnPage(const TLayout& layout);
    // The drum of the settings about that centre, its labels typeset to fit.
    TDrum MadeDrum(QPointF centre) const;
    void UseDrumStyle(TCanvas& canvas) const;
    bool Fits(const QRectF& bounds) const;
    double RoomAt(double radius) const;
    double ScaledToTheRoom(double radius) const;
    double LargestFittingRadius() const;
    bool SmallerRadiusPossible(double radius) const;
    [[noreturn]] void FailToFit(double radius, const QRectF& bounds) const;
    [[noreturn]] void FailToTile(const QRectF& bounds) const;
    void DrawRegisterMarks(TCanvas& canvas, const QRectF& tile) const;
    // Draws on the page as printed: corrected for the printer, black up to the edge of the
    // printable area for a negative, mirrored about the vertical through axisX when reversed.
    void DrawOnPage(TCanvas& canvas, const QRectF& printable, double axisX,
                    const std::function<void(TCanvas&)>& draw) const;
    // The check ruler's note: the one given, or the correction in force; and "reversed".
    QString CheckRulerNote() const;
    // The ink of the sheet: the scale, the drum and the check ruler.
    TDrawingExtent SheetInk() const;
    void AddRegisterMark(TDrawingExtent& ink, const QPointF& mark) const;
    void PlaceRegisterMarks(TDrawingExtent& ink);
    void PlacePageLabels(const TDrawingExtent& ink);
    TFont PageLabelFont() const;
    void PrepareMetrics(TCanvas& metrics) const;
};
