// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/PrintScale.h"

#include "engine/Settings.h"
#include "engine/page/CalibrationPage.h"
#include "engine/page/ClassicCheckRuler.h"
#include "engine/scale/SextantScaleMaker.h"
#include "print/Printer.h"

#include <string>

namespace {

// The drawing assumes square device pixels.
void CheckSquarePixels(const TPrinter& printer) {
    if (printer.HorizontalResolution() != printer.VerticalResolution())
        throw EScaleError(std::string("Printer horiz and vert resolutions different\r\n"
                                      "Sorry, printer configuration not supported.\r\n"
                                      "Please notify the error to ") +
                          Settings::SupportAddress);
}

void DrawPage(TSextantScaleMaker& maker, const TScaleOptions& options, TPrinter& printer) {
    CheckSquarePixels(printer);
    PrepareScaleMaker(maker, options, &printer.Canvas(), printer.PageWidth(), printer.PageHeight(),
                      PixelsPerCmFromDpi(printer.VerticalResolution()));
    maker.DrawScale();
    // True millimetres on the printer's dots, not the drawing's whole pixels per centimetre.
    if (options.CheckRuler)
        DrawClassicCheckRuler(maker, printer.VerticalResolution() / 25.4, QString());
}

// A failing page still ends the job, with whatever was drawn, and its failure is the one the
// user is told of: the job's outcome is not checked and a file is not written.
void FinishJob(TSextantScaleMaker& maker, TPrinter& printer, TCanvas* previewCanvas, bool drawn) {
    maker.Canvas = previewCanvas;
    if (drawn)
        printer.EndDoc();
    else
        printer.AbandonDoc();
}

// Row by row, each page showing its tile of the sheet as printed, so that the printer's
// correction multiplies every page about its own corner.
void DrawTiles(const TExactScale& scale, TPrinter& printer) {
    const TTileLayout& tiles = scale.Tiles();
    for (int row = 0; row < tiles.Rows(); ++row)
        for (int column = 0; column < tiles.Columns(); ++column) {
            if (row > 0 || column > 0)
                printer.NewPage();
            scale.DrawTile(printer.ExactCanvas(scale.PrintedSheetToPage(row, column),
                                               scale.PrintedTile(row, column)),
                           row, column);
        }
}

} // namespace

void PrintScale(TSextantScaleMaker& maker, const TScaleOptions& options,
                QPageLayout::Orientation orientation, TPrinter& printer, TCanvas* previewCanvas) {
    printer.SetOrientation(orientation);
    printer.BeginDoc();
    try {
        DrawPage(maker, options, printer);
    } catch (...) {
        FinishJob(maker, printer, previewCanvas, false);
        throw;
    }
    FinishJob(maker, printer, previewCanvas, true);
}

TExactPrint PrintExactScale(TSextantScaleMaker& maker, const TScaleOptions& options,
                            const TExactSettings& settings, QPageLayout::Orientation orientation,
                            TPrinter& printer, TCanvas* previewCanvas) {
    printer.SetOrientation(orientation);
    ApplyScaleOptions(maker, options);
    TExactSettings printed = settings;
    printed.DrumMayTakeItsOwnPage = true;
    std::optional<TExactScale> laidOut;
    laidOut.emplace(maker, printed, printer.PageFrame());
    const TExactScale& scale = *laidOut;
    printer.BeginDoc();
    try {
        DrawTiles(scale, printer);
        if (scale.DrumOnItsOwnPage()) {
            printer.NewPage();
            scale.DrawDrumPage(printer.ExactCanvas());
        }
    } catch (...) {
        FinishJob(maker, printer, previewCanvas, false);
        throw;
    }
    FinishJob(maker, printer, previewCanvas, true);
    return {scale.Tiles(), scale.DrumOnItsOwnPage(), std::move(laidOut)};
}

TCalibrationPage PrintCalibrationPage(TPrinter& printer, QPageLayout::Orientation orientation) {
    printer.SetOrientation(orientation);
    const TCalibrationPage page(printer.PageFrame());
    printer.BeginDoc();
    try {
        page.Draw(printer.ExactCanvas());
    } catch (...) {
        printer.AbandonDoc();
        throw;
    }
    printer.EndDoc();
    return page;
}
