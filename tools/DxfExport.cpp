// SPDX-License-Identifier: GPL-3.0-or-later
#include "DxfExport.h"

#include "DxfCanvas.h"
#include "ExactScale.h"
#include "ExportDrawing.h"
#include "ExportError.h"
#include "ExportOptionTable.h"
#include "OutputFile.h"

void ExportDxf(const TExportOptions& options) {
    // The window's scale may be negative; the command line refuses it before this.
    if (options.Description.Exact.Negative)
        throw EExportError(WhyOptionDoesNotApply(QStringLiteral("negative"), options.Format, true));
    TDxfCanvas canvas;
    const TPageFrame sheet = DrawExactExportScale(options, canvas);
    TOutputFile file(options.Output);
    canvas.Write(file, sheet.Paper);
    file.Commit();
}
