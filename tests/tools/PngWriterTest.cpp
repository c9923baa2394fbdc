// SPDX-License-Identifier: GPL-3.0-or-later
// The PNG writer against Qt's own reader: every pixel decodes to the value it had, in the
// narrowest form the image allows.

#include "export/PngWriter.h"
#include "engine/scale/ScaleSetup.h"
#include "engine/surfaces/PainterCanvas.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QtEndian>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

// The window's start-up scale on an RGB image: black lines, antialiased grey text.
QImage StartUpScale(const QColor& fontColor) {
    QImage image(551, 429, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    TPainterCanvas canvas(&painter);
    TSextantScaleMaker maker;
    maker.Font.Color = fontColor;
    PrepareScaleMaker(maker, TScaleOptions{}, &canvas, image.width(), image.height(), 38);
    maker.DrawScale();
    return image;
}

QImage Filled(QSize size, QImage::Format format, const std::function<QColor(int, int)>& color) {
    QImage image(size, format);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixelColor(x, y, color(x, y));
    return image;
}

// Bit depth and colour type from the PNG's header chunk.
std::pair<int, int> DepthAndColourType(const QByteArray& png) {
    return {uchar(png[24]), uchar(png[25])};
}

} // namespace

TEST(PngWriter, PixelsDecodeUnchangedInTheNarrowestForm) {
    enum { Grey = 0, Rgb = 2 };
    struct Case {
        const char* Name;
        QImage Image;
        int Depth, ColourType;
    };
    const Case cases[] = {
        {"start-up scale, black font", StartUpScale(Qt::black), 8, Grey},
        {"start-up scale, red font", StartUpScale(Qt::red), 8, Rgb},
        // 13 pixels wide: the last byte of each 1-bit row is partly padding.
        {"black and white, odd width",
         Filled({13, 5}, QImage::Format_RGB32,
                [](int x, int y) { return (x + y) % 3 ? Qt::white : Qt::black; }),
         1, Grey},
        {"grey image with one mid grey",
         Filled({9, 4}, QImage::Format_Grayscale8,
                [](int x, int y) { return x == 4 && y == 2 ? QColor(128, 128, 128) : Qt::white; }),
         8, Grey},
        {"grey image in black and white",
         Filled({9, 4}, QImage::Format_Grayscale8,
                [](int x, int) { return x % 2 ? Qt::white : Qt::black; }),
         1, Grey},
        {"one blue pixel among greys",
         Filled({6, 6}, QImage::Format_RGB32,
                [](int x, int y) { return x == 5 && y == 5 ? QColor(0, 0, 254) : Qt::gray; }),
         8, Rgb},
    };
    for (const Case& c : cases) {
        QImage image = c.Image;
        image.setDotsPerMeterX(23622);
        image.setDotsPerMeterY(23622);
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QString error;
        ASSERT_TRUE(WritePng(image, buffer, &error)) << c.Name << ": " << qPrintable(error);
        EXPECT_EQ(DepthAndColourType(buffer.data()), std::make_pair(c.Depth, c.ColourType))
            << c.Name;
        const QImage decoded = QImage::fromData(buffer.data(), "PNG");
        ASSERT_FALSE(decoded.isNull()) << c.Name;
        EXPECT_EQ(decoded.dotsPerMeterX(), 23622) << c.Name;
        EXPECT_EQ(decoded.convertToFormat(QImage::Format_RGB32),
                  image.convertToFormat(QImage::Format_RGB32))
            << c.Name;
    }
}

// A device that takes nothing, as a full disk does.
class RefusingDevice : public QIODevice {
public:
    RefusingDevice() { open(QIODevice::WriteOnly); }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char*, qint64) override {
        setErrorString(QStringLiteral("No space left on device"));
        return -1;
    }
};

TEST(PngWriter, RefusedDataIsAFailureWithTheDevicesReason) {
    RefusingDevice device;
    QString error;
    EXPECT_FALSE(WritePng(StartUpScale(Qt::black), device, &error));
    EXPECT_EQ(error, QStringLiteral("No space left on device"));
}

namespace {

// A picture painted in bands from an image held whole, counting the bands painted.
struct TCopiedPicture {
    QImage Whole;
    int Paints = 0;

    TPngPicture Picture(qint64 bandBytes) {
        TPngPicture picture{Whole.size(), Whole.format(), Whole.dotsPerMeterX(),
                            [this](QPainter& painter) {
                                ++Paints;
                                painter.drawImage(0, 0, Whole);
                            }};
        picture.BandBytes = bandBytes;
        return picture;
    }
};

QByteArray WrittenWhole(const QImage& image) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(WritePng(image, buffer, nullptr));
    return buffer.data();
}

} // namespace

// However many bands a picture takes, its file is the one of the image held whole; the form
// is learnt from as few bands as settle it, so no band is painted more than twice, and a
// picture whose first band settles it is painted once.
TEST(PngWriter, PictureInBandsIsWrittenAsTheWholeImage) {
    const int rows = 29;
    struct Case {
        const char* Name;
        QImage Image;
        bool SettledByTheFirstBand;
    };
    const Case cases[] = {
        {"black and white: every band looked at",
         Filled({13, rows}, QImage::Format_Grayscale8,
                [](int x, int y) { return (x * y) % 5 ? Qt::white : Qt::black; }),
         false},
        {"grey in the last row only",
         Filled({7, rows}, QImage::Format_Grayscale8,
                [](int x, int y) { return y == rows - 1 && x == 3 ? Qt::gray : Qt::black; }),
         false},
        {"grey scale below white rows",
         StartUpScale(Qt::black).convertToFormat(QImage::Format_Grayscale8), false},
        {"grey in the first row",
         Filled({7, rows}, QImage::Format_Grayscale8,
                [](int x, int y) { return x == y ? QColor(1, 1, 1) : Qt::white; }),
         true},
        {"colour in the first row",
         Filled({10, rows}, QImage::Format_RGB32,
                [](int x, int y) { return x + y == 0 ? Qt::red : Qt::white; }),
         true},
        {"grey, then colour in the last row",
         Filled({10, rows}, QImage::Format_RGB32,
                [](int x, int y) {
                    return y == rows - 1 ? Qt::blue : (x == y ? Qt::gray : Qt::white);
                }),
         false},
    };
    for (const Case& c : cases) {
        QImage image = c.Image;
        image.setDotsPerMeterX(3780);
        image.setDotsPerMeterY(3780);
        const QByteArray whole = WrittenWhole(image);
        const qint64 rowBytes = image.bytesPerLine();
        // One row a band, a few rows, a band that does not divide the height, one band.
        for (const qint64 bandRows : {1, 3, 10, 1000}) {
            TCopiedPicture source{image};
            QBuffer buffer;
            buffer.open(QIODevice::WriteOnly);
            QString error;
            ASSERT_TRUE(WritePng(source.Picture(bandRows * rowBytes), buffer, {}, &error))
                << c.Name << ": " << qPrintable(error);
            EXPECT_EQ(buffer.data(), whole) << c.Name << ", " << bandRows << " rows a band";
            const int bands = int((image.height() + bandRows - 1) / bandRows);
            if (c.SettledByTheFirstBand || bands == 1)
                EXPECT_EQ(source.Paints, bands) << c.Name << ", " << bandRows << " rows a band";
            else
                EXPECT_LE(source.Paints, 2 * bands) << c.Name << ", " << bandRows;
        }
    }
}

// The progress hears of every stretch of rows up to the last; what it throws stops the
// writing there and goes through to the caller.
TEST(PngWriter, ProgressIsToldAndMayStopTheWriting) {
    TCopiedPicture source{StartUpScale(Qt::black)};
    const TPngPicture picture = source.Picture(source.Whole.bytesPerLine() * 100);
    QList<qint64> heard;
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(WritePng(
        picture, buffer,
        [&](qint64 done, qint64 rows) {
            EXPECT_EQ(rows, picture.Size.height());
            heard.append(done);
        },
        nullptr));
    EXPECT_TRUE(std::is_sorted(heard.begin(), heard.end()));
    EXPECT_EQ(heard.last(), picture.Size.height());
    EXPECT_GT(std::count_if(heard.begin(), heard.end(), [](qint64 done) { return done > 0; }), 2);

    struct EStop {};
    QBuffer stopped;
    stopped.open(QIODevice::WriteOnly);
    int told = 0;
    EXPECT_THROW(WritePng(
                     picture, stopped,
                     [&](qint64 done, qint64) {
                         if (done > 0 && ++told == 2)
                             throw EStop();
                     },
                     nullptr),
                 EStop);
    EXPECT_LT(stopped.size(), buffer.size() / 2) << "the writing went on after the stop";
}

// libpng holds a written picture to a million pixels a side unless told otherwise; a PNG may
// be 2^31 - 1.
TEST(PngWriter, PictureWiderThanAMillionPixels) {
    TPngPicture picture{{1000001, 2}, QImage::Format_Grayscale8, 0, [](QPainter& painter) {
                            painter.fillRect(1000000, 1, 1, 1, Qt::black);
                        }};
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QString error;
    ASSERT_TRUE(WritePng(picture, buffer, {}, &error)) << qPrintable(error);
    const QByteArray png = buffer.data();
    EXPECT_EQ(qFromBigEndian<quint32>(png.constData() + 16), 1000001u);
    EXPECT_EQ(DepthAndColourType(png), std::make_pair(1, 0));
}
