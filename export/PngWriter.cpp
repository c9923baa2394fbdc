// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/PngWriter.h"

#include <QCoreApplication>
#include <QIODevice>
#include <QPainter>

#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <csetjmp>
#include <vector>

namespace {

enum class TPngKind { BlackAndWhite, Grey, Colour };

bool IsGrey(QRgb pixel) {
    return qRed(pixel) == qGreen(pixel) && qGreen(pixel) == qBlue(pixel);
}

// Learns the narrowest kind that holds every pixel seen, and stops looking once the image's
// format can hold no wider one: the first grey pixel of a grey image settles it.
class TKindScan {
public:
    explicit TKindScan(QImage::Format format) : Grey_(format == QImage::Format_Grayscale8) {}

    TPngKind Kind() const { return Kind_; }
    bool Settled() const { return Kind_ == (Grey_ ? TPngKind::Grey : TPngKind::Colour); }

    void Scan(const QImage& image, int rows) {
        for (int y = 0; y < rows && !Settled(); ++y) {
            if (Grey_)
                ScanGrey(image.constScanLine(y), image.width());
            else
                ScanRgb(reinterpret_cast<const QRgb*>(image.constScanLine(y)), image.width());
        }
    }

private:
    bool Grey_;
    TPngKind Kind_ = TPngKind::BlackAndWhite;

    void ScanGrey(const uchar* line, int width) {
        if (std::any_of(line, line + width, [](uchar value) { return value != 0 && value != 255; }))
            Kind_ = TPngKind::Grey;
    }

    void ScanRgb(const QRgb* pixels, int width) {
        for (int x = 0; x < width; ++x) {
            const QRgb pixel = pixels[x] & 0xffffff;
            if (Kind_ == TPngKind::BlackAndWhite && (pixel == 0 || pixel == 0xffffff))
                continue;
            if (!IsGrey(pixel)) {
                Kind_ = TPngKind::Colour;
                return;
            }
            Kind_ = TPngKind::Grey;
        }
    }
};

// One row in the PNG's own layout: bits (1 is white), grey bytes or RGB triples.
void FillRow(const QImage& image, int y, TPngKind kind, std::vector<uchar>& row) {
    const int width = image.width();
    const uchar* line = image.constScanLine(y);
    if (image.format() == QImage::Format_Grayscale8) {
        if (kind == TPngKind::Grey) {
            std::copy(line, line + width, row.begin());
            return;
        }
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

// What the encoder's callbacks share; it lives outside the functions that call setjmp, so
// nothing it holds is lost by the jump back.
struct TPngJob {
    explicit TPngJob(QIODevice& device) : Device(device) {}

    QIODevice& Device;
    TPngKind Kind = TPngKind::BlackAndWhite;
    std::vector<uchar> Row;
    QString Error;
    png_structp Png = nullptr;
    png_infop Info = nullptr;
};

void WriteData(png_structp png, png_bytep data, png_size_t length) {
    auto* job = static_cast<TPngJob*>(png_get_io_ptr(png));
    if (job->Device.write(reinterpret_cast<const char*>(data), qint64(length)) != qint64(length)) {
        job->Error = job->Device.errorString();
        png_error(png, "the data could not be written");
    }
}

void FlushData(png_structp) {}

void OnError(png_structp png, png_const_charp message) {
    auto* job = static_cast<TPngJob*>(png_get_error_ptr(png));
    if (job->Error.isEmpty())
        job->Error = QString::fromUtf8(message);
    png_longjmp(png, 1);
}

void OnWarning(png_structp, png_const_charp) {}

// The encoder of one PNG; each step returns false when libpng failed, the reason in Error().
class TPngEncoder {
public:
    explicit TPngEncoder(QIODevice& device) : Job_(device) {
        Job_.Png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &Job_, OnError, OnWarning);
        Job_.Info = Job_.Png != nullptr ? png_create_info_struct(Job_.Png) : nullptr;
    }
    ~TPngEncoder() { png_destroy_write_struct(&Job_.Png, &Job_.Info); }
    TPngEncoder(const TPngEncoder&) = delete;
    TPngEncoder& operator=(const TPngEncoder&) = delete;

    QString Error() const {
        return Job_.Error.isEmpty()
                   ? QCoreApplication::translate("Exporter", "the PNG encoder failed")
                   : Job_.Error;
    }

    // The resolution is written when both of its values are known.
    bool Begin(QSize size, int dotsPerMeterX, int dotsPerMeterY, TPngKind kind) {
        if (Job_.Info == nullptr)
            return false;
        Job_.Kind = kind;
        Job_.Row.assign(RowBytes(kind, size.width()), 0);
        return WriteHeader(size, dotsPerMeterX, dotsPerMeterY);
    }

    // Rows from..to of the band, which hold the picture's next rows.
    bool WriteRows(const QImage& band, int from, int to) {
        if (setjmp(png_jmpbuf(Job_.Png)))
            return false;
        for (int y = from; y < to; ++y) {
            FillRow(band, y, Job_.Kind, Job_.Row);
            png_write_row(Job_.Png, Job_.Row.data());
        }
        return true;
    }

    bool End() {
        if (setjmp(png_jmpbuf(Job_.Png)))
            return false;
        png_write_end(Job_.Png, Job_.Info);
        return true;
    }

private:
    TPngJob Job_;

    bool WriteHeader(QSize size, int dotsPerMeterX, int dotsPerMeterY) {
        png_structp png = Job_.Png;
        png_infop info = Job_.Info;
        if (setjmp(png_jmpbuf(png)))
            return false;
        png_set_write_fn(png, &Job_, WriteData, FlushData);
        // libpng refuses images wider or higher than a million pixels unless told otherwise.
        png_set_user_limits(png, PNG_UINT_31_MAX, PNG_UINT_31_MAX);
        const int colourType =
            Job_.Kind == TPngKind::Colour ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_GRAY;
        const int bitDepth = Job_.Kind == TPngKind::BlackAndWhite ? 1 : 8;
        png_set_IHDR(png, info, png_uint_32(size.width()), png_uint_32(size.height()), bitDepth,
                     colourType, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                     PNG_FILTER_TYPE_DEFAULT);
        if (dotsPerMeterX > 0 && dotsPerMeterY > 0)
            png_set_pHYs(png, info, png_uint_32(dotsPerMeterX), png_uint_32(dotsPerMeterY),
                         PNG_RESOLUTION_METER);
        png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
        png_set_compression_level(png, 1);
        png_set_compression_strategy(png, Z_RLE);
        png_write_info(png, info);
        return true;
    }
};

bool Failed(const TPngEncoder& encoder, QString* error) {
    if (error != nullptr)
        *error = encoder.Error();
    return false;
}

// Rows are handed to the encoder this many at a time between two words of progress.
constexpr int ProgressRows = 256;

// The bands of a picture, and the one band of memory they are painted in.
class TBands {
public:
    explicit TBands(const TPngPicture& picture) : Picture_(picture) {
        const qint64 rowBytes =
            QImage::toPixelFormat(picture.Format).bitsPerPixel() / 8 * qint64(Width());
        const qint64 fitting =
            std::max<qint64>(1, picture.BandBytes / std::max<qint64>(1, rowBytes));
        Rows_ = int(std::min<qint64>(fitting, Height()));
        Band_ = QImage(Width(), Rows_, picture.Format);
        Band_.setDotsPerMeterX(picture.DotsPerMeter);
        Band_.setDotsPerMeterY(picture.DotsPerMeter);
    }

    bool Allocated() const { return !Band_.isNull(); }
    int Width() const { return Picture_.Size.width(); }
    int Height() const { return Picture_.Size.height(); }
    int Rows() const { return Rows_; }
    bool Single() const { return Rows_ >= Height(); }
    // The picture's rows the band starting at top holds.
    int RowsAt(int top) const { return std::min(Rows_, Height() - top); }
    const QImage& Band() const { return Band_; }
    int Painted() const { return Painted_; }

    void Paint(int top) {
        Painted_ = -1;
        Band_.fill(Qt::white);
        if (Single()) {
            QPainter painter(&Band_);
            Picture_.PaintBand(painter);
        } else {
            // Moving the painter to the band would round the drawing's coordinates anew (a
            // glyph of the pixel grid lands a row off): the band is painted where it lies, as
            // the last rows of a device whose rows above it are clipped away and never touched.
            // Antialiased edges that cross the clip still differ by a level or two.
            QImage device(Band_.bits() - top * Band_.bytesPerLine(), Width(), top + RowsAt(top),
                          Band_.bytesPerLine(), Band_.format());
            device.setDotsPerMeterX(Band_.dotsPerMeterX());
            device.setDotsPerMeterY(Band_.dotsPerMeterY());
            QPainter painter(&device);
            painter.setClipRect(QRect(0, top, Width(), RowsAt(top)));
            Picture_.PaintBand(painter);
        }
        Painted_ = top;
    }

private:
    const TPngPicture& Picture_;
    int Rows_ = 0;
    QImage Band_;
    int Painted_ = -1; // the top of the band in memory
};

// Paints bands until their pixels settle the kind, or the picture ends.
TPngKind LearnKind(TBands& bands, const TPngProgress& progress) {
    TKindScan scan(bands.Band().format());
    for (int top = 0; top < bands.Height() && !scan.Settled(); top += bands.Rows()) {
        if (progress)
            progress(0, bands.Height());
        bands.Paint(top);
        scan.Scan(bands.Band(), bands.RowsAt(top));
    }
    return scan.Kind();
}

} // namespace

bool WritePng(const QImage& image, QIODevice& device, QString* error) {
    TKindScan scan(image.format());
    scan.Scan(image, image.height());
    TPngEncoder encoder(device);
    if (!encoder.Begin(image.size(), image.dotsPerMeterX(), image.dotsPerMeterY(), scan.Kind()) ||
        !encoder.WriteRows(image, 0, image.height()) || !encoder.End())
        return Failed(encoder, error);
    return true;
}

bool WritePng(const TPngPicture& picture, QIODevice& device, const TPngProgress& progress,
              QString* error) {
    TBands bands(picture);
    if (!bands.Allocated()) {
        if (error != nullptr)
            *error =
                QCoreApplication::translate("Exporter", "no memory for a band of %1 x %2 pixels")
                    .arg(bands.Width())
                    .arg(bands.Rows());
        return false;
    }
    const TPngKind kind = LearnKind(bands, progress);
    TPngEncoder encoder(device);
    if (!encoder.Begin(picture.Size, picture.DotsPerMeter, picture.DotsPerMeter, kind))
        return Failed(encoder, error);
    for (int top = 0; top < bands.Height(); top += bands.Rows()) {
        if (bands.Painted() != top)
            bands.Paint(top);
        const int rows = bands.RowsAt(top);
        for (int from = 0; from < rows; from += ProgressRows) {
            if (progress)
                progress(top + from, bands.Height());
            if (!encoder.WriteRows(bands.Band(), from, std::min(rows, from + ProgressRows)))
                return Failed(encoder, error);
        }
    }
    if (!encoder.End())
        return Failed(encoder, error);
    if (progress)
        progress(bands.Height(), bands.Height());
    return true;
}
