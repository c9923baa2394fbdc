// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/scale/ScaleSetup.h"

#include "engine/scale/Rounding.h"

#include <algorithm>

// Divides by 2.54 centimetres per inch in long double before rounding to a whole number; for
// example, 300 pixels per inch gives 118.11 before rounding.
std::int32_t PixelsPerCmFromDpi(double pixelsPerInch) {
    return Round(static_cast<long double>(pixelsPerInch) / 2.54L);
}

void ApplyScaleOptions(TSextantScaleMaker& maker, const TScaleOptions& options) {
    maker.SetCDSextant(options.CDSextant);
    maker.InstrumentType = options.InstrumentType;
    maker.MirrorSextant = options.MirrorSextant;
    maker.PaintVernier = options.PaintVernier;
    maker.DivPerDegree = options.DivPerDegree;
}

// m is the smaller side of the area. The centre clearance is a tenth of it and the margin a
// twentieth, so a 600 by 400 area gives m 400, CenterRadius 40 and Margin 20.
void PrepareScaleMaker(TSextantScaleMaker& maker, const TScaleOptions& options, TCanvas* canvas,
                       std::int32_t width, std::int32_t height, std::int32_t pixelsPerCm) {
    const std::int32_t m = std::min(width, height);
    maker.SetCDSextant(options.CDSextant);
    maker.PixelsPerCm = pixelsPerCm;
    maker.Canvas = canvas;
    // The options go in after Canvas and PixelsPerCm, and before the size and derived clearances
    // are written.
    ApplyScaleOptions(maker, options);
    maker.Width = width;
    maker.Height = height;
    maker.CenterRadius = Round(m * 0.1L);
    maker.Margin = Round(m * 0.05L);
}
