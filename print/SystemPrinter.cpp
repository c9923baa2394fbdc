// SPDX-License-Identifier: GPL-3.0-or-later
// The system's printers, through Qt's print support and CUPS: apart from the printer layer,
// so that a program printing only to files (the exporter) loads neither.
#include "print/Printer.h"

#include "print/CupsQueue.h"
#include "print/PdfFilePrinter.h"

#include <QCoreApplication>
#include <QPageLayout>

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
        throw EPrinterError(QCoreApplication::translate("Printer", NoPrinterMessage).toStdString());
    // The job carries no document name.
    FPrinter->setDocName(QString());
    if (FPrinter->outputFormat() == QPrinter::PdfFormat) {
        PrepareFile();
        return;
    }
    if (!PrintsToSpooler())
        return;
    // Without the library no queue can be asked and no job's outcome known: better no print
    // than a success no one checked.
    if (const std::string failure = TCupsQueue::LoadFailure(); !failure.empty())
        throw EPrinterError(MessageForQueue(NoPrintSystemMessage) + ":\r\n" + failure);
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
