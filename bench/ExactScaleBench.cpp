// SPDX-License-Identifier: GPL-3.0-or-later
// The made-to-measure drawing against the classic one of the same scale (the window's start-up
// options) on an A4 page at 600 dpi: into an 8-bit grey image, and into a PDF file; and the
// made-to-measure layout alone.

#include "engine/page/ExactScale.h"
#include "engine/scale/ScaleSetup.h"
#include "engine/scale/SextantScaleMaker.h"
#include "engine/surfaces/ExactCanvas.h"
#include "engine/surfaces/PainterCanvas.h"
#include "engine/surfaces/RasterThread.h"

#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int Dpi = 600;
const TPageFrame A4{QSizeF(210, 297), QRectF(3.53, 3.53, 202.94, 289.94)};

QImage A4Image() {
    QImage image(4961, 7016, QImage::Format_Grayscale8);
    image.setDotsPerMeterX(qRound(Dpi / 0.0254));
    image.setDotsPerMeterY(qRound(Dpi / 0.0254));
    return image;
}

void DrawClassic(TSextantScaleMaker& maker, QPainter& painter, int width, int height) {
    TPainterCanvas canvas(&painter);
    PrepareScaleMaker(maker, TScaleOptions{}, &canvas, width, height, PixelsPerCmFromDpi(Dpi));
    maker.DrawScale();
}

void DrawExact(TSextantScaleMaker& maker, QPainter& painter) {
    ApplyScaleOptions(maker, TScaleOptions{});
    painter.scale(Dpi / 25.4, Dpi / 25.4);
    TExactCanvas canvas(&painter);
    TExactScale(maker, {}, A4).Draw(canvas);
}

void BM_ClassicImage(benchmark::State& state) {
    QImage image = A4Image();
    TSextantScaleMaker maker;
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        DrawClassic(maker, painter, image.width(), image.height());
    }
}

// As the exporter paints an exact image: on one raster thread.
void BM_ExactImage(benchmark::State& state) {
    QImage image = A4Image();
    TSextantScaleMaker maker;
    for (auto _ : state) {
        image.fill(Qt::white);
        PaintOnOneRasterThread([&] {
            QPainter painter(&image);
            DrawExact(maker, painter);
        });
    }
}

// A PDF page written to a file, as the exporter's and the printer's PDF are.
template <class Draw> void WritePdf(benchmark::State& state, Draw draw) {
    QTemporaryDir dir;
    TSextantScaleMaker maker;
    for (auto _ : state) {
        QPdfWriter pdf(dir.filePath("page.pdf"));
        pdf.setResolution(Dpi);
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(10, 10, 10, 10), QPageLayout::Point));
        QPainter painter(&pdf);
        draw(maker, painter, pdf.width(), pdf.height());
    }
}

void BM_ClassicPdf(benchmark::State& state) {
    WritePdf(state, DrawClassic);
}

void BM_ExactPdf(benchmark::State& state) {
    WritePdf(state, [](TSextantScaleMaker& maker, QPainter& painter, int, int) {
        DrawExact(maker, painter);
    });
}

// The layout alone: the largest radius that fits A4, the centring and the check ruler's room.
void BM_ExactLayout(benchmark::State& state) {
    TSextantScaleMaker maker;
    ApplyScaleOptions(maker, TScaleOptions{});
    for (auto _ : state)
        benchmark::DoNotOptimize(TExactScale(maker, {}, A4).Radius());
}

} // namespace

// The painting of the exact image runs on another thread: the time of the whole process counts.
BENCHMARK(BM_ClassicImage)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_ExactImage)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_ClassicPdf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExactPdf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExactLayout)->Unit(benchmark::kMillisecond);
