// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "export/ExportOptions.h"
#include "export/PngWriter.h"

#include <QSizeF>

// Draws the scale on a white image carrying the resolution and saves it as PNG. The file
// appears only when everything succeeded; an existing file is replaced only then. An image
// too large to hold is drawn and written a band of rows at a time, told to progress.
void ExportPng(const TExportOptions& options, const TPngProgress& progress = {},
               qint64 bandBytes = TPngPicture::DefaultBandBytes);

// The pixels of a made-to-measure image of the paper's millimetres. Throws EExportError when
// a side is longer than a PNG can be.
QSize ExactImageSize(const QSizeF& paperMm, int dpi);
