// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

class QIODevice;

// Finishes a PDF file as Qt's writer wrote it: asks viewers to print it at actual size
// (/PrintScaling /None in the catalog's viewer preferences), so that "fit to page" does not
// shrink the scale by default, and packs its objects, so that a page costs little more than
// its ink. The file is rewritten in place (it is the output's own temporary file); throws
// EPrinterError when it cannot be read or written.
void FinishPdfFile(const QString& pdfPath);
// The same on a PDF file's bytes, named for the message: the bytes to write.
QByteArray FinishedPdf(const QByteArray& pdf, const QString& name);

// Where the last cross-reference section of an open PDF file (or its bytes) starts, as its end
// says; none when it does not end as a PDF file ends (cut short, say).
std::optional<qint64> LastCrossReferenceOffset(QIODevice& pdf);
