// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClassicCheckRuler.h"

#include "BoundsCanvas.h"
#include "CheckRuler.h"
#include "ExactScale.h"
#include "ScaledCanvas.h"
#include "SextantScaleMaker.h"

#include <QScopeGuard>

namespace {

// The classic drawing in millimetres, less the background it clears, which covers everything.
class TWithoutBackground : public TScaledCanvas {
public:
    using TScaledCanvas::TScaledCanvas;
    // Swallows every rectangle, so the background clear does not stretch the bounds over the whole
    // surface. Any other rectangle the scale draws is dropped from the bounds as well.
    void Rectangle(double, double, double, double) override {}
};

TBoundsCanvas ClassicDrawingInMillimetres(TSextantScaleMaker& maker, double pixelsPerMm) {
    TBoundsCanvas bounds;
    // Both axes get the factor 1 / pixelsPerMm, so the pixel drawing reaches the bounds canvas in
    // millimetres.
    TWithoutBackground millimetres(bounds, 1 / pixelsPerMm, 1 / pixelsPerMm);
    TCanvas* const kept = maker.Canvas;
    // The guard puts the maker's own canvas back even when DrawScale throws.
    const auto restore = qScopeGuard([&] { maker.Canvas = kept; });
    maker.Canvas = &millimetres;
    maker.DrawScale();
    return bounds;
}

} // namespace

void DrawClassicCheckRuler(TSextantScaleMaker& maker, double pixelsPerMm, const QString& note) {
    const TBoundsCanvas drawing = ClassicDrawingInMillimetres(maker, pixelsPerMm);
    // The classic drawing fills what the device prints on.
    const QSizeF area(maker.Width / pixelsPerMm, maker.Height / pixelsPerMm);
    const TPageFrame page{area, QRectF(QPointF(0, 0), area)};
    // When Place finds no spot for the ruler, nothing is drawn.
    const std::optional<TCheckRuler> ruler = TCheckRuler::Place(drawing, page, maker.Font, note);
    if (!ruler)
        return;
    // The ruler is laid out in millimetres and drawn through pixelsPerMm onto the device. The
    // clear brush keeps its text from getting an opaque background box.
    TScaledCanvas pixels(*maker.Canvas, pixelsPerMm, pixelsPerMm);
    pixels.FontAssign(maker.Font);
    pixels.SetBrushStyle(TBrushStyle::Clear);
    ruler->Draw(pixels);
}
