#include "PngExport.h"

#include "ExactCanvas.h"
#include "ExactScale.h"
#include "ExportDrawing.h"
#include "ExportError.h"
#include "OutputFile.h"
#include "PainterCanvas.h"
#include "PngWriter.h"

#include <QPainter>

namespace {

QImage ClassicImage(const TExportOptions& options) {
    QImage image = ExportImage(options, QSize(options.Width, options.Height));
    QPainter painter(&image);
    TPainterCanvas canvas(&painter);
    DrawExportScale(options, canvas);
    return image;
}

// The whole page, antialiased in 8-bit grey: black ink on white paper.
QImage ExactImage(const TExportOptions& options) {
    const QSizeF paper = ExportPageFrame(options).Paper;
    const double pixelsPerMm = options.Dpi / 25.4;
    QImage image = ExportImage(
        options, QSize(qRound(paper.width() * pixelsPerMm), qRound(paper.height() * pixelsPerMm)),
        QImage::Format_Grayscale8);
    QPainter painter(&image);
    painter.scale(pixelsPerMm, pixelsPerMm);
    TExactCanvas canvas(&painter);
    DrawExactExportScale(options, canvas);
    return image;
}

} // namespace

void ExportPng(const TExportOptions& options) {
    const QImage image = options.Exact ? ExactImage(options) : ClassicImage(options);
    TOutputFile file(options.Output);
    QString error;
    if (!WritePng(image, file, &error))
        throw EExportError(QStringLiteral("Cannot write %1: %2")
                               .arg(options.Output, file.Failed() ? file.errorString() : error));
    file.Commit();
}
