// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/PdfViewerPreferences.h"

#include "print/Printer.h"
#include "print/TemporaryFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFWriter.hh>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>

namespace {

[[noreturn]] void Fail(const QString& path, const QString& reason) {
    throw EPrinterError(
        QCoreApplication::translate("PdfViewerPreferences", "Cannot finish the PDF file %1: %2")
            .arg(path, reason)
            .toStdString());
}

} // namespace

void AskForActualSizePrinting(const QString& pdfPath) {
    // qpdf reads the original while it writes, so the result goes to a file beside it first.
    // qpdf keeps the names it is given and reads them again later: they must outlive it.
    const QByteArray original = QFile::encodeName(pdfPath);
    const qsizetype slash = original.lastIndexOf('/');
    TTemporaryFile rewritten;
    if (!rewritten.Make((slash < 0 ? QByteArray(".") : original.left(slash)) + "/.pdf-XXXXXX") ||
        !rewritten.Close())
        Fail(pdfPath, QString::fromLocal8Bit(std::strerror(errno)));
    try {
        const QByteArray& result = rewritten.Path();
        QPDF pdf;
        pdf.processFile(original.constData());
        QPDFObjectHandle root = pdf.getRoot();
        QPDFObjectHandle preferences = root.getKey("/ViewerPreferences");
        if (!preferences.isDictionary()) {
            preferences = QPDFObjectHandle::newDictionary();
            root.replaceKey("/ViewerPreferences", preferences);
        }
        preferences.replaceKey("/PrintScaling", QPDFObjectHandle::newName("/None"));
        QPDFWriter writer(pdf, result.constData());
        writer.write();
    } catch (const std::exception& error) {
        Fail(pdfPath, QString::fromLocal8Bit(error.what()));
    }
    // Keep the original file's permissions.
    QFile::setPermissions(QFile::decodeName(rewritten.Path()), QFileInfo(pdfPath).permissions());
    if (std::rename(rewritten.Path().constData(), original.constData()) != 0)
        Fail(pdfPath,
             QCoreApplication::translate("PdfViewerPreferences", "it could not be replaced"));
    rewritten.Release();
}
