// SPDX-License-Identifier: GPL-3.0-or-later
#include "PngWriter.h"

#include <QIODevice>
#include <QImage>

#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <csetjmp>
#include <vector>

namespace {

// The three encodings WritePng can choose. Encode turns each into the header's colour type and bit
// depth, and RowBytes and FillRow turn it into the row layout.
enum class TPngKind { BlackAndWhite, Grey, Colour };

bool IsGrey(QRgb pixel) {
    return qRed(pixel) == qGreen(pixel) && qGreen(pixel) == qBlue(pixel);
}

// Reads every row. In an 8-bit grey image, any byte other than 0 or 255 rules out black-and-white,
// and such an image is never Colour. In a 32-bit image, pure black and pure white pixels are
// skipped. The first pixel with unequal channels returns Colour at once, and a grey one rules out
// black-and-white. Example: black ticks on white with a single antialiased 0x808080 pixel give
// Grey.
TPngKind KindOf(const QImage& image) {
    const int width = image.width();
    bool blackAndWhite = true;
    for (int y = 0; y < image.height(); ++y) {
        const uchar* line = image.constScanLine(y);
        if (image.format() == QImage::Format_Grayscale8) {
            for (int x = 0; x < width; ++x)
                blackAndWhite = blackAndWhite && (line[x] == 0 || line[x] == 255);
            continue;
        }
        const QRgb* pixels = reinterpret_cast<const QRgb*>(line);
        for (int x = 0; x < width; ++x) {
            // The mask drops the alpha byte, so opaque black (0xff000000) compares as 0 and opaque
            // white as 0xffffff.
            const QRgb pixel = pixels[x] & 0xffffff;
            if (pixel == 0 || pixel == 0xffffff)
                continue;
            if (!IsGrey(pixel))
                return TPngKind::Colour;
            blackAndWhite = false;
        }
    }
    return blackAndWhite ? TPngKind::BlackAndWhite : TPngKind::Grey;
}

// One row in the PNG's own layout: bits (1 is white), grey bytes or RGB triples.
void FillRow(const QImage& image, int y, TPngKind kind, std::vector<uchar>& row) {
    const int width = image.width();
    const uchar* line = image.constScanLine(y);
    if (image.format() == QImage::Format_Grayscale8) {
        if (kind == TPngKind::Grey) {
            std::copy(line, line + width, row.begin());
            return;
        }
        // The row is cleared first because set bits are only ORed in, so a black pixel's bit stays
        // 0. Example: x = 10 sets 0x80 >> 2 = 0x20 in byte 1.
        std::fill(row.begin(), row.end(), uchar(0));
        for (int x = 0; x < width; ++x)
            if (line[x] != 0)
                row[x / 8] |= uchar(0x80 >> (x % 8));
        return;
    }
    const QRgb* pixels = reinterpret_cast<const QRgb*>(line);
    switch (kind) {
    case TPngKind::BlackAndWhite:
        std::fill(row.begin(), row.end(), uchar(0));
        for (int x = 0; x < width; ++x)
            if (qRed(pixels[x]) != 0)
                row[x / 8] |= uchar(0x80 >> (x % 8));
        break;
    case TPngKind::Grey:
        for (int x = 0; x < width; ++x)
            row[x] = uchar(qRed(pixels[x]));
        break;
    case TPngKind::Colour:
        for (int x = 0; x < width; ++x) {
            row[3 * x] = uchar(qRed(pixels[x]));
            row[3 * x + 1] = uchar(qGreen(pixels[x]));
            row[3 * x + 2] = uchar(qBlue(pixels[x]));
        }
        break;
    }
}

// What the encoder's callbacks share; it lives outside the function that calls setjmp, so
// nothing it holds is lost by the jump back.
struct TPngJob {
    const QImage& Image;
    QIODevice& Device;
    TPngKind Kind;
    // Sized once by RowBytes for the chosen kind and refilled for every row.
    std::vector<uchar> Row;
    // The first failure's reason. OnError keeps a reason WriteData has already set, rather than
    // libpng's generic message.
    QString Error;
};

void WriteData(png_structp png, png_bytep data, png_size_t length) {
    auto* job = static_cast<TPngJob*>(png_get_io_ptr(png));
    // A short write becomes a libpng error, which jumps back to Encode's setjmp. The device's own
    // reason is stored first, so it is the one reported.
    if (job->Device.write(reinterpret_cast<const char*>(data), qint64(length)) != qint64(length)) {
        job->Error = job->Device.errorString();
        png_error(png, "the data could not be written");
    }
}

void FlushData(png_structp) {}

// libpng requires this handler not to return, so it leaves by longjmp. Encode's setjmp then
// returns nonzero and Encode returns false.
void OnError(png_structp png, png_const_charp message) {
    auto* job = static_cast<TPngJob*>(png_get_error_ptr(png));
    if (job->Error.isEmpty())
        job->Error = QString::fromUtf8(message);
    png_longjmp(png, 1);
}

// Warnings are dropped and the encoding goes on.
void OnWarning(png_structp, png_const_charp) {}

bool Encode(TPngJob& job, png_structp png, png_infop info) {
    // A nonzero return means OnError jumped back here with the image unfinished. The state that
    // matters after the jump lives in job, outside this frame.
    if (setjmp(png_jmpbuf(png)))
        return false;
    const QImage& image = job.Image;
    png_set_write_fn(png, &job, WriteData, FlushData);
    const int colourType = job.Kind == TPngKind::Colour ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_GRAY;
    const int bitDepth = job.Kind == TPngKind::BlackAndWhite ? 1 : 8;
    png_set_IHDR(png, info, png_uint_32(image.width()), png_uint_32(image.height()), bitDepth,
                 colourType, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    // The resolution is stored only when both axes are positive; otherwise the PNG carries no pHYs
    // chunk.
    if (image.dotsPerMeterX() > 0 && image.dotsPerMeterY() > 0)
        png_set_pHYs(png, info, png_uint_32(image.dotsPerMeterX()),
                     png_uint_32(image.dotsPerMeterY()), PNG_RESOLUTION_METER);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, 1);
    png_set_compression_strategy(png, Z_RLE);
    png_write_info(png, info);
    for (int y = 0; y < image.height(); ++y) {
        FillRow(image, y, job.Kind, job.Row);
        png_write_row(png, job.Row.data());
    }
    png_write_end(png, info);
    return true;
}

// Bytes per row. Example: width 1001 gives (1001 + 7) / 8 = 126 bytes for black-and-white (the
// last byte holds one pixel and 7 padding bits), 1001 for grey and 3003 for colour.
std::size_t RowBytes(TPngKind kind, int width) {
    switch (kind) {
    case TPngKind::BlackAndWhite:
        return std::size_t(width + 7) / 8;
    case TPngKind::Grey:
        return std::size_t(width);
    case TPngKind::Colour:
        break;
    }
    return 3 * std::size_t(width);
}

} // namespace

// Picks the kind, sizes the row, then creates the libpng structures with job as both error pointer
// and I/O pointer. If either structure cannot be created, Encode is skipped and the fallback
// message is reported.
bool WritePng(const QImage& image, QIODevice& device, QString* error) {
    const TPngKind kind = KindOf(image);
    TPngJob job{image, device, kind, std::vector<uchar>(RowBytes(kind, image.width())), {}};
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &job, OnError, OnWarning);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    const bool written = info != nullptr && Encode(job, png, info);
    // Reached on success and after a jump back alike, so the libpng structures are released on
    // every path that created them.
    png_destroy_write_struct(&png, &info);
    if (!written && error != nullptr)
        *error = job.Error.isEmpty() ? QStringLiteral("the PNG encoder failed") : job.Error;
    return written;
}
