// SPDX-License-Identifier: GPL-3.0-or-later
// DrawScale of the window's start-up scale and of the densest one (mirror quadrant, 4
// divisions): into the recording canvas, on images of screen, 4K and A4-at-600-dpi size, and
// the same drawing replayed straight with QPainter as the baseline.

#include "CallLog.h"
#include "engine/scale/ScaleSetup.h"
#include "engine/scale/SextantScaleMaker.h"
#include "engine/surfaces/PainterCanvas.h"
#include "engine/surfaces/RecordingCanvas.h"

#include <QIODevice>
#include <QImage>
#include <QPainter>
#include <QTextStream>

#include <benchmark/benchmark.h>

namespace {

enum class TScene { WindowDefault, Densest };
enum class TTarget { Window, Uhd, A4At600 };

struct TTargetSize {
    int Width;
    int Height;
    int Dpi;
    QImage::Format Format;
};

TTargetSize SizeOf(TTarget target) {
    switch (target) {
    case TTarget::Window:
        return {551, 429, 96, QImage::Format_RGB32};
    case TTarget::Uhd:
        return {3840, 2160, 96, QImage::Format_RGB32};
    case TTarget::A4At600:
        return {4960, 7016, 600, QImage::Format_Grayscale8};
    }
    return {};
}

TScaleOptions OptionsOf(TScene scene) {
    TScaleOptions options; // the window's start-up options
    if (scene == TScene::Densest) {
        options.InstrumentType = 1;
        options.DivPerDegree = 4;
    }
    return options;
}

QImage ImageFor(const TTargetSize& size) {
    QImage image(size.Width, size.Height, size.Format);
    const int dotsPerMeter = qRound(size.Dpi / 0.0254);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    image.fill(Qt::white);
    return image;
}

void Prepare(TSextantScaleMaker& maker, TScene scene, const TTargetSize& size, TCanvas* canvas) {
    PrepareScaleMaker(maker, OptionsOf(scene), canvas, size.Width, size.Height,
                      PixelsPerCmFromDpi(size.Dpi));
}

// Swallows the trace, so that only writing it is measured.
class TDiscard : public QIODevice {
public:
    TDiscard() { open(QIODevice::WriteOnly); }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char*, qint64 length) override { return length; }
};

void BM_Recording(benchmark::State& state, TScene scene) {
    const TTargetSize size = SizeOf(TTarget::Window);
    QImage image = ImageFor(size);
    QPainter painter(&image);
    TPainterCanvas canvas(&painter);
    TDiscard sink;
    QTextStream out(&sink);
    TRecordingCanvas recorder(canvas, out);
    TSextantScaleMaker maker;
    Prepare(maker, scene, size, &recorder);
    for (auto _ : state) {
        maker.DrawScale();
        out.flush();
    }
}

// One full repaint: a painter on the device and the whole scale through the engine.
void BM_Engine(benchmark::State& state, TScene scene, TTarget target) {
    const TTargetSize size = SizeOf(target);
    QImage image = ImageFor(size);
    TPainterCanvas canvas;
    TSextantScaleMaker maker;
    Prepare(maker, scene, size, &canvas);
    for (auto _ : state) {
        QPainter painter(&image);
        canvas.SetPainter(&painter);
        maker.DrawScale();
        canvas.SetPainter(nullptr);
    }
    benchmark::DoNotOptimize(image.constBits());
}

// Records the engine's drawing of the scene once, on the image through the canvas, so that
// the metrics are those of the device.
void RecordDrawing(TCallLog& log, TPainterCanvas& canvas, QImage& image, TScene scene,
                   const TTargetSize& size) {
    QPainter painter(&image);
    canvas.SetPainter(&painter);
    TSextantScaleMaker maker;
    Prepare(maker, scene, size, &log);
    maker.DrawScale();
    canvas.SetPainter(nullptr);
}

// The same segments, boxes and texts drawn straight with QPainter, recorded once from the
// engine's drawing on the same device.
void BM_Baseline(benchmark::State& state, TScene scene, TTarget target) {
    const TTargetSize size = SizeOf(target);
    QImage image = ImageFor(size);
    TPainterCanvas metrics;
    TCallLog log(metrics);
    RecordDrawing(log, metrics, image, scene, size);
    state.counters["calls"] = static_cast<double>(log.Size());
    for (auto _ : state) {
        QPainter painter(&image);
        log.Replay(painter);
    }
    benchmark::DoNotOptimize(image.constBits());
}

// The recorded calls through the painter canvas: the canvas's own share of a repaint.
void BM_CanvasReplay(benchmark::State& state, TScene scene, TTarget target) {
    const TTargetSize size = SizeOf(target);
    QImage image = ImageFor(size);
    TPainterCanvas canvas;
    TCallLog log(canvas);
    RecordDrawing(log, canvas, image, scene, size);
    for (auto _ : state) {
        QPainter painter(&image);
        canvas.SetPainter(&painter);
        log.ReplayOn(canvas);
        canvas.SetPainter(nullptr);
    }
    benchmark::DoNotOptimize(image.constBits());
}

} // namespace

BENCHMARK_CAPTURE(BM_Recording, window_default, TScene::WindowDefault)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Recording, densest, TScene::Densest)->Unit(benchmark::kMillisecond);

#define GRADUATOR_IMAGE_BENCHMARKS(scene, sceneName)                                               \
    BENCHMARK_CAPTURE(BM_Engine, sceneName##_551x429, scene, TTarget::Window)                      \
        ->Unit(benchmark::kMillisecond);                                                           \
    BENCHMARK_CAPTURE(BM_Baseline, sceneName##_551x429, scene, TTarget::Window)                    \
        ->Unit(benchmark::kMillisecond);                                                           \
    BENCHMARK_CAPTURE(BM_CanvasReplay, sceneName##_551x429, scene, TTarget::Window)                \
        ->Unit(benchmark::kMillisecond);                                                           \
    BENCHMARK_CAPTURE(BM_Engine, sceneName##_3840x2160, scene, TTarget::Uhd)                       \
        ->Unit(benchmark::kMillisecond);                                                           \
    BENCHMARK_CAPTURE(BM_Baseline, sceneName##_3840x2160, scene, TTarget::Uhd)                     \
        ->Unit(benchmark::kMillisecond);                                                           \
    BENCHMARK_CAPTURE(BM_CanvasReplay, sceneName##_3840x2160, scene, TTarget::Uhd)                 \
        ->Unit(benchmark::kMillisecond);                                                           \
    BENCHMARK_CAPTURE(BM_Engine, sceneName##_A4_600dpi, scene, TTarget::A4At600)                   \
        ->Unit(benchmark::kMillisecond);                                                           \
    BENCHMARK_CAPTURE(BM_Baseline, sceneName##_A4_600dpi, scene, TTarget::A4At600)                 \
        ->Unit(benchmark::kMillisecond)

GRADUATOR_IMAGE_BENCHMARKS(TScene::WindowDefault, window_default);
GRADUATOR_IMAGE_BENCHMARKS(TScene::Densest, densest);
