// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/PdfExport.h"

#include "engine/page/ExactScale.h"
#include "engine/scale/Legibility.h"
#include "engine/scale/SextantScaleMaker.h"
#include "export/ExportDrawing.h"
#include "export/ExportError.h"
#include "print/PdfFilePrinter.h"
#include "print/PdfViewerPreferences.h"
#include "print/PrintScale.h"
#include "print/Printer.h"

#include <QCoreApplication>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>

namespace {

// The file is written as every format is written: checked, and in one step. No QPrinter: its
// constructor asks the print server for a default printer.
void SetUpPdfPrinter(TPdfFilePrinter& printer, const TExportOptions& options) {
    QPdfWriter& writer = printer.Writer();
    writer.setResolution(options.Dpi());
    // The print command turns the page to the chosen orientation.
    writer.setPageLayout(QPageLayout(QPageSize(options.Description.Paper), QPageLayout::Portrait,
                                     ExportPageMargins(), QPageLayout::Point));
    printer.SetPdfFinisher([name = options.Output](const QByteArray& pdf) {
        try {
            return FinishedPdf(pdf, name);
        } catch (const EPrinterError& error) {
            throw EExportError(QString::fromUtf8(error.what()));
        }
    });
}

EExportError PdfPrinterFailure(const TExportOptions& options, const EPrinterError& error) {
    // The printer's own message speaks of the window's buttons.
    return EExportError(
        QCoreApplication::translate("Exporter", "Cannot write %1: the PDF printer failed (%2)")
            .arg(options.Output, QString::fromUtf8(error.what()).replace("\r\n", " ")));
}

// What the printer's dots do to the readings, told without stopping.
// printed is the made-to-measure layout as it was printed; none for the classic drawing.
void WarnOfLegibility(const TExactScale* printed, const TExportOptions& options,
                      const TPrinter& printer) {
    std::optional<QString> warning;
    if (printed) {
        const int dpi = options.Description.Dpi.value_or(TExportOptions::ExactPrinterDpi);
        warning = TLegibility::ExactWarning(*printed, options.Description.Scale.MirrorSextant, dpi,
                                            options.Description.Exact.LineWidthMm);
        if (const auto ruler = printed->CheckRulerWarning())
            ExportWarning(options, *ruler);
    } else {
        warning = TLegibility::ClassicWarning(options.Description.Scale, printer.PageWidth(),
                                              printer.PageHeight(), printer.VerticalResolution());
    }
    if (warning)
        ExportWarning(options, *warning);
}

} // namespace

void ExportPdf(const TExportOptions& options) {
    TPdfFilePrinter printer(options.Output);
    SetUpPdfPrinter(printer, options);
    TSextantScaleMaker maker;
    SetExportFont(maker, options);
    std::optional<TExactPrint> printed;
    try {
        // No preview to point the maker back at.
        if (options.Exact()) {
            printed.emplace(PrintExactScale(maker, options.Description.Scale,
                                            options.Description.Exact,
                                            options.Description.Orientation, printer, nullptr));
            NoteTiling(options, printed->Tiles);
            if (printed->DrumOnItsOwnPage)
                ExportNote(options, QCoreApplication::translate(
                                        "Exporter", "the drum has no room beside the arc and "
                                                    "takes a page of its own, page %1")
                                        .arg(printed->Tiles.Pages() + 1));
            if (options.Report)
                options.Report->Pages =
                    printed->Tiles.Pages() + (printed->DrumOnItsOwnPage ? 1 : 0);
        } else
            PrintScale(maker, options.Description.Scale, options.Description.Orientation, printer,
                       nullptr);
    } catch (const EPrinterError& error) {
        throw PdfPrinterFailure(options, error);
    }
    WarnOfLegibility(printed ? &*printed->Layout : nullptr, options, printer);
}

void ExportCalibrationPage(const TExportOptions& options) {
    // Without a face the page would print its bars but none of its numbers or instructions.
    RequireInstalledFonts(TFont());
    TPdfFilePrinter printer(options.Output);
    SetUpPdfPrinter(printer, options);
    try {
        PrintCalibrationPage(printer, options.Description.Orientation);
    } catch (const EPrinterError& error) {
        throw PdfPrinterFailure(options, error);
    }
}
