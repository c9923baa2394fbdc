// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/PdfFilePrinter.h"

#include "print/OutputFile.h"
#include "print/PdfViewerPreferences.h"

#include <QCoreApplication>
#include <QPageLayout>

namespace {

// A PDF ends with the offset of its cross-reference table: a file cut short or missing a
// piece on the way has no such end, or the table is not where it says.
bool IsCompletePdf(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const std::optional<qint64> table = LastCrossReferenceOffset(file);
    return table && *table < file.size() && file.seek(*table) && file.read(4) == "xref";
}

} // namespace

void DeliverPdf(const QString& written, TOutputFile& output, const QString& name,
                const std::function<void(const QString&)>& finisher) {
    if (!IsCompletePdf(written))
        throw EOutputError(
            QCoreApplication::translate("PdfFilePrinter",
                                        "Cannot write %1: the PDF printer could not write the "
                                        "whole page (is the disk of the temporary folder full?)")
                .arg(name));
    if (finisher)
        finisher(written);
    output.Commit();
}

TPdfFilePrinter::TPdfFilePrinter(const QString& path) : FName(path), FWriter(&FScratch) {}

TPdfFilePrinter::~TPdfFilePrinter() {
    // The job must end while the writer still exists.
    AbandonDoc();
}

QPageLayout::Orientation TPdfFilePrinter::DeviceOrientation() const {
    return FWriter.pageLayout().orientation();
}

void TPdfFilePrinter::SetDeviceOrientation(QPageLayout::Orientation orientation) {
    FWriter.setPageOrientation(orientation);
}

void TPdfFilePrinter::PrepareJob() {
    FOutput = std::make_unique<TOutputFile>(FName);
    FScratch.setFileName(FOutput->NamedWriterPath());
    if (!FScratch.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        FOutput.reset();
        throw EPrinterError(StartFailedMessage());
    }
}

std::string TPdfFilePrinter::StartFailedMessage() const {
    return QCoreApplication::translate("Printer", "Printing could not start on the file \"%1\"")
        .arg(FName)
        .toStdString();
}

TPageFrame TPdfFilePrinter::PageFrame() const {
    return PageFrameOf(FWriter.pageLayout());
}

void TPdfFilePrinter::FinishJob(bool completed) {
    if (!FOutput)
        return;
    const std::unique_ptr<TOutputFile> output = std::move(FOutput);
    FScratch.close();
    if (completed)
        DeliverPdf(FScratch.fileName(), *output, FName, FFinishPdf);
}
