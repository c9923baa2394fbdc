// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/Printer.h"

#include <QCoreApplication>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPaintDevice>

namespace {

std::string Translated(const char* message) {
    return QCoreApplication::translate("Printer", message).toStdString();
}

} // namespace

TPrinter::~TPrinter() = default;

void TPrinter::SetOrientation(QPageLayout::Orientation orientation) {
    if (FPrinting)
        throw EPrinterError(PrintingInProgressMessage);
    SetDeviceOrientation(orientation);
}

void TPrinter::BeginDoc() {
    if (FPrinting)
        throw EPrinterError(PrintingInProgressMessage);
    PrepareJob();
    if (!FPainter.begin(&Device())) {
        FinishJob(false);
        throw EPrinterError(StartFailedMessage());
    }
    FPrinting = true;
    // Qt's PDF engine keeps the last job's transform (the exact drawing's millimetres) until
    // the painter's own changes; unchanged, what a classic job draws first would land off the
    // page.
    FPainter.setWorldTransform(QTransform::fromScale(2, 2));
    FPainter.resetTransform();
    // Every job starts on a fresh surface: black pen, solid white brush.
    FCanvas = TPainterCanvas(&FPainter);
    FExactCanvas = TExactCanvas(&FPainter);
}

void TPrinter::NewPage() {
    if (!FPrinting)
        throw EPrinterError(Translated(QT_TRANSLATE_NOOP("Printer", "No job to add a page to")));
    if (!NewDevicePage())
        throw EPrinterError(Translated(
            QT_TRANSLATE_NOOP("Printer", "The printer cannot print more than one page")));
}

bool TPrinter::NewDevicePage() {
    auto* paged = dynamic_cast<QPagedPaintDevice*>(&Device());
    return paged && paged->newPage();
}

void TPrinter::EndDoc() {
    EndJob(true);
}

void TPrinter::AbandonDoc() {
    EndJob(false);
}

void TPrinter::EndJob(bool completed) {
    if (!FPrinting)
        return;
    FCanvas.SetPainter(nullptr);
    FExactCanvas.SetPainter(nullptr);
    const bool deviceEnded = FPainter.end();
    FPrinting = false;
    FinishJob(completed);
    if (completed)
        CheckJobOutcome(deviceEnded);
}

int TPrinter::HorizontalResolution() const {
    return Device().logicalDpiX();
}

int TPrinter::VerticalResolution() const {
    return Device().logicalDpiY();
}

int TPrinter::PageWidth() const {
    return Device().width();
}

int TPrinter::PageHeight() const {
    return Device().height();
}

namespace {
constexpr double MillimetresPerInch = 25.4;
constexpr double MillimetresPerPoint = 25.4 / 72;

} // namespace

// The paper in the units its size is defined in (A4 is 210 x 297 mm, not Qt's 595 x 842 pt),
// the margins exactly as they were given.
TPageFrame PageFrameOf(const QPageLayout& layout) {
    const QSizeF paper = layout.fullRect(QPageLayout::Millimeter).size();
    const QMarginsF margins = layout.margins(QPageLayout::Point) * MillimetresPerPoint;
    return {paper,
            QRectF(margins.left(), margins.top(), paper.width() - margins.left() - margins.right(),
                   paper.height() - margins.top() - margins.bottom())};
}

// A device of its own knows no margins: the whole of it is printable.
TPageFrame TPrinter::PageFrame() const {
    const QSizeF size(PageWidth() * MillimetresPerInch / HorizontalResolution(),
                      PageHeight() * MillimetresPerInch / VerticalResolution());
    return {size, QRectF(QPointF(0, 0), size)};
}

// The device's origin is the top-left corner of the printable area.
TCanvas& TPrinter::ExactCanvas() {
    const QPointF origin = PageFrame().Printable.topLeft();
    QTransform toDevice;
    toDevice.scale(HorizontalResolution() / MillimetresPerInch,
                   VerticalResolution() / MillimetresPerInch);
    toDevice.translate(-origin.x(), -origin.y());
    FPainter.setWorldTransform(toDevice);
    return FExactCanvas;
}

TCanvas& TPrinter::ExactCanvas(const QPointF& sheetToPage, const QRectF& clip) {
    TCanvas& canvas = ExactCanvas();
    FPainter.translate(sheetToPage);
    FPainter.setClipRect(clip);
    return canvas;
}

std::string TPrinter::StartFailedMessage() const {
    return Translated(QT_TRANSLATE_NOOP("Printer", "The printer could not start the job"));
}
