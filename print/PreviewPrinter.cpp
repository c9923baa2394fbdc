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

QPageLayout::Orientation TPreviewPrinter::DeviceOrientation() const {
    return FPrinter.pageLayout().orientation();
}

void TPreviewPrinter::SetDeviceOrientation(QPageLayout::Orientation orientation) {
    FPrinter.setPageOrientation(orientation);
}

TPageFrame TPreviewPrinter::PageFrame() const {
    return PageFrameOf(FPrinter.pageLayout());
}
