// SPDX-License-Identifier: GPL-3.0-or-later
#include "PdfViewerPreferences.h"

#include "Printer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFWriter.hh>

#include <cstdio>
#include <exception>

namespace {

[[noreturn]] void Fail(const QString& path, const QString& reason) {
    throw EPrinterError(
        QStringLiteral("Cannot finish the PDF file %1: %2").arg(path, reason).toStdString());
}

} // namespace

void AskForActualSizePrinting(const QString& pdfPath) {
    // qpdf reads the original while it writes, so the result goes to a file beside it first.
    QTemporaryFile rewritten(QFileInfo(pdfPath).dir().filePath(QStringLiteral(".pdf-XXXXXX")));
    if (!rewritten.open())
        Fail(pdfPath, rewritten.errorString());
    rewritten.close();
    try {
        // qpdf keeps the names it is given and reads them again later: they must outlive it.
        const QByteArray original = QFile::encodeName(pdfPath);
        const QByteArray result = QFile::encodeName(rewritten.fileName());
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
    QFile::setPermissions(rewritten.fileName(), QFileInfo(pdfPath).permissions());
    if (std::rename(QFile::encodeName(rewritten.fileName()).constData(),
                    QFile::encodeName(pdfPath).constData()) != 0)
        Fail(pdfPath, QStringLiteral("it could not be replaced"));
    rewritten.setAutoRemove(false);
}
