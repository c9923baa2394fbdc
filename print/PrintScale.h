#pragma once

#include "ScaleSetup.h"

class TCanvas;
class TPrinter;
class TSextantScaleMaker;

// Prints the scale on one page of the printer. orientationIndex is the print-orientation
// choice (0 portrait, 1 landscape, anything else keeps the printer's). The page is drawn by
// the same DrawScale as the preview, sized to the page and resolution; whatever happens the
// job is ended and the maker is pointed back at previewCanvas. Throws EScaleError or
// EPrinterError.
void PrintScale(TSextantScaleMaker& maker, const TScaleOptions& options, int orientationIndex,
                TPrinter& printer, TCanvas* previewCanvas);
