// SPDX-License-Identifier: GPL-3.0-or-later
#include "PngExport.h"

#include "ExactCanvas.h"
#include "ExactExportScale.h"
#include "ExactScale.h"
#include "ExportDrawing.h"
#include "ExportError.h"
#include "OutputFile.h"
#include "PainterCanvas.h"
#include "PngWriter.h"
#include "RasterThread.h"

#include <QPainter>

namespace {

// Black, white and a grey font colour need no more than one byte a pixel: a quarter of the
// memory to clear and to read back, and the same pixels.
QImage::Format ClassicImageFormat(const TExportOptions& options) {
    const QColor ink = options.Description.Font.Color;
    const bool grey = ink.red() == ink.green() && ink.green() == ink.blue();
    return grey ? QImage::Format_Grayscale8 : QImage::Format_RGB32;
}

QImage ClassicImage(const TExportOptions& options) {
    QImage image = ExportImage(
        options, QSize(options.Description.Image.Width, options.Description.Image.Height),
        ClassicImageFormat(options));
    QPainter painter(&image);
    TPainterCanvas canvas(&painter);
    DrawExportScale(options, canvas);
    return image;
}

// The whole page (or sheet of pages), antialiased in 8-bit grey: black ink on white paper.
QImage ExactImage(const TExportOptions& options) {
    const TExactExportScale scale(options);
    NoteTiling(options, scale.Tiles());
    const QSizeF paper = scale.Sheet().Paper;
    const double pixelsPerMm = options.Dpi() / 25.4;
    QImage image = ExportImage(
        options, QSize(qRound(paper.width() * pixelsPerMm), qRound(paper.height() * pixelsPerMm)),
        QImage::Format_Grayscale8);
    PaintOnOneRasterThread([&] {
        QPainter painter(&image);
        painter.scale(pixelsPerMm, pixelsPerMm);
        TExactCanvas canvas(&painter);
        scale.Draw(canvas);
    });
    return image;
}

} // namespace

void ExportPng(const TExportOptions& options) {
    const QImage image = options.Exact() ? ExactImage(options) : ClassicImage(options);
    TOutputFile file(options.Output);
    QString error;
    if (!WritePng(image, file, &error))
        throw EExportError(QStringLiteral("Cannot write %1: %2")
                               .arg(options.Output, file.Failed() ? file.errorString() : error));
    file.Commit();
}
