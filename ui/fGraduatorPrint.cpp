// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/fGraduator.h"

#include "export/ExportDrawing.h"
#include "print/PreviewPrinter.h"
#include "print/PrintScale.h"
#include "ui/CalibrationDialog.h"
#include "ui/ExportProgress.h"
#include "ui/PaintBox.h"
#include "ui/PrinterDialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QPageLayout>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QtMath>

#include <algorithm>
#include <utility>

// A PDF file is a file like those Export… and the exporter write, on the same page, so that the
// three lay a scale out alike; a printer prints on all it can, its least margins.
QPageLayout TFormGraduator::PrintedPageLayout() const {
    const QPrinter& printer = Printer_->QtPrinter();
    if (printer.outputFormat() == QPrinter::PdfFormat)
        return ExportPageLayout(Scale().Paper, Scale().Orientation);
    QPageLayout layout = printer.pageLayout();
    layout.setPageSize(QPageSize(Scale().Paper), layout.minimumMargins());
    layout.setOrientation(Scale().Orientation);
    return layout;
}

TExactSettings TFormGraduator::PrintedExactSettings() const {
    TExactSettings settings = Scale().Exact;
    settings.Correction = Lasting_->Calibration(PrinterName());
    // A printed drum with no room beside the arc takes a page of its own.
    settings.DrumMayTakeItsOwnPage = true;
    return settings;
}

QString TFormGraduator::PrinterName() const {
    const QString name = Printer_->QtPrinter().printerName();
    return name.isEmpty() ? QStringLiteral("Print to File") : name;
}

void TFormGraduator::SetCalibrationChooser(TCalibrationChooser chooser) {
    CalibrationChooser_ = std::move(chooser);
}

std::optional<TPrinterCalibration> TFormGraduator::AskForCalibration(const TCalibrationPage& page) {
    TCalibrationDialog dialog(page.HorizontalLength(), page.VerticalLength(), PrinterName(), this);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Calibration();
}

QString TFormGraduator::AskForCalibrationFile(const QString& suggested) {
    // Qt's save dialog asks before it replaces a file.
    return QFileDialog::getSaveFileName(this, tr("Write the calibration page to"), suggested,
                                        tr("PDF page (*.pdf)"));
}

// A PDF printer's page goes to a file of its own, so that the scale written last is kept.
std::optional<TCalibrationPage> TFormGraduator::PrintCalibrationPageOnPrinter() {
    TurnPrinterAsTheScale();
    QPrinter& printer = Printer_->QtPrinter();
    if (printer.outputFormat() != QPrinter::PdfFormat)
        return PrintCalibrationPage(*Printer_, Scale().Orientation);
    const QString scaleFile = printer.outputFileName();
    const QDir folder =
        scaleFile.isEmpty() ? QDir(Lasting_->LastFolder()) : QFileInfo(scaleFile).dir();
    const QString suggested = folder.filePath(QStringLiteral("calibration.pdf"));
    const QString path = CalibrationFileChooser_ ? CalibrationFileChooser_(suggested)
                                                 : AskForCalibrationFile(suggested);
    if (path.isEmpty())
        return std::nullopt;
    printer.setOutputFileName(path);
    const auto restore = qScopeGuard([&] { printer.setOutputFileName(scaleFile); });
    return PrintCalibrationPage(*Printer_, Scale().Orientation);
}

void TFormGraduator::SetCalibrationFileChooser(TCalibrationFileChooser chooser) {
    CalibrationFileChooser_ = std::move(chooser);
}

void TFormGraduator::CalibrateClick() {
    const std::optional<TCalibrationPage> printed = PrintCalibrationPageOnPrinter();
    if (!printed)
        return;
    const TCalibrationPage& page = *printed;
    const std::optional<TPrinterCalibration> calibration =
        CalibrationChooser_ ? CalibrationChooser_(page) : AskForCalibration(page);
    // A chooser that skips the dialog's check still cannot keep a page scaled to fit.
    if (!calibration)
        return;
    const QString refusal = calibration->Refusal();
    if (!refusal.isEmpty())
        throw EScaleError(refusal.toStdString());
    Lasting_->SetCalibration(PrinterName(), *calibration);
    RepaintPageChange();
}

void TFormGraduator::SetExportChooser(TExportChooser chooser) {
    ExportChooser_ = std::move(chooser);
}

TExportOptions TFormGraduator::ExportOptionsFor(const TExportChoice& choice) const {
    TExportOptions options;
    options.Format = choice.Format;
    options.Output = choice.Path;
    options.Description = Scale();
    TScaleDescription& scale = options.Description;
    // A cutter's DXF exists only made to measure.
    if (choice.Format == TExportFormat::Dxf)
        scale.Geometry = TGeometry::MadeToMeasure;
    const bool madeToMeasure = Scale().MadeToMeasure();
    if (TakesTextMode(choice.Format, madeToMeasure))
        scale.Exact.TextMode = choice.TextMode;
    if (TakesHairline(choice.Format, madeToMeasure) && choice.Hairline)
        scale.Exact.LineWidthMm = TExactSettings::HairlineWidthMm;
    // The classic image is the scale's own, its size and resolution, whatever the window's
    // size: what the exporter writes for the same scale.
    return options;
}

void TFormGraduator::ExportClick() {
    const std::optional<TExportChoice> choice =
        ExportChooser_ ? ExportChooser_()
                       : ChooseExport(this, Scale().Exact.TextMode,
                                      Scale().Exact.LineWidthMm == TExactSettings::HairlineWidthMm,
                                      Scale().MadeToMeasure());
    if (!choice)
        return;
    ExportWithProgress(this, ExportOptionsFor(*choice));
}

void TFormGraduator::BPrintClick() {
    LegibilityAsked_ = true;
    ShowLinesUnderPanel();
    // A print that fails says why in its own box; the line speaks only of what was printed.
    auto forget = qScopeGuard([this] {
        LegibilityAsked_ = false;
        ShowLinesUnderPanel();
    });
    TurnPrinterAsTheScale();
    PrintOn(*Printer_);
    forget.dismiss();
}

void TFormGraduator::PrintOn(TPrinter& printer) {
    if (Scale().MadeToMeasure()) {
        PrintExactScale(*ScaleMaker, Options(), PrintedExactSettings(), Scale().Orientation,
                        printer, &PreviewSurface());
        return;
    }
    PrintScale(*ScaleMaker, Options(), Scale().Orientation, printer, &PreviewSurface());
}

std::unique_ptr<QPrintPreviewDialog> TFormGraduator::CreatePrintPreview() {
    TurnPrinterAsTheScale();
    auto dialog = std::make_unique<QPrintPreviewDialog>(&Printer_->QtPrinter(), this);
    PreviewFailure_ = nullptr;
    // Qt's signal cannot carry an exception: the last failure waits until the dialog closes.
    connect(dialog.get(), &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* printer) {
        // The preview's own buttons turn its printer's page: the scale follows them.
        FollowPrinterPage();
        try {
            TPreviewPrinter preview(*printer);
            PrintOn(preview);
            PreviewFailure_ = nullptr;
        } catch (...) {
            PreviewFailure_ = std::current_exception();
        }
    });
    return dialog;
}

void TFormGraduator::PrintPreviewClick() {
    const std::unique_ptr<QPrintPreviewDialog> dialog = CreatePrintPreview();
    dialog->exec();
    // The preview may have turned the page; the window's preview follows it.
    RepaintPageChange();
    if (PreviewFailure_)
        std::rethrow_exception(std::exchange(PreviewFailure_, nullptr));
}

// The printer prints the scale's paper in the scale's orientation on the page the preview
// shows, and the dialogs open on them; what the dialogs choose comes back to the scale, so that
// the panel's orientation is the one there is.
void TFormGraduator::TurnPrinterAsTheScale() {
    QPrinter& printer = Printer_->QtPrinter();
    const QPageLayout printed = PrintedPageLayout();
    if (!printer.pageLayout().isEquivalentTo(printed))
        printer.setPageLayout(printed);
    Printer_->SetOrientation(Scale().Orientation);
}

void TFormGraduator::FollowPrinterPage() {
    const QPageLayout page = Printer_->QtPrinter().pageLayout();
    Edit([&](TScaleDescription& scale) {
        // A size of the user's own has no name to keep.
        if (page.pageSize().id() != QPageSize::Custom)
            scale.Paper = page.pageSize().id();
        scale.Orientation = page.orientation();
    });
    ShowScale();
}

void TFormGraduator::BPrinterSetupClick() {
    TurnPrinterAsTheScale();
    if (ShowPrinterSetupDialog(*Printer_, this))
        FollowPrinterPage();
    RepaintPageChange();
}

void TFormGraduator::BPrinterClick() {
    TurnPrinterAsTheScale();
    if (ShowPrinterChoiceDialog(*Printer_, this))
        FollowPrinterPage();
    RepaintPageChange();
}
