// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/scale/SextantScaleMaker.h"

// The user's options as the window's controls hold them.
struct TScaleOptions {
    TInstrumentType InstrumentType = 2; // "Octant"
    bool MirrorSextant = true;
    bool PaintVernier = true;
    std::int32_t DivPerDegree = 3;
    bool CDSextant = false;
    // The check ruler on the classic drawing (made to measure has its own setting).
    bool CheckRuler = false;
};

// Pixels per centimetre of a device with the given pixels per inch.
std::int32_t PixelsPerCmFromDpi(double pixelsPerInch);

// Writes the user's options into the maker (the made-to-measure drawing needs no more).
void ApplyScaleOptions(TSextantScaleMaker& maker, const TScaleOptions& options);

// Writes the options and the target's size, resolution and canvas into the maker, as every
// drawing (preview, printed page, export) does just before DrawScale: the margin and the centre
// clearance follow the smaller side of the area.
void PrepareScaleMaker(TSextantScaleMaker& maker, const TScaleOptions& options, TCanvas* canvas,
                       std::int32_t width, std::int32_t height, std::int32_t pixelsPerCm);
