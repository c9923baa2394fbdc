// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/surfaces/RecordingCanvas.h"
#include "print/Printer.h"

#include <QImage>
#include <QTextStream>

#include <memory>
#include <utility>

// A printer of any resolution and page size that prints onto an image and records the drawing
// calls of each job.
class TImagePrinter : public TPrinter {
public:
    // Width and height are given for portrait. FRecorder wraps the base class's canvas and writes
    // every call into Trace through FStream; this works because Trace and FStream are declared,
    // and so built, before FRecorder.
    TImagePrinter(int horizontalDpi, int verticalDpi, int portraitWidth, int portraitHeight)
        : FHorizontalDpi(horizontalDpi), FVerticalDpi(verticalDpi), FWidth(portraitWidth),
          FHeight(portraitHeight), FStream(&Trace), FRecorder(TPrinter::Canvas(), FStream) {
        MakePage();
    }
    // Ends any job still open when the printer is destroyed.
    ~TImagePrinter() override { EndDoc(); }

    // Every drawing call of a job goes through the recorder, which traces it and then passes it to
    // the base canvas.
    TCanvas& Canvas() override { return FRecorder; }

    QString Trace;
    int Jobs = 0;
    const QImage& Page() const { return *FPage; }

protected:
    QPaintDevice& Device() const override { return *FPage; }
    QPageLayout::Orientation DeviceOrientation() const override { return FOrientation; }
    void SetDeviceOrientation(QPageLayout::Orientation orientation) override {
        FOrientation = orientation;
        MakePage();
    }
    // Each job counts once and starts from an empty trace and a white page, so Trace and the page
    // show only the latest job.
    void PrepareJob() override {
        ++Jobs;
        Trace.clear();
        FPage->fill(Qt::white);
    }

private:
    void MakePage() {
        const bool landscape = FOrientation == QPageLayout::Landscape;
        // Landscape swaps the portrait width and height.
        FPage = std::make_unique<QImage>(landscape ? FHeight : FWidth, landscape ? FWidth : FHeight,
                                         QImage::Format_Grayscale8);
        // Dots per metre from dots per inch, for example 600 / 0.0254 = 23622.
        FPage->setDotsPerMeterX(qRound(FHorizontalDpi / 0.0254));
        FPage->setDotsPerMeterY(qRound(FVerticalDpi / 0.0254));
        FPage->fill(Qt::white);
    }

    int FHorizontalDpi, FVerticalDpi, FWidth, FHeight;
    QPageLayout::Orientation FOrientation = QPageLayout::Portrait;
    std::unique_ptr<QImage> FPage;
    QTextStream FStream;
    TRecordingCanvas FRecorder;
};
