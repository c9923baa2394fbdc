// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExactExportScale.h"

#include "ExportDrawing.h"
#include "ScaleSetup.h"

// The maker gets its font and scale options first, because the exact scale is then built from that
// configured maker and the page frame.
TExactExportScale::TExactExportScale(const TExportOptions& options) {
    SetExportFont(Maker_, options);
    ApplyScaleOptions(Maker_, options.Description.Scale);
    Scale_.emplace(Maker_, options.Description.Exact, ExportPageFrame(options));
}
