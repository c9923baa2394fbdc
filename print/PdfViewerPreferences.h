// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Asks viewers to print the PDF file at actual size (/PrintScaling /None in the catalog's
// viewer preferences), so that "fit to page" does not shrink the scale by default. The file
// is rewritten in place; throws EPrinterError when it cannot be read or written.
void AskForActualSizePrinting(const QString& pdfPath);
