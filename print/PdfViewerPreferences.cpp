// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/PdfViewerPreferences.h"

#include "print/Printer.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>

#include <algorithm>
#include <exception>
#include <string>

namespace {

[[noreturn]] void Fail(const QString& path, const QString& reason) {
    throw EPrinterError(
        QCoreApplication::translate("PdfViewerPreferences", "Cannot finish the PDF file %1: %2")
            .arg(path, reason)
            .toStdString());
}

// One entry of a cross-reference table: always 20 bytes.
std::string CrossReferenceEntry(qint64 offset, int generation) {
    return QStringLiteral("%1 %2 n \n")
        .arg(offset, 10, 10, QLatin1Char('0'))
        .arg(generation, 5, 10, QLatin1Char('0'))
        .toStdString();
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

// An incremental update: the catalog again with the preference, appended with its own
// cross-reference section and trailer, which point back at the file's own. Every page stays
// where it is, so the cost does not grow with the pages; qpdf reads the catalog and the
// trailer and writes them out.
void AskForActualSizePrinting(const QString& pdfPath) {
    QFile file(pdfPath);
    if (!file.open(QIODevice::ReadWrite))
        Fail(pdfPath, file.errorString());
    const std::optional<qint64> previous = LastCrossReferenceOffset(file);
    if (!previous)
        Fail(pdfPath, QCoreApplication::translate("PdfViewerPreferences",
                                                  "it does not end as a PDF file ends"));
    std::string update;
    try {
        file.seek(0);
        const QByteArray bytes = file.readAll();
        QPDF pdf;
        pdf.processMemoryFile("pdf", bytes.constData(), size_t(bytes.size()));
        QPDFObjectHandle root = pdf.getRoot();
        QPDFObjectHandle catalog = root.shallowCopy();
        QPDFObjectHandle preferences = catalog.getKey("/ViewerPreferences");
        preferences = preferences.isDictionary() ? preferences.shallowCopy()
                                                 : QPDFObjectHandle::newDictionary();
        preferences.replaceKey("/PrintScaling", QPDFObjectHandle::newName("/None"));
        catalog.replaceKey("/ViewerPreferences", preferences);
        QPDFObjectHandle trailer = pdf.getTrailer().shallowCopy();
        trailer.replaceKey("/Prev", QPDFObjectHandle::newInteger(*previous));
        const qint64 catalogOffset = bytes.size() + 1;
        update = "\n" + std::to_string(root.getObjectID()) + " " +
                 std::to_string(root.getGeneration()) + " obj\n" + catalog.unparse() + "\nendobj\n";
        const qint64 tableOffset = catalogOffset + qint64(update.size()) - 1;
        update += "xref\n" + std::to_string(root.getObjectID()) + " 1\n" +
                  CrossReferenceEntry(catalogOffset, root.getGeneration()) + "trailer\n" +
                  trailer.unparse() + "\nstartxref\n" + std::to_string(tableOffset) + "\n%%EOF\n";
    } catch (const std::exception& error) {
        Fail(pdfPath, QString::fromLocal8Bit(error.what()));
    }
    if (!file.seek(file.size()) ||
        file.write(update.data(), qint64(update.size())) != qint64(update.size()) || !file.flush())
        Fail(pdfPath, file.errorString());
}
