// SPDX-License-Identifier: GPL-3.0-or-later
// Prints the CD layout through the program's own print path to a named system printer,
// measures the disc in a PDF that a printer produced, or prints a made-to-measure sextant of
// the radius given on A4 with the window's Print scale and tells what the window then said:
// its status bar ("status: ...") or its failure box ("failure: ...").
//   PrintSpoolerCheck print QUEUE
//   PrintSpoolerCheck measure FILE.pdf THRESHOLD
//   PrintSpoolerCheck window QUEUE RADIUS_MM
#include "PrintMeasure.h"
#include "print/PrintScale.h"
#include "print/Printer.h"

#include "engine/scale/SextantScaleMaker.h"
#include "engine/surfaces/PainterCanvas.h"
#include "ui/GraduatorApplication.h"
#include "ui/OverlayStatusBar.h"
#include "ui/fGraduator.h"

#include <QMessageBox>
#include <QPushButton>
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

// The click goes through the event loop as a user's does, so that a failure reaches the
// application's handler and its box.
int PrintFromTheWindow(TGraduatorApplication& app, const QString& queue, double radiusMm,
                       QTextStream& out) {
    QString failure;
    app.FailureReporter().SetPresenter([&](QMessageBox& box) { failure = box.text(); });
    TFormGraduator form;
    form.Printer().QtPrinter().setPrinterName(queue);
    if (form.Printer().QtPrinter().printerName() != queue) {
        out << "printer \"" << queue << "\" is not available\n";
        return 2;
    }
    TScaleDescription scale;
    scale.Scale.InstrumentType = 0;
    scale.Geometry = TGeometry::MadeToMeasure;
    scale.Exact.RadiusMm = radiusMm;
    scale.Paper = QPageSize::A4;
    scale.Orientation = QPageLayout::Portrait;
    form.SetScale(scale);
    form.show();
    QMetaObject::invokeMethod(form.BPrint, &QPushButton::click, Qt::QueuedConnection);
    // The click, then the box the failure reporter shows from the event loop.
    for (int round = 0; round < 10 || app.FailureReporter().IsBusy(); ++round)
        QCoreApplication::processEvents();
    const QString status = form.StatusBar->currentMessage();
    if (!status.isEmpty())
        out << "status: " << status << '\n';
    if (!failure.isEmpty())
        out << "failure: " << failure << '\n';
    return !failure.isEmpty() ? 1 : status.isEmpty() ? 2 : 0;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TGraduatorApplication app(argc, argv);
    QTextStream out(stdout);
    const QStringList args = app.arguments();
    if (args.size() == 3 && args[1] == "print")
        return PrintCdLayout(args[2], out);
    if (args.size() == 4 && args[1] == "measure")
        return MeasureDisc(args[2], args[3].toInt(), out);
    if (args.size() == 4 && args[1] == "window")
        return PrintFromTheWindow(app, args[2], args[3].toDouble(), out);
    out << "usage: PrintSpoolerCheck print QUEUE | measure FILE.pdf THRESHOLD | window QUEUE "
           "RADIUS_MM\n";
    return 2;
}
