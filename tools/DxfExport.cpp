// SPDX-License-Identifier: GPL-3.0-or-later
#include "DxfExport.h"

#include "DxfCanvas.h"
#include "ExactScale.h"
#include "ExportDrawing.h"
#include "ExportError.h"
#include "OutputFile.h"

#include <QFile>

namespace {

// The DXF library does not check its writes; a whole drawing ends with the EOF entry.
bool EndsWithEofEntry(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() < 8)
        return false;
    file.seek(file.size() - 8);
    return file.read(8).trimmed().endsWith("\nEOF");
}

} // namespace

void ExportDxf(const TExportOptions& options) {
    TDxfCanvas canvas;
    const TPageFrame sheet = DrawExactExportScale(options, canvas);
    // The DXF library writes to a file name, not to a device.
    TOutputFile file(options.Output);
    const QString written = file.NamedWriterPath();
    canvas.Write(written, sheet.Paper);
    if (!EndsWithEofEntry(written))
        throw EExportError(QStringLiteral("Cannot write %1: the DXF writer could not write the "
                                          "whole drawing (is the disk of the temporary folder "
                                          "full?)")
                               .arg(options.Output));
    file.Commit();
}
