// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QRect>
#include <QString>

#include <utility>

// Measuring printed pages the way a person with a ruler would, on a raster of the PDF.

// Renders the first page of a PDF at the given resolution, in grey levels; a null image and
// the reason in *error when pdftoppm is missing or fails.
QImage RasterisePdf(const QString& pdfPath, int dpi, QString* error);
// The same for any page, counted from 1.
QImage RasterisePdfPage(const QString& pdfPath, int pageNumber, int dpi, QString* error);

// Smallest rectangle holding every pixel darker than the threshold (0 black … 255 white).
QRect InkBounds(const QImage& page, int threshold);

// Leftmost and rightmost ink on one row; -1 for both when the row is blank.
std::pair<int, int> InkSpanOfRow(const QImage& page, int row, int threshold);

// Physical size of the CD disc printed at 600 dpi: 6 cm of radius at 236 pixels per cm.
inline constexpr int CdDiscDiameterAt600Dpi = 2 * 1416;
