// SPDX-License-Identifier: GPL-3.0-or-later
// The exporter's PNG drawn and written in bands of rows: the file is the one of the image
// drawn whole, whatever the bands; made to measure, to a level or two on antialiased edges.

#include "export/PngExport.h"
#include "engine/surfaces/ExactCanvas.h"
#include "engine/surfaces/PainterCanvas.h"
#include "export/ExportDrawing.h"
#include "export/ExportError.h"

#include <QBuffer>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace {

// The image as the exporter drew it whole before it had bands.
QImage WholeImage(const TExportOptions& options, QImage::Format format) {
    if (!options.Exact()) {
        QImage image = ExportImage(
            options, QSize(options.Description.Image.Width, options.Description.Image.Height),
            format);
        QPainter painter(&image);
        TPainterCanvas canvas(&painter);
        DrawExportScale(options, canvas);
        return image;
    }
    const QSizeF paper = ExportPageFrame(options).Paper;
    QImage image = ExportImage(options, ExactImageSize(paper, options.Dpi()), format);
    QPainter painter(&image);
    painter.scale(options.Dpi() / 25.4, options.Dpi() / 25.4);
    TExactCanvas canvas(&painter);
    DrawExactExportScale(options, canvas);
    return image;
}

QByteArray PngOf(const QImage& image) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(WritePng(image, buffer, nullptr));
    return buffer.data();
}

// The largest difference of grey level between two images of the same size.
int LargestDifference(const QImage& a, const QImage& b) {
    EXPECT_EQ(a.size(), b.size());
    int largest = 0;
    for (int y = 0; y < std::min(a.height(), b.height()); ++y)
        for (int x = 0; x < std::min(a.width(), b.width()); ++x)
            largest = std::max(largest, std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))));
    return largest;
}

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// The pixel grid comes out the same in every band; the made-to-measure drawing's antialiased
// edges may differ by a level or two where Qt rasterizes them from the band's clip on.
TEST(PngExport, BandsWriteTheFileOfTheWholeImage) {
    struct Case {
        const char* Name;
        TExportOptions Options;
        QImage::Format Format;
    };
    TExportOptions classic;
    classic.Format = TExportFormat::Png;
    TExportOptions coloured = classic;
    coloured.Description.Image.Width = 300;
    coloured.Description.Image.Height = 260;
    coloured.Description.Font.Color = Qt::red;
    coloured.Description.Scale.CheckRuler = true;
    TExportOptions exact = classic;
    exact.Description.Geometry = TGeometry::MadeToMeasure;
    exact.Description.Paper = QPageSize::A6;
    exact.Description.Dpi = 150;
    const Case cases[] = {
        {"classic", classic, QImage::Format_Grayscale8},
        {"classic, red labels and the check ruler", coloured, QImage::Format_RGB32},
        {"made to measure", exact, QImage::Format_Grayscale8},
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        const QImage whole = WholeImage(c.Options, c.Format);
        const QByteArray expected = PngOf(whole);
        // A few rows, a band that does not divide the height, one band.
        for (const int bandRows : {7, 100, 100000}) {
            TExportOptions options = c.Options;
            options.Output = dir.filePath("bands.png");
            ExportPng(options, {}, qint64(bandRows) * whole.bytesPerLine());
            const QByteArray written = Contents(options.Output);
            if (!c.Options.Exact() || bandRows >= whole.height()) {
                EXPECT_EQ(written, expected) << c.Name << ", " << bandRows << " rows a band";
                continue;
            }
            EXPECT_EQ(written.left(33), expected.left(33)) << c.Name << ": not the same header";
            EXPECT_LE(LargestDifference(QImage::fromData(written), whole), 2)
                << c.Name << ", " << bandRows << " rows a band";
        }
    }
}

// A stop asked for by the progress leaves no file, and an existing one as it was.
TEST(PngExport, StopLeavesNoFile) {
    QTemporaryDir dir;
    TExportOptions options;
    options.Format = TExportFormat::Png;
    options.Description.Geometry = TGeometry::MadeToMeasure;
    options.Description.Paper = QPageSize::A6;
    options.Description.Dpi = 150;
    struct EStop {};
    const auto stopAtOnce = [](qint64 done, qint64) {
        if (done > 0)
            throw EStop();
    };
    options.Output = dir.filePath("new.png");
    EXPECT_THROW(ExportPng(options, stopAtOnce, 40000), EStop);
    EXPECT_FALSE(QFile::exists(options.Output));

    options.Output = dir.filePath("old.png");
    QFile old(options.Output);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("keep me");
    old.close();
    EXPECT_THROW(ExportPng(options, stopAtOnce, 40000), EStop);
    EXPECT_EQ(Contents(options.Output), "keep me");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1)
        << "a temporary file was left";
}

// Only what a PNG cannot hold is refused, by the options that make the image that large.
TEST(PngExport, RefusesOnlySidesLongerThanAPngHolds) {
    EXPECT_EQ(ExactImageSize(QSizeF(210, 297), 600), QSize(4961, 7016));
    // 2^31 - 1 pixels at 10000 dpi are 5 454 608.9 mm.
    EXPECT_EQ(ExactImageSize(QSizeF(5454608, 1), 10000).width(), 2147483465);
    try {
        ExactImageSize(QSizeF(210, 5454609), 10000);
        ADD_FAILURE() << "a side of 2^31 pixels was taken";
    } catch (const EExportError& error) {
        const QString message = QString::fromUtf8(error.what());
        EXPECT_TRUE(message.contains("larger than a PNG can hold")) << qPrintable(message);
        for (const char* option : {"--dpi", "--paper", "--radius-mm"})
            EXPECT_TRUE(message.contains(option)) << qPrintable(message);
    }
}
