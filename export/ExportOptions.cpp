// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/ExportOptions.h"

// An explicit resolution wins; otherwise pdf takes 1200, even made to measure, exact images 600
// and classic ones 96.
int TExportOptions::Dpi() const {
    if (Description.Dpi)
        return *Description.Dpi;
    if (Format == TExportFormat::Pdf)
        return PageDpi;
    return Exact() ? ExactImageDpi : ImageDpi;
}
