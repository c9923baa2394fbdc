// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/TraceExport.h"

#include "engine/surfaces/ExactCanvas.h"
#include "engine/surfaces/PainterCanvas.h"
#include "engine/surfaces/RecordingCanvas.h"
#include "export/ExportDrawing.h"
#include "export/ExportError.h"
#include "print/OutputFile.h"

#include <QCoreApplication>
#include <QPainter>
#include <QTextStream>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

// The recording lies over a real canvas on an image of the target's resolution, so the
// metrics in the trace are those of the real font on such a device. Metrics do not depend on
// the image's size, so a single pixel serves and a large trace costs no memory.
void DrawTrace(const TExportOptions& options, QTextStream& out) {
    if (options.Exact()) {
        // The exact drawing's metrics belong to no device.
        TExactCanvas metrics;
        TRecordingCanvas recorder(metrics, out, TTraceUnits::Millimetres);
        DrawExactExportScale(options, recorder);
        return;
    }
    QImage image = ExportImage(options, QSize(1, 1));
    QPainter painter(&image);
    TPainterCanvas canvas(&painter);
    TRecordingCanvas recorder(canvas, out);
    DrawExportScale(options, recorder);
}

void TraceToStandardOutput(const TExportOptions& options) {
    QTextStream out(stdout);
    try {
        DrawTrace(options, out);
    } catch (...) {
        out.flush();
        throw;
    }
    out.flush();
    // A full disk or a closed pipe shows only when the last buffer goes out.
    if (std::fflush(stdout) != 0 || std::ferror(stdout))
        throw EExportError(
            QCoreApplication::translate("Exporter", "Cannot write the trace to standard output: %1")
                .arg(QString::fromLocal8Bit(std::strerror(errno))));
}

// Like the other formats, the file appears only when the whole drawing succeeded.
void TraceToFile(const TExportOptions& options) {
    TOutputFile file(options.Output);
    QTextStream out(&file);
    DrawTrace(options, out);
    out.flush();
    file.Commit();
}

} // namespace

void ExportTrace(const TExportOptions& options) {
    if (options.Output.isEmpty())
        TraceToStandardOutput(options);
    else
        TraceToFile(options);
}
