// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/PdfFilePrinter.h"

#include "print/OutputFile.h"
#include "print/PdfViewerPreferences.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QPageLayout>

namespace {

// A PDF ends with the offset of its cross-reference table: a file cut short or missing a
// piece on the way has no such end, or the table is not where it says.
bool IsCompletePdf(QIODevice& pdf) {
    // Example: with a table offset of 1200 in a file of 1000 bytes, the check fails before any
    // seek; an absent offset also fails.
    const std::optional<qint64> table = LastCrossReferenceOffset(pdf);
    return table && *table < pdf.size() && pdf.seek(*table) && pdf.read(4) == "xref";
}

bool IsCompletePdf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && IsCompletePdf(static_cast<QIODevice&>(file));
}

bool IsCompletePdf(const QByteArray& pdf) {
    // QBuffer needs a non-const array, so it reads from a copy that shares the data with pdf.
    QByteArray bytes = pdf;
    QBuffer buffer(&bytes);
    return buffer.open(QIODevice::ReadOnly) && IsCompletePdf(static_cast<QIODevice&>(buffer));
}

EOutputError NotWhole(const QString& name) {
    return EOutputError(
        QCoreApplication::translate("PdfFilePrinter",
                                    "Cannot write %1: the PDF printer could not write the "
                                    "whole page (is the disk of the temporary folder full?)")
            .arg(name));
}

} // namespace

void DeliverPdf(const QString& written, TOutputFile& output, const QString& name,
                const std::function<void(const QString&)>& finisher) {
    // The check and the finisher come before Commit, so if either throws, the output is never
    // committed and the target file is left as it was.
    if (!IsCompletePdf(written))
        throw NotWhole(name);
    if (finisher)
        finisher(written);
    output.Commit();
}

void DeliverPdf(const QByteArray& written, TOutputFile& output, const QString& name,
                const std::function<QByteArray(const QByteArray&)>& finisher) {
    if (!IsCompletePdf(written))
        throw NotWhole(name);
    // Write failures are only recorded here; Commit is what throws them.
    output.write(finisher ? finisher(written) : written);
    output.Commit();
}

// FWritten is declared before FWriter, so the buffer already exists when the writer is given its
// address.
TPdfFilePrinter::TPdfFilePrinter(const QString& path) : FName(path), FWriter(&FWritten) {}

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
    // The output is opened first, so a bad path throws EOutputError before anything else starts.
    FOutput = std::make_unique<TOutputFile>(FName);
    // This empties what a previous job left in the buffer.
    FWritten.close();
    FWritten.setData(QByteArray());
    if (!FWritten.open(QIODevice::WriteOnly)) {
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
    // Moving the output out makes a second FinishJob return at once. When the job is not
    // completed, the output is dropped without a Commit, so nothing is replaced.
    const std::unique_ptr<TOutputFile> output = std::move(FOutput);
    FWritten.close();
    const QByteArray written = FWritten.data();
    FWritten.setData(QByteArray());
    if (completed)
        DeliverPdf(written, *output, FName, FFinishPdf);
}
