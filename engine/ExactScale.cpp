/*
 * Fits the scale onto a page at true size. BoundsAt draws the scale into a bounds canvas centred
 * at (0, 0) to measure it at a given radius. The constructor picks the radius, checks that it fits
 * and shifts the centre so the measured box is centred on the printable area. Draw repeats the
 * same radius and centre on a real canvas. Every drawing points the maker's Canvas at its target
 * and restores it afterwards, even when drawing throws.
 */
#include "ExactScale.h"

#include "BoundsCanvas.h"
#include "ExactPlacement.h"
#include "SextantScaleMaker.h"

#include <QScopeGuard>

namespace {

QString Millimetres(double value) {
    // One decimal, as the error message shows millimetres.
    return QString::number(value, 'f', 1);
}

} // namespace

TExactScale::TExactScale(TSextantScaleMaker& maker, const TExactSettings& settings,
                         const TPageFrame& page)
    : Maker_(maker), Settings_(settings), Page_(page) {
    // The CD sextant always uses the disc radius; otherwise a requested radius comes before the
    // search for the largest one that fits.
    if (maker.CDSextant)
        Radius_ = TExactPlacement::DiscRadiusMm;
    else if (settings.RadiusMm)
        Radius_ = *settings.RadiusMm;
    else
        Radius_ = LargestFittingRadius();
    const QRectF bounds = BoundsAt(Radius_);
    // Throws even for a radius the user asked for, instead of drawing past the page.
    if (!Fits(bounds))
        FailToFit(Radius_, bounds);
    // The box was measured around a centre at (0, 0), so this shift becomes the centre. A
    // printable centre of (105, 148.5) and a box centre of (0, -40) give a centre of (105, 188.5).
    const QPointF shift = page.Printable.center() - bounds.center();
    CentreX_ = shift.x();
    CentreY_ = shift.y();
    Bounds_ = bounds.translated(shift);
}

void TExactScale::Draw(TCanvas& canvas) const {
    TCanvas* const kept = Maker_.Canvas;
    const auto restore = qScopeGuard([&] { Maker_.Canvas = kept; });
    Maker_.Canvas = &canvas;
    Maker_.DrawScale(
        TExactPlacement(Radius_, CentreX_, CentreY_, Maker_.CDSextant, Settings_.LineWidthMm));
}

QRectF TExactScale::BoundsAt(double radius) const {
    TBoundsCanvas bounds;
    TCanvas* const kept = Maker_.Canvas;
    const auto restore = qScopeGuard([&] { Maker_.Canvas = kept; });
    Maker_.Canvas = &bounds;
    Maker_.DrawScale(TExactPlacement(radius, 0, 0, Maker_.CDSextant, Settings_.LineWidthMm));
    return bounds.Bounds();
}

bool TExactScale::Fits(const QRectF& bounds) const {
    // The spare margin is kept on both sides of each axis.
    const double spare = 2 * TExactSettings::SpareMm;
    return bounds.width() <= Page_.Printable.width() - spare &&
           bounds.height() <= Page_.Printable.height() - spare;
}

// The drawing grows with the radius (only its texts keep their size), so the largest radius
// that fits is found by halving the interval between one that fits and one that does not.
double TExactScale::LargestFittingRadius() const {
    double fits = TExactSettings::MinimumRadiusMm;
    double tooLarge = TExactSettings::MaximumRadiusMm;
    // If even the minimum radius does not fit, no radius does, so this throws.
    if (!Fits(BoundsAt(fits)))
        FailToFit(fits, BoundsAt(fits));
    if (Fits(BoundsAt(tooLarge)))
        return tooLarge;
    while (tooLarge - fits > 1e-7) {
        const double middle = (fits + tooLarge) / 2;
        (Fits(BoundsAt(middle)) ? fits : tooLarge) = middle;
    }
    return fits;
}

void TExactScale::FailToFit(double radius, const QRectF& bounds) const {
    const double spare = 2 * TExactSettings::SpareMm;
    // The size needed includes the spare margins, so it can be compared directly with the
    // printable area.
    throw EScaleError(
        QStringLiteral("The scale at radius %1 mm needs %2 x %3 mm, but the printable area of "
                       "the paper is %4 x %5 mm (%6 mm is kept free on every side): choose a "
                       "larger paper, landscape or a smaller radius")
            .arg(Millimetres(radius), Millimetres(bounds.width() + spare),
                 Millimetres(bounds.height() + spare), Millimetres(Page_.Printable.width()),
                 Millimetres(Page_.Printable.height()), Millimetres(TExactSettings::SpareMm))
            .toStdString());
}
