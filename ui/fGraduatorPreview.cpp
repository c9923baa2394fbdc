// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/fGraduator.h"

#include "engine/page/ClassicCheckRuler.h"
#include "engine/scale/Legibility.h"
#include "engine/scale/Rounding.h"
#include "print/Printer.h"
#include "ui/PageControls.h"
#include "ui/PaintBox.h"

#include <QImage>
#include <QLabel>
#include <QPageLayout>
#include <QPainter>
#include <QStringList>
#include <QtMath>

#include <algorithm>
#include <utility>

void TFormGraduator::PaintBox1Paint(QPainter& painter) {
    if (Scale().MadeToMeasure()) {
        PaintPage(painter);
        return;
    }
    const qreal ratio = painter.device()->devicePixelRatio();
    if (ratio == 1) {
        DrawPreview(painter, PaintBox1->size(), PixelsPerCm_);
        return;
    }
    // A HiDPI screen: the same drawing on the device's own pixels, as on a box ratio times as
    // large at ratio times the screen's resolution, then shown at the box's size. Drawn on
    // logical pixels instead, every line would be scaled up into steps.
    const QSize devicePixels(qCeil(PaintBox1->width() * ratio), qCeil(PaintBox1->height() * ratio));
    const long double pixelsPerInch = ScreenPixelsPerInch_ * ratio;
    QImage image(devicePixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent); // the box's erase colour shows through outside the drawing
    image.setDotsPerMeterX(Round(pixelsPerInch / 0.0254L));
    image.setDotsPerMeterY(Round(pixelsPerInch / 0.0254L));
    {
        QPainter imagePainter(&image);
        DrawPreview(imagePainter, devicePixels, PixelsPerCmFromDpi(pixelsPerInch));
    }
    image.setDevicePixelRatio(ratio);
    painter.drawImage(QPointF(0, 0), image);
}

void TFormGraduator::DrawPreview(QPainter& painter, QSize size, std::int32_t pixelsPerCm) {
    PreviewCanvas_.SetPainter(&painter);
    const auto detach = qScopeGuard([this] { PreviewCanvas_.SetPainter(nullptr); });
    PrepareScaleMaker(*ScaleMaker, Options(), &PreviewSurface(), size.width(), size.height(),
                      pixelsPerCm);
    ScaleMaker->DrawScale();
    if (Options().CheckRuler)
        DrawClassicCheckRuler(*ScaleMaker, pixelsPerCm / 10.0, QString());
}

void TFormGraduator::PaintPage(QPainter& painter) {
    const TPagePreview::TSubject subject = PreviewSubject();
    PageView_.SetBox(PaintBox1->size());
    PageView_.SetPage(subject.Page.Paper);
    PagePreview_.Paint(painter, *ScaleMaker, subject, PageView_);
    ShowPageControls();
}

void TFormGraduator::ShowPageControls() {
    PageControls->Show(PageView_.ZoomPercent(ScreenPixelsPerMm(PaintBox1)),
                       PagePreview_.PageCaption(), PagePreview_.PageCount());
    ViewActions.SetEnabled(true, PagePreview_);
}

TPagePreview::TSubject TFormGraduator::PreviewSubject() const {
    const QPageLayout layout = PrintedPageLayout();
    const QString page =
        layout.orientation() == QPageLayout::Landscape ? tr("%1 landscape") : tr("%1 portrait");
    return {Options(), PrintedExactSettings(), PageFrameOf(layout),
            page.arg(layout.pageSize().name())};
}

void TFormGraduator::RepaintPreview() {
    PaintBox1->update();
    ShowLinesUnderPanel();
}

void TFormGraduator::RepaintPageChange() {
    if (Scale().MadeToMeasure())
        RepaintPreview();
    else
        ShowLinesUnderPanel();
}

std::optional<QString> TFormGraduator::LegibilityWarning() {
    TurnPrinterAsTheScale();
    const TPrinter& printer = ThePrinter();
    const int dpi = printer.VerticalResolution();
    // A drawing that fails says so when it is printed.
    try {
        if (!Scale().MadeToMeasure())
            return TLegibility::ClassicWarning(Options(), printer.PageWidth(), printer.PageHeight(),
                                               dpi);
        ApplyScaleOptions(*ScaleMaker, Options());
        const TExactScale scale(*ScaleMaker, PrintedExactSettings(), printer.PageFrame());
        return TLegibility::ExactWarning(scale, Options().MirrorSextant, dpi,
                                         Scale().Exact.LineWidthMm);
    } catch (const EScaleError&) {
        return std::nullopt;
    }
}

// The layout the preview shows, which is the one that prints.
std::optional<QString> TFormGraduator::CheckRulerWarning() {
    if (!Scale().MadeToMeasure())
        return std::nullopt;
    const TExactScale* layout = PagePreview_.LaidOut(*ScaleMaker, PreviewSubject());
    return layout ? layout->CheckRulerWarning() : std::nullopt;
}

void TFormGraduator::ShowLinesUnderPanel() {
    // An export's notes are about the scale it wrote: they go once the scale is another.
    if (ExportNotesOf_ && *ExportNotesOf_ != Scale())
        ShowNotice(QString());
    QStringList lines;
    if (const std::optional<QString> ruler = CheckRulerWarning())
        lines << *ruler;
    if (LegibilityAsked_)
        if (const std::optional<QString> legibility = LegibilityWarning())
            lines << *legibility;
    LLegibility->setText(lines.join(QLatin1Char('\n')));
    LLegibility->setVisible(!lines.isEmpty());
}
