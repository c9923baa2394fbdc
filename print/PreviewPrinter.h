// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "print/Printer.h"

class QPrinter;

// A Qt printer that someone else drives, such as the one Qt's print preview hands out to be
// painted on: the print commands draw on it as on any printer, and what becomes of the pages
// (a preview, a file, a queue) is that owner's business.
class TPreviewPrinter : public TPrinter {
public:
    explicit TPreviewPrinter(QPrinter& printer) : FPrinter(printer) {}
    ~TPreviewPrinter() override;

protected:
    QPaintDevice& Device() const override;
    QPageLayout::Orientation DeviceOrientation() const override;
    void SetDeviceOrientation(QPageLayout::Orientation orientation) override;
    TPageFrame PageFrame() const override;

private:
    QPrinter& FPrinter;
};
