#include "DxfExport.h"

#include "DxfCanvas.h"
#include "ExactScale.h"
#include "ExportDrawing.h"
#include "FileReplacement.h"

void ExportDxf(const TExportOptions& options) {
    TDxfCanvas canvas;
    DrawExactExportScale(options, canvas);
    // The DXF library writes to a file name, not to a device.
    TFileReplacement file(options.Output);
    canvas.Write(file.TemporaryPath(), ExportPageFrame(options).Paper);
    file.Commit();
}
