// SPDX-License-Identifier: GPL-3.0-or-later
// The PNG writer against Qt's own reader: every pixel decodes to the value it had, in the
// narrowest form the image allows.

#include "PngWriter.h"
#include "PainterCanvas.h"
#include "ScaleSetup.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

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
