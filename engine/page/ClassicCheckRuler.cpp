// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/page/ClassicCheckRuler.h"

#include "engine/page/CheckRuler.h"
#include "engine/page/ExactScale.h"
#include "engine/scale/ClassicPlacement.h"
#include "engine/scale/DrawingExtent.h"
#include "engine/scale/ScalePlan.h"
#include "engine/scale/SextantScaleMaker.h"
#include "engine/surfaces/ExactCanvas.h"
#include "engine/surfaces/ScaledCanvas.h"

namespace {

// What the classic drawing covers in millimetres, its texts measured in true millimetres and
// reported in pixels, as the drawing places them.
TDrawingExtent ClassicDrawingInMillimetres(const TSextantScaleMaker& maker, double pixelsPerMm) {
    const TClassicPlacement placement(maker);
    TExactCanvas millimetres;
    TScaledCanvas metrics(millimetres, 1 / pixelsPerMm, 1 / pixelsPerMm);
    TDrawingExtent extent(1 / pixelsPerMm);
    TScalePlan::Make(maker, placement, metrics).AddTo(extent, metrics, placement);
    return extent;
}

} // namespace

std::optional<QString> DrawClassicCheckRuler(TSextantScaleMaker& maker, double pixelsPerMm,
                                             const QString& note) {
    const TDrawingExtent drawing = ClassicDrawingInMillimetres(maker, pixelsPerMm);
    // The classic drawing fills what the device prints on.
    const QSizeF area(maker.Width / pixelsPerMm, maker.Height / pixelsPerMm);
    const TPageFrame page{area, QRectF(QPointF(0, 0), area)};
    const std::optional<TCheckRuler> ruler = TCheckRuler::Place(drawing, page, maker.Font, note);
    if (!ruler)
        return TCheckRuler::NoRoomWarning();
    TScaledCanvas pixels(*maker.Canvas, pixelsPerMm, pixelsPerMm);
    pixels.FontAssign(maker.Font);
    pixels.SetBrushStyle(TBrushStyle::Clear);
    ruler->Draw(pixels);
    return std::nullopt;
}
