#pragma once

#include "ScaleSetup.h"

class QWidget;
class TCanvas;
class TPrinter;
class TSextantScaleMaker;
class TSystemPrinter;

// Prints the scale on one page of the printer. orientationIndex is the print-orientation
// choice (0 portrait, 1 landscape, anything else keeps the printer's). The page is drawn by
// the same DrawScale as the preview, sized to the page and resolution; whatever happens the
// job is ended and the maker is pointed back at previewCanvas. Throws EScaleError or
// EPrinterError.
void PrintScale(TSextantScaleMaker& maker, const TScaleOptions& options, int orientationIndex,
                TPrinter& printer, TCanvas* previewCanvas);

// Qt's page set-up dialog on the printer; the choice is taken over only on OK.
bool ShowPrinterSetupDialog(TSystemPrinter& printer, QWidget* parent);

// Qt's print dialog on the printer, to choose the printer or a PDF file; taken over only on
// OK, and it prints nothing by itself.
bool ShowPrinterChoiceDialog(TSystemPrinter& printer, QWidget* parent);
