#include "PngExport.h"

#include "ExportDrawing.h"
#include "ExportError.h"
#include "PainterCanvas.h"

#include <QPainter>
#include <QSaveFile>

void ExportPng(const TExportOptions& options) {
    QImage image = ExportImage(options, QSize(options.Width, options.Height));
    {
        QPainter painter(&image);
        TPainterCanvas canvas(&painter);
        DrawExportScale(options, canvas);
    }
    QSaveFile file(options.Output);
    if (!file.open(QIODevice::WriteOnly) || !image.save(&file, "PNG") || !file.commit())
        throw EExportError(
            QStringLiteral("Cannot write %1: %2").arg(options.Output, file.errorString()));
}
