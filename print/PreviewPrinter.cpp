// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/PreviewPrinter.h"

#include <QPrinter>

TPreviewPrinter::~TPreviewPrinter() {
    // The job must end while the Qt printer is still being painted on.
    AbandonDoc();
}

QPaintDevice& TPreviewPrinter::Device() const {
    return FPrinter;
}

TPrinterOrientation TPreviewPrinter::DeviceOrientation() const {
    return FPrinter.pageLayout().orientation() == QPageLayout::Landscape
               ? TPrinterOrientation::Landscape
               : TPrinterOrientation::Portrait;
}

void TPreviewPrinter::SetDeviceOrientation(TPrinterOrientation orientation) {
    FPrinter.setPageOrientation(orientation == TPrinterOrientation::Landscape
                                    ? QPageLayout::Landscape
                                    : QPageLayout::Portrait);
}

TPageFrame TPreviewPrinter::PageFrame() const {
    return PageFrameOf(FPrinter.pageLayout());
}
