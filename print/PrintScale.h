// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/page/CalibrationPage.h"
#include "engine/page/ExactScale.h"
#include "engine/scale/ScaleSetup.h"

#include <QPageLayout>

#include <optional>

class TCanvas;
class TPrinter;
class TSextantScaleMaker;

// Prints the scale on one page of the printer, turned to the orientation. The page is drawn by
// the same DrawScale as the preview, sized to the page and resolution; whatever happens the
// job is ended and the maker is pointed back at previewCanvas. Throws EScaleError,
// EPrinterError (also when the spooler refuses the job or it fails), or EOutputError when a
// PDF file could not be written.
void PrintScale(TSextantScaleMaker& maker, const TScaleOptions& options,
                QPageLayout::Orientation orientation, TPrinter& printer, TCanvas* previewCanvas);

// The pages a made-to-measure print took: the arc's tiles, and a page of the drum's own after
// them when it had no room beside the arc.
struct TExactPrint {
    TTileLayout Tiles;
    bool DrumOnItsOwnPage = false;
    // The layout printed, for what is said of it afterwards (what the printer can resolve).
    std::optional<TExactScale> Layout;
};

// Prints the made-to-measure scale at true size, laid out on the page's printable area as the
// settings say, or, when it is larger and the settings allow tiling, over as many pages as it
// takes, in one job; returns the pages it took. The layout is made before the job starts, so a
// scale that does not fit fails (EScaleError) with no page printed.
TExactPrint PrintExactScale(TSextantScaleMaker& maker, const TScaleOptions& options,
                            const TExactSettings& settings, QPageLayout::Orientation orientation,
                            TPrinter& printer, TCanvas* previewCanvas);

// Prints the calibration page on one page of the printer at true size and returns it (with the
// lengths of its bars). Throws EPrinterError, or EOutputError when a PDF file could not be
// written.
TCalibrationPage PrintCalibrationPage(TPrinter& printer, QPageLayout::Orientation orientation);
