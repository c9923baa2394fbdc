// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/Printer.h"

#include "print/CupsQueue.h"
#include "print/PdfFilePrinter.h"

#include <QCoreApplication>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPaintDevice>

namespace {

std::string Translated(const char* message) {
    return QCoreApplication::translate("Printer", message).toStdString();
}

} // namespace

TPrinter::~TPrinter() = default;

void TPrinter::SetOrientation(QPageLayout::Orientation orientation) {
    if (FPrinting)
        throw EPrinterError(PrintingInProgressMessage);
    SetDeviceOrientation(orientation);
}

void TPrinter::BeginDoc() {
    if (FPrinting)
        throw EPrinterError(PrintingInProgressMessage);
    PrepareJob();
    if (!FPainter.begin(&Device())) {
        FinishJob(false);
        throw EPrinterError(StartFailedMessage());
    }
    FPrinting = true;
    // Qt's PDF engine keeps the last job's transform (the exact drawing's millimetres) until
    // the painter's own changes; unchanged, what a classic job draws first would land off the
    // page.
    FPainter.setWorldTransform(QTransform::fromScale(2, 2));
    FPainter.resetTransform();
    // Every job starts on a fresh surface: black pen, solid white brush.
    FCanvas = TPainterCanvas(&FPainter);
    FExactCanvas = TExactCanvas(&FPainter);
}

void TPrinter::NewPage() {
    if (!FPrinting)
        throw EPrinterError(Translated(QT_TRANSLATE_NOOP("Printer", "No job to add a page to")));
    if (!NewDevicePage())
        throw EPrinterError(Translated(
            QT_TRANSLATE_NOOP("Printer", "The printer cannot print more than one page")));
}

bool TPrinter::NewDevicePage() {
    auto* paged = dynamic_cast<QPagedPaintDevice*>(&Device());
    return paged && paged->newPage();
}

void TPrinter::EndDoc() {
    EndJob(true);
}

void TPrinter::AbandonDoc() {
    EndJob(false);
}

void TPrinter::EndJob(bool completed) {
    if (!FPrinting)
        return;
    FCanvas.SetPainter(nullptr);
    FExactCanvas.SetPainter(nullptr);
    const bool deviceEnded = FPainter.end();
    FPrinting = false;
    FinishJob(completed);
    if (completed)
        CheckJobOutcome(deviceEnded);
}

int TPrinter::HorizontalResolution() const {
    return Device().logicalDpiX();
}

int TPrinter::VerticalResolution() const {
    return Device().logicalDpiY();
}

int TPrinter::PageWidth() const {
    return Device().width();
}

int TPrinter::PageHeight() const {
    return Device().height();
}

namespace {
constexpr double MillimetresPerInch = 25.4;
constexpr double MillimetresPerPoint = 25.4 / 72;

} // namespace

// The paper in the units its size is defined in (A4 is 210 x 297 mm, not Qt's 595 x 842 pt),
// the margins exactly as they were given.
TPageFrame PageFrameOf(const QPageLayout& layout) {
    const QSizeF paper = layout.fullRect(QPageLayout::Millimeter).size();
    const QMarginsF margins = layout.margins(QPageLayout::Point) * MillimetresPerPoint;
    return {paper,
            QRectF(margins.left(), margins.top(), paper.width() - margins.left() - margins.right(),
                   paper.height() - margins.top() - margins.bottom())};
}

// A device of its own knows no margins: the whole of it is printable.
TPageFrame TPrinter::PageFrame() const {
    const QSizeF size(PageWidth() * MillimetresPerInch / HorizontalResolution(),
                      PageHeight() * MillimetresPerInch / VerticalResolution());
    return {size, QRectF(QPointF(0, 0), size)};
}

// The device's origin is the top-left corner of the printable area.
TCanvas& TPrinter::ExactCanvas() {
    const QPointF origin = PageFrame().Printable.topLeft();
    QTransform toDevice;
    toDevice.scale(HorizontalResolution() / MillimetresPerInch,
                   VerticalResolution() / MillimetresPerInch);
    toDevice.translate(-origin.x(), -origin.y());
    FPainter.setWorldTransform(toDevice);
    return FExactCanvas;
}

TCanvas& TPrinter::ExactCanvas(const QPointF& sheetToPage, const QRectF& clip) {
    TCanvas& canvas = ExactCanvas();
    FPainter.translate(sheetToPage);
    FPainter.setClipRect(clip);
    return canvas;
}

std::string TPrinter::StartFailedMessage() const {
    return Translated(QT_TRANSLATE_NOOP("Printer", "The printer could not start the job"));
}

TSystemPrinter::TSystemPrinter(QPrinter::PrinterMode mode)
    : FPrinter(std::make_unique<QPrinter>(mode)) {}

TSystemPrinter::~TSystemPrinter() {
    // The job must end while the QPrinter still exists; a failure found now has no one to tell.
    AbandonDoc();
}

QPageLayout::Orientation TSystemPrinter::DeviceOrientation() const {
    return FPrinter->pageLayout().orientation();
}

void TSystemPrinter::SetDeviceOrientation(QPageLayout::Orientation orientation) {
    FPrinter->setPageOrientation(orientation);
}

bool TSystemPrinter::CanPrint() const {
    // With no system printer Qt silently falls back to a PDF printer without a file, whose
    // jobs produce nothing at all.
    if (FPrinter->outputFormat() == QPrinter::PdfFormat)
        return !FPrinter->outputFileName().isEmpty();
    return FPrinter->isValid() && !FPrinter->printerName().isEmpty();
}

void TSystemPrinter::PrepareJob() {
    if (!CanPrint())
        throw EPrinterError(Translated(NoPrinterMessage));
    // The job carries no document name.
    FPrinter->setDocName(QString());
    if (FPrinter->outputFormat() == QPrinter::PdfFormat) {
        PrepareFile();
        return;
    }
    if (!PrintsToSpooler())
        return;
    const TCupsQueue queue(FPrinter->printerName().toStdString());
    if (!queue.AcceptsJobs())
        throw EPrinterError(MessageForQueue(NotAcceptingJobsMessage));
    if (queue.IsStopped())
        throw EPrinterError(MessageForQueue(StoppedMessage));
    FJobIdBefore = queue.LatestOwnJobId();
}

// Qt's PDF writer ignores failed writes: it writes a file of its own, checked once the job is
// over and only then delivered.
void TSystemPrinter::PrepareFile() {
    FOutputName = FPrinter->outputFileName();
    FOutput = std::make_unique<TOutputFile>(FOutputName);
    FPrinter->setOutputFileName(FOutput->NamedWriterPath());
}

void TSystemPrinter::FinishJob(bool completed) {
    if (!FOutput)
        return;
    const std::unique_ptr<TOutputFile> output = std::move(FOutput);
    const QString written = FPrinter->outputFileName();
    FPrinter->setOutputFileName(FOutputName);
    if (completed)
        DeliverPdf(written, *output, FOutputName, FFinishPdf);
}

TPageFrame TSystemPrinter::PageFrame() const {
    return PageFrameOf(FPrinter->pageLayout());
}

std::string TSystemPrinter::StartFailedMessage() const {
    const QString message =
        FPrinter->outputFormat() == QPrinter::PdfFormat
            ? QCoreApplication::translate("Printer",
                                          "Printing could not start on the file \"%1\"\r\nClick "
                                          "\"choose Printer..\" and choose another printer or file")
                  .arg(FPrinter->outputFileName())
            : QCoreApplication::translate("Printer",
                                          "Printing could not start on the printer \"%1\"\r\nClick "
                                          "\"choose Printer..\" and choose another printer or file")
                  .arg(FPrinter->printerName());
    return message.toStdString();
}

bool TSystemPrinter::PrintsToSpooler() const {
    return FPrinter->outputFormat() == QPrinter::NativeFormat;
}

std::string TSystemPrinter::MessageForQueue(const char* message) const {
    return QCoreApplication::translate("Printer", message)
        .arg(FPrinter->printerName())
        .toStdString();
}

void TSystemPrinter::CheckJobOutcome(bool deviceEnded) {
    if (!PrintsToSpooler())
        return;
    // Qt's print engine hands the page to CUPS as it ends and drops the answer, but the answer
    // is still CUPS's last one on this thread: read it before asking anything else.
    const std::string refusal = TCupsQueue::LastRequestFailure();
    if (!refusal.empty())
        throw EPrinterError(MessageForQueue(JobRefusedMessage) + ":\r\n" + refusal);
    if (!deviceEnded)
        throw EPrinterError(MessageForQueue(JobRefusedMessage));
    const TCupsQueue queue(FPrinter->printerName().toStdString());
    const int jobId = queue.LatestOwnJobId();
    if (jobId > FJobIdBefore && queue.JobFailed(jobId))
        throw EPrinterError(MessageForQueue(JobFailedMessage));
}
