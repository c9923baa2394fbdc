#include "TraceExport.h"

#include "ExportDrawing.h"
#include "ExportError.h"
#include "PainterCanvas.h"
#include "RecordingCanvas.h"

#include <QPainter>
#include <QSaveFile>
#include <QTextStream>

#include <cstdio>

namespace {

// The recording lies over a real canvas on an image of the target's size and resolution, so
// the metrics in the trace are those of the real font on such a device.
void DrawTrace(const TExportOptions& options, QTextStream& out) {
    QImage image = ExportImage(options);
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
}

void TraceToFile(const TExportOptions& options) {
    QSaveFile file(options.Output);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        throw EExportError(
            QStringLiteral("Cannot write %1: %2").arg(options.Output, file.errorString()));
    QTextStream out(&file);
    auto commit = [&] {
        out.flush();
        if (!file.commit())
            throw EExportError(
                QStringLiteral("Cannot write %1: %2").arg(options.Output, file.errorString()));
    };
    try {
        DrawTrace(options, out);
    } catch (...) {
        commit();
        throw;
    }
    commit();
}

} // namespace

void ExportTrace(const TExportOptions& options) {
    if (options.Output.isEmpty())
        TraceToStandardOutput(options);
    else
        TraceToFile(options);
}
