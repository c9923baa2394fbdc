// SPDX-License-Identifier: GPL-3.0-or-later
#include "PrintMeasure.h"

#include <QImageReader>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <utility>

// Renders one PDF page to a greyscale raster by running pdftoppm into a temporary folder, then
// measures its ink. RasterisePdf asks for page 1 of RasterisePdfPage; InkBounds merges each row's
// InkSpanOfRow into one rectangle.
QImage RasterisePdf(const QString& pdfPath, int dpi, QString* error) {
    return RasterisePdfPage(pdfPath, 1, dpi, error);
}

QImage RasterisePdfPage(const QString& pdfPath, int pageNumber, int dpi, QString* error) {
    const QString tool = QStandardPaths::findExecutable("pdftoppm");
    if (tool.isEmpty()) {
        *error = "pdftoppm is not installed (poppler-utils)";
        return {};
    }
    QTemporaryDir dir;
    const QString prefix = dir.filePath("page");
    QProcess process;
    const QString page = QString::number(pageNumber);
    // With -gray and -singlefile, pdftoppm writes exactly prefix.pgm, with no page number in the
    // name.
    process.start(tool, {"-q", "-r", QString::number(dpi), "-gray", "-singlefile", "-f", page, "-l",
                         page, pdfPath, prefix});
    // Waits up to two minutes, then fails.
    if (!process.waitForFinished(120000) || process.exitCode() != 0) {
        *error = "pdftoppm failed: " + QString::fromLocal8Bit(process.readAllStandardError());
        return {};
    }
    // A 600 dpi page is larger than Qt reads by default.
    QImageReader::setAllocationLimit(1024);
    QImage raster(prefix + ".pgm");
    if (raster.isNull())
        *error = "pdftoppm wrote no readable page";
    // A null raster stays null after conversion.
    return raster.convertToFormat(QImage::Format_Grayscale8);
}

std::pair<int, int> InkSpanOfRow(const QImage& page, int row, int threshold) {
    // Reads one byte per pixel, so the page must already be Grayscale8.
    const uchar* line = page.constScanLine(row);
    int left = -1;
    int right = -1;
    for (int x = 0; x < page.width(); ++x) {
        if (line[x] < threshold) {
            if (left < 0)
                left = x;
            right = x;
        }
    }
    return {left, right};
}

QRect InkBounds(const QImage& page, int threshold) {
    QRect bounds;
    for (int y = 0; y < page.height(); ++y) {
        const auto [left, right] = InkSpanOfRow(page, y, threshold);
        // Uniting with the initially null rectangle yields the first span alone, so a blank page
        // returns a null QRect.
        if (left >= 0)
            bounds |= QRect(left, y, right - left + 1, 1);
    }
    return bounds;
}
