// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <functional>

class QIODevice;
class QPainter;

// Paints the whole picture with the painter, in the picture's pixels. Only the rows of one
// band are kept: the painter is clipped to them, on a device as large as the picture down to
// the band's last row, so that every pixel comes out as it does on the picture held whole
// (antialiased edges to a level or two: Qt rasterizes a clipped edge from the clip on).
using TPngBandPainter = std::function<void(QPainter& painter)>;

// Told how many of the picture's rows are written so far, and how many it has; may throw to
// stop the writing.
using TPngProgress = std::function<void(qint64 done, qint64 rows)>;

// A picture too large to hold at once, painted a band of rows at a time.
struct TPngPicture {
    // The widest a PNG can be, and the highest.
    static constexpr qint64 LargestSide = 0x7fffffff;
    // The memory of a band: a larger picture is painted in several, each of them twice at most.
    static constexpr qint64 DefaultBandBytes = qint64(64) << 20;

    QSize Size;
    QImage::Format Format = QImage::Format_Grayscale8; // or QImage::Format_RGB32
    int DotsPerMeter = 0;
    TPngBandPainter PaintBand;
    qint64 BandBytes = DefaultBandBytes;
};

// Writes an image (RGB32 or 8-bit grey) as a PNG in the narrowest form that keeps every
// pixel's value: 1-bit where only black and white are used, 8-bit grey where every pixel is
// grey, 8-bit RGB otherwise (a coloured font). Rows are stored unfiltered and packed with
// zlib's fastest run-length level: a scale is long white runs, which that packs as well as
// the slow levels, at a tenth of the time. The image's resolution goes with it. Returns false
// with the reason in *error when the device refuses the data or the encoder fails.
bool WritePng(const QImage& image, QIODevice& device, QString* error);

// The same for a picture painted in bands. The form is learnt from the first bands, as far as
// it takes to know it, before any row is written; a picture of one band is painted once and
// written exactly as the image it is. What the painter or the progress throws goes through,
// with nothing more written.
bool WritePng(const TPngPicture& picture, QIODevice& device, const TPngProgress& progress,
              QString* error);
