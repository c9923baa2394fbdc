// SPDX-License-Identifier: GPL-3.0-or-later
#include "DxfExport.h"

#include "DxfCanvas.h"
#include "ExactScale.h"
#include "ExportDrawing.h"
#include "OutputFile.h"

void ExportDxf(const TExportOptions& options) {
    TDxfCanvas canvas;
    const TPageFrame sheet = DrawExactExportScale(options, canvas);
    TOutputFile file(options.Output);
    canvas.Write(file, sheet.Paper);
    file.Commit();
}
