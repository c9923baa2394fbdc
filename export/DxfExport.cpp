// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/DxfExport.h"

#include "engine/page/ExactScale.h"
#include "export/DxfCanvas.h"
#include "export/ExportDrawing.h"
#include "export/ExportError.h"
#include "export/ExportOptionTable.h"
#include "print/OutputFile.h"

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
