// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/PngExport.h"

#include "engine/page/ExactScale.h"
#include "engine/surfaces/ExactCanvas.h"
#include "engine/surfaces/PainterCanvas.h"
#include "engine/surfaces/RasterThread.h"
#include "export/ExactExportScale.h"
#include "export/ExportDrawing.h"
#include "export/ExportError.h"
#include "print/OutputFile.h"

#include <QCoreApplication>
#include <QPainter>

#include <cmath>

namespace {

// Black, white and a grey font colour need no more than one byte a pixel: a quarter of the
// memory to clear and to read back, and the same pixels.
QImage::Format ClassicImageFormat(const TExportOptions& options) {
    const QColor ink = options.Description.Font.Color;
    const bool grey = ink.red() == ink.green() && ink.green() == ink.blue();
    return grey ? QImage::Format_Grayscale8 : QImage::Format_RGB32;
}

void WritePicture(const TExportOptions& options, TPngPicture picture, const TPngProgress& progress,
                  qint64 bandBytes) {
    picture.BandBytes = bandBytes;
    TOutputFile file(options.Output);
    QString error;
    if (!WritePng(picture, file, progress, &error))
        throw EExportError(QCoreApplication::translate("Exporter", "Cannot write %1: %2")
                               .arg(options.Output, file.Failed() ? file.errorString() : error));
    file.Commit();
}

void ExportClassicPng(const TExportOptions& options, const TPngProgress& progress,
                      qint64 bandBytes) {
    const QSize size(options.Description.Image.Width, options.Description.Image.Height);
    TSextantScaleMaker maker;
    TPainterCanvas canvas;
    canvas.SetPictureSize(size);
    PrepareExportScale(maker, options, canvas);
    // On one thread, as the exact image: under a memory limit the raster engine's helper
    // threads may fail to start, and Qt then waits for their spans for ever.
    TPngPicture picture{size, ClassicImageFormat(options), ExportDotsPerMeter(options),
                        [&](QPainter& painter) {
                            PaintOnOneRasterThread([&] {
                                canvas.SetPainter(&painter);
                                DrawPreparedExportScale(maker, options);
                                canvas.SetPainter(nullptr);
                            });
                        }};
    WritePicture(options, picture, progress, bandBytes);
}

// The whole page (or sheet of pages), antialiased in 8-bit grey: black ink on white paper.
void ExportExactPng(const TExportOptions& options, const TPngProgress& progress, qint64 bandBytes) {
    const TExactExportScale scale(options);
    NoteTiling(options, scale.Tiles(), scale.Sheet().Paper);
    const double pixelsPerMm = options.Dpi() / 25.4;
    TPngPicture picture{ExactImageSize(scale.Sheet().Paper, options.Dpi()),
                        QImage::Format_Grayscale8, ExportDotsPerMeter(options),
                        [&](QPainter& painter) {
                            PaintOnOneRasterThread([&] {
                                painter.scale(pixelsPerMm, pixelsPerMm);
                                TExactCanvas canvas(&painter);
                                scale.Draw(canvas);
                            });
                        }};
    WritePicture(options, picture, progress, bandBytes);
}

} // namespace

QSize ExactImageSize(const QSizeF& paperMm, int dpi) {
    const double pixelsPerMm = dpi / 25.4;
    // Rounded as qRound does, without its overflow.
    const double width = std::floor(paperMm.width() * pixelsPerMm + 0.5);
    const double height = std::floor(paperMm.height() * pixelsPerMm + 0.5);
    if (!(width <= TPngPicture::LargestSide && height <= TPngPicture::LargestSide))
        throw EExportError(
            QCoreApplication::translate(
                "Exporter", "The image of %1 x %2 pixels is larger than a PNG can hold (%3 pixels "
                            "a side): choose a smaller --dpi, --paper or --radius-mm")
                .arg(width, 0, 'f', 0)
                .arg(height, 0, 'f', 0)
                .arg(TPngPicture::LargestSide));
    return QSize(int(width), int(height));
}

void ExportPng(const TExportOptions& options, const TPngProgress& progress, qint64 bandBytes) {
    if (options.Exact())
        ExportExactPng(options, progress, bandBytes);
    else
        ExportClassicPng(options, progress, bandBytes);
}
