#include "PrintScale.h"

#include "Printer.h"
#include "Settings.h"
#include "SextantScaleMaker.h"

#include <string>

namespace {

void ApplyOrientationChoice(TPrinter& printer, int orientationIndex) {
    if (orientationIndex == 0)
        printer.SetOrientation(TPrinterOrientation::Portrait);
    else if (orientationIndex == 1)
        printer.SetOrientation(TPrinterOrientation::Landscape);
}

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

} // namespace

void PrintScale(TSextantScaleMaker& maker, const TScaleOptions& options, int orientationIndex,
                TPrinter& printer, TCanvas* previewCanvas) {
    ApplyOrientationChoice(printer, orientationIndex);
    printer.BeginDoc();
    try {
        DrawPage(maker, options, printer);
    } catch (...) {
        FinishJob(maker, printer, previewCanvas, false);
        throw;
    }
    FinishJob(maker, printer, previewCanvas, true);
}

void PrintExactScale(TSextantScaleMaker& maker, const TScaleOptions& options,
                     const TExactSettings& settings, int orientationIndex, TPrinter& printer,
                     TCanvas* previewCanvas) {
    ApplyOrientationChoice(printer, orientationIndex);
    ApplyScaleOptions(maker, options);
    const TExactScale scale(maker, settings, printer.PageFrame());
    printer.BeginDoc();
    try {
        scale.Draw(printer.ExactCanvas());
    } catch (...) {
        FinishJob(maker, printer, previewCanvas, false);
        throw;
    }
    FinishJob(maker, printer, previewCanvas, true);
}
