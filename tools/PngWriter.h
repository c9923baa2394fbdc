// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QImage;
class QIODevice;

// Writes an image (RGB32 or 8-bit grey) as a PNG in the narrowest form that keeps every
// pixel's value: 1-bit where only black and white are used, 8-bit grey where every pixel is
// grey, 8-bit RGB otherwise (a coloured font). Rows are stored unfiltered and packed with
// zlib's fastest run-length level: a scale is long white runs, which that packs as well as
// the slow levels, at a tenth of the time. The image's resolution goes with it. Returns false
// with the reason in *error when the device refuses the data or the encoder fails.
bool WritePng(const QImage& image, QIODevice& device, QString* error);
