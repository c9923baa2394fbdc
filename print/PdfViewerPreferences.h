// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

class QFile;

// Asks viewers to print the PDF file at actual size (/PrintScaling /None in the catalog's
// viewer preferences), so that "fit to page" does not shrink the scale by default. The file
// is updated in place; throws EPrinterError when it cannot be read or written.
void AskForActualSizePrinting(const QString& pdfPath);

// Where the last cross-reference section of an open PDF file starts, as its end says; none
// when it does not end as a PDF file ends (cut short, say).
std::optional<qint64> LastCrossReferenceOffset(QFile& pdf);
