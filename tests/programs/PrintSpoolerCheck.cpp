// SPDX-License-Identifier: GPL-3.0-or-later
// Prints the CD layout through the program's own print path to a named system printer, or
// measures the disc in a PDF that a printer produced.
//   PrintSpoolerCheck print QUEUE
//   PrintSpoolerCheck measure FILE.pdf THRESHOLD
#include "PrintMeasure.h"
#include "print/PrintScale.h"
#include "print/Printer.h"

#include "engine/scale/SextantScaleMaker.h"
#include "engine/surfaces/PainterCanvas.h"

#include <QGuiApplication>
#include <QTextStream>

#include <cstdlib>
#include <exception>

namespace {

int PrintCdLayout(const QString& queue, QTextStream& out) {
    TSystemPrinter printer;
    printer.QtPrinter().setPrinterName(queue);
    if (!printer.CanPrint() || printer.QtPrinter().printerName() != queue) {
        out << "printer \"" << queue << "\" is not available\n";
        return 2;
    }
    TSextantScaleMaker maker;
    TPainterCanvas preview;
    TScaleOptions options;
    options.CDSextant = true;
    options.DivPerDegree = 1;
    try {
        PrintScale(maker, options, QPageLayout::Portrait, printer, &preview);
    } catch (const std::exception& failure) {
        out << "printing failed: " << failure.what() << '\n';
        return 1;
    }
    out << "printed on \"" << queue << "\" at " << printer.VerticalResolution()
        << " dpi, PixelsPerCm " << maker.PixelsPerCm << '\n';
    return 0;
}

int MeasureDisc(const QString& pdf, int threshold, QTextStream& out) {
    QString error;
    const QImage page = RasterisePdf(pdf, 600, &error);
    if (page.isNull()) {
        out << error << '\n';
        return 1;
    }
    const QRect ink = InkBounds(page, threshold);
    // Nothing stands out sideways from the disc outline: the ink's width is its diameter.
    out << "disc " << ink.width() << " pixels across at 600 dpi (expected "
        << CdDiscDiameterAt600Dpi << " +-2)\n";
    return std::abs(ink.width() - CdDiscDiameterAt600Dpi) <= 2 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream out(stdout);
    const QStringList args = app.arguments();
    if (args.size() == 3 && args[1] == "print")
        return PrintCdLayout(args[2], out);
    if (args.size() == 4 && args[1] == "measure")
        return MeasureDisc(args[2], args[3].toInt(), out);
    out << "usage: PrintSpoolerCheck print QUEUE | measure FILE.pdf THRESHOLD\n";
    return 2;
}
