// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/PdfViewerPreferences.h"

#include "print/Printer.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFWriter.hh>

#include <algorithm>
#include <exception>
#include <memory>

namespace {

[[noreturn]] void Fail(const QString& path, const QString& reason) {
    throw EPrinterError(
        QCoreApplication::translate("PdfViewerPreferences", "Cannot finish the PDF file %1: %2")
            .arg(path, reason)
            .toStdString());
}

} // namespace

std::optional<qint64> LastCrossReferenceOffset(QFile& pdf) {
    if (pdf.size() < 16)
        return std::nullopt;
    const qint64 tailSize = std::min<qint64>(pdf.size(), 1024);
    if (!pdf.seek(pdf.size() - tailSize))
        return std::nullopt;
    static const QRegularExpression end(QStringLiteral("startxref\\s+(\\d+)\\s+%%EOF\\s*$"));
    const QRegularExpressionMatch match = end.match(QString::fromLatin1(pdf.read(tailSize)));
    bool number = false;
    const qint64 offset = match.captured(1).toLongLong(&number);
    if (!match.hasMatch() || !number)
        return std::nullopt;
    return offset;
}

// Qt's writer gives each page's dictionary, resources and annotations objects of their own,
// uncompressed, and the cross-reference table 20 bytes an object: some 500 bytes a page besides
// what it draws, more than the drawing on a tiled scale of many pages. Rewritten by qpdf, every
// object that is not a stream goes compressed into object streams, the table into a
// cross-reference stream; the streams themselves (the pages' contents, the fonts) are kept
// byte for byte as Qt wrote them.
void FinishPdfFile(const QString& pdfPath) {
    std::shared_ptr<Buffer> finished;
    try {
        QFile file(pdfPath);
        if (!file.open(QIODevice::ReadOnly))
            Fail(pdfPath, file.errorString());
        const QByteArray bytes = file.readAll();
        QPDF pdf;
        pdf.processMemoryFile("pdf", bytes.constData(), size_t(bytes.size()));
        QPDFObjectHandle catalog = pdf.getRoot();
        QPDFObjectHandle preferences = catalog.getKey("/ViewerPreferences");
        if (!preferences.isDictionary())
            preferences = QPDFObjectHandle::newDictionary();
        preferences.replaceKey("/PrintScaling", QPDFObjectHandle::newName("/None"));
        catalog.replaceKey("/ViewerPreferences", preferences);
        QPDFWriter writer(pdf);
        writer.setOutputMemory();
        writer.setObjectStreamMode(qpdf_o_generate);
        writer.setStreamDataMode(qpdf_s_preserve);
        writer.write();
        finished = writer.getBufferSharedPointer();
    } catch (const std::exception& error) {
        Fail(pdfPath, QString::fromLocal8Bit(error.what()));
    }
    QFile file(pdfPath);
    const auto size = qint64(finished->getSize());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(reinterpret_cast<const char*>(finished->getBuffer()), size) != size ||
        !file.flush())
        Fail(pdfPath, file.errorString());
}
