// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/fGraduator.h"

#include "export/ExportDrawing.h"
#include "print/PreviewPrinter.h"
#include "print/PrintScale.h"
#include "ui/CalibrationDialog.h"
#include "ui/ExportProgress.h"
#include "ui/OverlayStatusBar.h"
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
    const QPrinter& printer = ThePrinter().QtPrinter();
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
    const QString name = ThePrinter().QtPrinter().printerName();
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
    QPrinter& printer = ThePrinter().QtPrinter();
    if (printer.outputFormat() != QPrinter::PdfFormat)
        return PrintCalibrationPage(ThePrinter(), Scale().Orientation);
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
    return PrintCalibrationPage(ThePrinter(), Scale().Orientation);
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

// The last export's folder, format, text mode and hairline; before the first, the scale's own
// text mode and hairline in the folder of the last scale file. The file is named after the
// scale.
TExportChoice TFormGraduator::ExportStart() {
    TExportChoice start;
    start.TextMode = Scale().Exact.TextMode;
    start.Hairline = Scale().Exact.LineWidthMm == TExactSettings::HairlineWidthMm;
    start.Path = Lasting_->LastFolder();
    if (const std::optional<TExportChoice> last = Lasting_->LastExport())
        start = *last;
    const QString name = Document_.FilePath().isEmpty()
                             ? QStringLiteral("scale")
                             : QFileInfo(Document_.FilePath()).completeBaseName();
    start.Path = QDir(start.Path).filePath(name + QLatin1Char('.') + ExportSuffix(start.Format));
    return start;
}

void TFormGraduator::ExportClick() {
    const std::optional<TExportChoice> choice =
        ExportChooser_ ? ExportChooser_()
                       : ChooseExport(this, ExportStart(), Scale().MadeToMeasure());
    if (!choice)
        return;
    Lasting_->SetLastExport(*choice);
    TExportReport report;
    TExportOptions options = ExportOptionsFor(*choice);
    options.Report = &report;
    const QString file = QFileInfo(choice->Path).fileName();
    {
        // What the export warned of stays in sight, even when it then failed, headed by the
        // file it is about, while the scale is the one exported.
        const auto tell = qScopeGuard([&] {
            const QString notes = Sentences(report.Texts());
            ShowNotice(
                notes.isEmpty()
                    ? QString()
                    : tr("%1: %2", "a file exported, what its export noted").arg(file, notes));
            if (!notes.isEmpty())
                ExportNotesOf_ = Scale();
        });
        if (!ExportWithProgress(this, options))
            return;
    }
    if (choice->Format == TExportFormat::Pdf)
        ShowDone(tr("Wrote %1, %2, %3")
                     .arg(file, PageCount(report.Pages), QPageSize::name(Scale().Paper)));
    else
        ShowDone(tr("Wrote %1").arg(file));
}

// The exporter's notes follow its name on standard error; here each is a sentence of its own.
QString TFormGraduator::Sentences(const QStringList& notes) {
    QStringList sentences;
    for (QString note : notes) {
        if (!note.isEmpty())
            note[0] = note[0].toUpper();
        sentences << note;
    }
    return sentences.join(QLatin1Char('\n'));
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
    const int pages = PrintOn(ThePrinter());
    forget.dismiss();
    const QPrinter& printer = ThePrinter().QtPrinter();
    if (printer.outputFormat() == QPrinter::PdfFormat)
        ShowDone(tr("Wrote %1, %2, %3")
                     .arg(QFileInfo(printer.outputFileName()).fileName(), PageCount(pages),
                          QPageSize::name(Scale().Paper)));
    else
        ShowDone(tr("Printed %1 on %2").arg(PageCount(pages), PrinterName()));
}

int TFormGraduator::PrintOn(TPrinter& printer) {
    if (Scale().MadeToMeasure()) {
        const TExactPrint printed =
            PrintExactScale(*ScaleMaker, Options(), PrintedExactSettings(), Scale().Orientation,
                            printer, &PreviewSurface());
        return printed.Tiles.Pages() + (printed.DrumOnItsOwnPage ? 1 : 0);
    }
    PrintScale(*ScaleMaker, Options(), Scale().Orientation, printer, &PreviewSurface());
    return 1;
}

QString TFormGraduator::PageCount(int pages) {
    return pages == 1 ? tr("1 page") : tr("%1 pages").arg(pages);
}

void TFormGraduator::ShowDone(const QString& message) {
    StatusBar->showMessage(message, TOverlayStatusBar::MessageMs);
}

std::unique_ptr<QPrintPreviewDialog> TFormGraduator::CreatePrintPreview() {
    TurnPrinterAsTheScale();
    auto dialog = std::make_unique<QPrintPreviewDialog>(&ThePrinter().QtPrinter(), this);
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
    QPrinter& printer = ThePrinter().QtPrinter();
    const QPageLayout printed = PrintedPageLayout();
    if (!printer.pageLayout().isEquivalentTo(printed))
        printer.setPageLayout(printed);
    ThePrinter().SetOrientation(Scale().Orientation);
}

void TFormGraduator::FollowPrinterPage() {
    const QPageLayout page = ThePrinter().QtPrinter().pageLayout();
    Edit(
        [&](TScaleDescription& scale) {
            // A size of the user's own has no name to keep.
            if (page.pageSize().id() != QPageSize::Custom)
                scale.Paper = page.pageSize().id();
            scale.Orientation = page.orientation();
        },
        tr("Page set-up"));
    ShowScale();
}

void TFormGraduator::BPrinterSetupClick() {
    TurnPrinterAsTheScale();
    if (ShowPrinterSetupDialog(ThePrinter(), this))
        FollowPrinterPage();
    RepaintPageChange();
}

void TFormGraduator::BPrinterClick() {
    TurnPrinterAsTheScale();
    if (ShowPrinterChoiceDialog(ThePrinter(), this))
        FollowPrinterPage();
    RepaintPageChange();
}
