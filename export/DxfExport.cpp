// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/DxfExport.h"

#include "engine/page/ExactScale.h"
#include "export/DxfCanvas.h"
#include "export/ExportDrawing.h"
#include "print/OutputFile.h"

void ExportDxf(const TExportOptions& options) {
    TDxfCanvas canvas;
    // The returned sheet, not the options' paper, sizes the DXF page: for a tiled scale it is the
    // assembled sheet of all the pages, and its height is what the drawing is turned over about.
    const TPageFrame sheet = DrawExactExportScale(options, canvas);
    TOutputFile file(options.Output);
    canvas.Write(file, sheet.Paper);
    file.Commit();
}
