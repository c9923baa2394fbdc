// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowTestSupport.h"
#include "engine/page/CheckRuler.h"
#include "ui/PageViewInput.h"

#include "ui/ExportDialog.h"

#include "PrintMeasure.h"
#include "print/Printer.h"
#include "ui/PaintBox.h"
#include "ui/RadioGroup.h"
#include "ui/RadiusDialog.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPageLayout>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <utility>

namespace {

constexpr double MillimetresPerInch = 25.4;

// Each test gets a fresh temporary directory, a recording form and a paint counter. Members are
// built in declaration order, so the form exists before the counter takes its paint box. They are
// destroyed in reverse order, so the directory goes last.
class MadeToMeasureWindowTest : public ::testing::Test {
protected:
    // Sends the printer's output to a PDF in the temporary directory, so print tests read a file
    // instead of driving a real device. It then shows the window and waits until it is exposed and
    // settled.
    void SetUp() override {
        // A PDF of A4, so that the page is known whatever printers the machine has.
        QPrinter& printer = form.Printer().QtPrinter();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QStringLiteral("scale.pdf")));
        printer.setPageSize(QPageSize(QPageSize::A4));
        form.show();
        // An ASSERT in SetUp ends the test before its body when the window never appears, instead
        // of running it on an unexposed widget.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        Settle();
        // Zeroed only after Settle, so the paints caused by showing the window are not counted and
        // each test counts only the paints its own actions cause.
        paints.Count = 0;
    }

    // Renders the paint box through grab and converts it to one fixed format, so that == and !=
    // between two grabs compare pixel data alike.
    QImage Shown() {
        return form.PaintBox1->grab().toImage().convertToFormat(
            QImage::Format_ARGB32_Premultiplied);
    }

    // Clears the trace and forces a synchronous repaint, so the returned text is exactly what one
    // paint recorded. An empty result means the classic drawing did not run during that paint.
    QString PaintOnce() {
        form.Trace.clear();
        form.PaintBox1->repaint();
        return form.Trace;
    }

    // Builds a vertical wheel event at a box position, with the global position mapped from it.
    // With an angle of 120, the usual size of one notch in Qt, the tests expect one zoom step.
    // sendEvent delivers the event before returning, so the view has already reacted when the test
    // reads it.
    void Wheel(const QPointF& at, int angle) {
        QWheelEvent event(at, form.PaintBox1->mapToGlobal(at), QPoint(), QPoint(0, angle),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(form.PaintBox1, &event);
    }

    // Presses, releases and double clicks report the left button as the event's button, while
    // moves report no button. The held buttons are what tell a drag from a plain move.
    void Mouse(QEvent::Type type, const QPointF& at, Qt::MouseButtons held) {
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, form.PaintBox1->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(form.PaintBox1, &event);
    }

    // Runs the dialog a command opens, with what the test does to it before it closes.
    template <class TDialog>
    void WithDialog(const std::function<void(TDialog&)>& act, void (TFormGraduator::*command)()) {
        AnswerDialog<TDialog>(form, act, command);
    }

    // The order matters: the form uses the directory's path in SetUp, and the paint counter needs
    // the form's paint box when it is constructed.
    QTemporaryDir dir;
    TRecordingForm form;
    TPaintCounter paints{form.PaintBox1};
};

// The first page's size in points, as poppler reads it.
QSizeF PdfPageSize(const QString& path) {
    // Runs pdfinfo on the file and waits at most 30 seconds. A timeout, a nonzero exit or output
    // without a page-size line all give an empty QSizeF, which then fails the caller's
    // comparisons. For "Page size: 595.28 x 841.89 pts" it returns (595.28, 841.89).
    QProcess pdfinfo;
    pdfinfo.start(QStringLiteral("pdfinfo"), {path});
    if (!pdfinfo.waitForFinished(30000) || pdfinfo.exitCode() != 0)
        return {};
    const auto match = QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+) pts"))
                           .match(QString::fromUtf8(pdfinfo.readAllStandardOutput()));
    return match.hasMatch() ? QSizeF(match.captured(1).toDouble(), match.captured(2).toDouble())
                            : QSizeF();
}

// File, Export…: each format written through the exporter's own writers, from the window's
// options; the file dialog is answered by the test.
TEST_F(MadeToMeasureWindowTest, ExportWritesEachFormatOfTheCurrentOptions) {
    // Name is both the output file name and the trace label. Holds is a byte string that the
    // written file must contain: the PDF header, the SVG root tag, the PNG IHDR chunk name or the
    // DXF ENTITIES section name.
    struct TCase {
        const char* Name;
        TExportFormat Format;
        bool MadeToMeasure;
        const char* Holds;
    };
    // PDF and SVG are written in both geometries, while the PNG and DXF rows run with made to
    // measure off.
    const TCase cases[] = {
        {"classic.pdf", TExportFormat::Pdf, false, "%PDF"},
        {"exact.pdf", TExportFormat::Pdf, true, "%PDF"},
        {"classic.svg", TExportFormat::Svg, false, "<svg"},
        {"exact.svg", TExportFormat::Svg, true, "<svg"},
        {"classic.png", TExportFormat::Png, false, "IHDR"},
        {"cutter.dxf", TExportFormat::Dxf, false, "ENTITIES"},
    };
    EXPECT_EQ(form.ActionExport->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_E));
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const QString path = dir.filePath(QString::fromLatin1(c.Name));
        // The geometry is switched before each export, so the two PDFs and the two SVGs come from
        // different layouts of the same scale.
        form.SetMadeToMeasure(c.MadeToMeasure);
        // The chooser stands in for the file dialog and returns a fixed choice with stroked text.
        // Triggering the action then writes the file without any modal box.
        form.SetExportChooser([&] {
            return TExportChoice{path, c.Format, TTextMode::Stroke, true};
        });
        form.ActionExport->trigger();
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_TRUE(file.readAll().contains(c.Holds));
    }
    // Reads back the made-to-measure SVG that the loop wrote. If it is missing, the read yields an
    // empty array and every check below fails with its message.
    const QString exactSvg = QString::fromUtf8([&] {
        QFile file(dir.filePath("exact.svg"));
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }());
    // A4 paper is 210 mm wide, and SetUp set the printer to A4. The SVG must therefore take its
    // page from the printer.
    EXPECT_TRUE(exactSvg.contains("width=\"210mm\"")) << "the printer's A4 page";
    EXPECT_TRUE(exactSvg.contains("stroke-width=\"0.001\"")) << "the hairline was not taken";
    EXPECT_TRUE(exactSvg.contains("<polyline")) << "labels in single strokes";
}

// The exporter's output for a saved scale file.
QByteArray Exported(const QString& scaleFile, const QString& format, const QString& path) {
    // Runs the command-line exporter, whose path comes from the GRADUATOR_EXPORTER macro, and
    // waits up to 60 seconds. On failure it returns a message with the exporter's stderr instead
    // of file contents, so a comparison with a real file fails. If the output cannot be opened, it
    // returns an empty array.
    QProcess exporter;
    exporter.start(QStringLiteral(GRADUATOR_EXPORTER),
                   {"--scale", scaleFile, "--format", format, "-o", path});
    if (!exporter.waitForFinished(60000) || exporter.exitCode() != 0)
        return QByteArray("the exporter failed: ") + exporter.readAllStandardError();
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The classic image Export… writes is the scale's own, of its size and resolution, whatever the
// window's size: the very file the exporter writes for the same scale.
TEST_F(MadeToMeasureWindowTest, ClassicExportIsTheScalesImageAsTheExporterWritesIt) {
    // Resizes the window so the paint box is no longer the classic image's default size. The
    // ASSERT confirms that, so a matching export shows the file is not a grab of the widget.
    form.resize(900, 1000);
    Settle();
    ASSERT_NE(form.PaintBox1->size(),
              QSize(TClassicImage::DefaultWidth, TClassicImage::DefaultHeight));
    const QString saved = dir.filePath("classic.graduator");
    // The save chooser answers the file dialog with a fixed path, so SaveAsClick writes the scale
    // file that the exporter reads.
    form.SetSaveFileChooser([&](const QString&) { return saved; });
    ASSERT_TRUE(form.SaveAsClick());
    for (const auto& [format, suffix] :
         {std::pair(TExportFormat::Png, "png"), std::pair(TExportFormat::Svg, "svg")}) {
        SCOPED_TRACE(suffix);
        const QString path = dir.filePath(QStringLiteral("window.") + suffix);
        form.SetExportChooser([&] { return TExportChoice{path, format}; });
        form.ActionExport->trigger();
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // The window's export must equal, byte for byte, what the exporter writes for the same
        // saved scale file, in both PNG and SVG.
        EXPECT_TRUE(file.readAll() ==
                    Exported(saved, suffix, dir.filePath(QStringLiteral("exporter.") + suffix)));
    }
    EXPECT_EQ(QImage(dir.filePath("window.png")).size(),
              QSize(TClassicImage::DefaultWidth, TClassicImage::DefaultHeight));
}

// The classic image is written in grey when the ink allows it; a coloured font keeps its colour.
TEST_F(MadeToMeasureWindowTest, ClassicImageKeepsAColouredFont) {
    // The chooser returns a copy of the current font with only its colour changed to red.
    // BFontClick applies it as if the user had picked it.
    form.SetFontChooser([](const TFont& current) {
        TFont red = current;
        red.Color = QColor(200, 0, 0);
        return std::optional<TFont>(red);
    });
    form.BFontClick();
    const QString path = dir.filePath("red.png");
    form.SetExportChooser([&] {
        return TExportChoice{path, TExportFormat::Png, TTextMode::Text, false};
    });
    form.ActionExport->trigger();
    const QImage image(path);
    ASSERT_FALSE(image.isNull());
    // A grayscale-only image could not hold the red labels, so the written PNG must be in colour.
    EXPECT_FALSE(image.isGrayscale());
    int red = 0;
    // Counts pixels whose red exceeds green by more than 60. Label red (200, 0, 0) counts, while
    // any grey such as (128, 128, 128) does not. More than 50 such pixels means the labels kept
    // their colour.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel(image.pixel(x, y));
            red += pixel.red() > pixel.green() + 60;
        }
    EXPECT_GT(red, 50) << "the labels lost their colour";
}

TEST_F(MadeToMeasureWindowTest, FailedOrCancelledExportLeavesNoFile) {
    // An empty optional is a cancelled file dialog. The export must then write nothing, and the
    // directory is still empty because SetUp only named the PDF without printing it.
    form.SetExportChooser([] { return std::optional<TExportChoice>(); });
    form.ExportClick();
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());

    const QString path = dir.filePath("big.pdf");
    TExactSettings settings;
    settings.RadiusMm = 2000; // more pages than are ever printed
    form.SetExactSettings(settings);
    form.SetMadeToMeasure(true);
    form.SetExportChooser([&] { return TExportChoice{path, TExportFormat::Pdf}; });
    // A 2000 mm radius cannot be laid out, so the export throws EScaleError.
    EXPECT_THROW(form.ExportClick(), EScaleError);
    // Hidden files are listed too, so no partial or temporary file may remain after the failed
    // export.
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

// The file's suffix decides the format before the filter does. An .svg path under the PNG filter
// gives SVG, and the suffix is matched without regard to case. With no suffix the filter decides,
// and with neither the result is PDF.
TEST(ExportDialog, FormatFollowsTheSuffixElseTheFilter) {
    EXPECT_EQ(ExportFormatOf("PNG image (*.png)", "/tmp/a.svg"), TExportFormat::Svg);
    EXPECT_EQ(ExportFormatOf("DXF drawing for cutters (*.dxf)", "/tmp/a"), TExportFormat::Dxf);
    EXPECT_EQ(ExportFormatOf("", "/tmp/A.PNG"), TExportFormat::Png);
    EXPECT_EQ(ExportFormatOf("", "/tmp/a"), TExportFormat::Pdf);
}

} // namespace

// There must be exactly five top-level menus. The fourth is checked only through its place, since
// the Help menu has to be the last one.
TEST_F(MadeToMeasureWindowTest, MenusHoldTheCommandsWithTheirShortcuts) {
    const QList<QAction*> menus = form.MenuBar->actions();
    ASSERT_EQ(menus.size(), 5);
    EXPECT_EQ(menus[0]->text(), "&File");
    EXPECT_EQ(menus[1]->text(), "&Edit");
    EXPECT_EQ(menus[2]->text(), "&Scale");
    EXPECT_EQ(menus.last()->text(), "&Help");
    EXPECT_EQ(menus[0]->menu()->actions().first(), form.ActionNew);
    EXPECT_TRUE(menus[0]->menu()->actions().contains(form.ActionPrint));
    EXPECT_TRUE(menus[0]->menu()->actions().contains(form.ActionQuit));
    for (QAction* action :
         {form.ActionClassic, form.ActionMadeToMeasure, form.ActionRadius, form.ActionLineWidth})
        EXPECT_TRUE(menus[2]->menu()->actions().contains(action)) << action->text().toStdString();

    EXPECT_EQ(form.ActionPrint->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));
    EXPECT_EQ(form.ActionQuit->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
    EXPECT_EQ(form.ActionClassic->text(), "&Classic (pixel grid)");
    EXPECT_EQ(form.ActionMadeToMeasure->text(), "&Made to measure");
    // A new window starts in the classic geometry. The two geometry actions share one exclusive
    // group, so checking one unchecks the other.
    EXPECT_TRUE(form.ActionClassic->isChecked());
    EXPECT_FALSE(form.ActionMadeToMeasure->isChecked());
    EXPECT_TRUE(form.ActionClassic->actionGroup()->isExclusive());
    EXPECT_EQ(form.ActionClassic->actionGroup(), form.ActionMadeToMeasure->actionGroup());
    EXPECT_FALSE(form.Scale().MadeToMeasure());
    // An empty radius is the fit-to-page setting, which later tests also set by resetting the
    // optional. The default line width is 0.1 mm.
    EXPECT_FALSE(form.Scale().Exact.RadiusMm);
    EXPECT_DOUBLE_EQ(form.Scale().Exact.LineWidthMm, 0.1);
}

TEST_F(MadeToMeasureWindowTest, ShortcutsPrintAndQuit) {
    // Key shortcuts reach only the active window, so the test waits for activation before sending
    // Ctrl+P.
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    const QString path = form.Printer().QtPrinter().outputFileName();
    QTest::keyClick(&form, Qt::Key_P, Qt::ControlModifier);
    // The printer writes to the PDF set in SetUp. A file of more than 1000 bytes is taken as proof
    // that Ctrl+P printed a page.
    EXPECT_GT(QFileInfo(path).size(), 1000) << "Ctrl+P printed nothing";
    // Closing the last window must not end the test program.
    QApplication::setQuitOnLastWindowClosed(false);
    // The guard restores the application's quit-on-last-window setting when the test leaves, even
    // when an expectation fails.
    const auto restore = qScopeGuard([] { QApplication::setQuitOnLastWindowClosed(true); });
    QTest::keyClick(&form, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(form.isVisible()) << "Ctrl+Q left the window open";
}

TEST_F(MadeToMeasureWindowTest, TheSwitchShowsThePageAndClassicComesBackPixelForPixel) {
    // The classic trace and image are kept, so the test can later prove the classic preview came
    // back identical.
    const QString classicTrace = PaintOnce();
    const QImage classic = Shown();
    ASSERT_FALSE(classicTrace.isEmpty());

    form.ActionMadeToMeasure->trigger();
    Settle();
    EXPECT_TRUE(form.Scale().MadeToMeasure());
    EXPECT_FALSE(form.ActionClassic->isChecked());
    EXPECT_GE(paints.Count, 1);
    // In made to measure the paint box shows the page, so one repaint must record no classic
    // drawing steps.
    EXPECT_TRUE(PaintOnce().isEmpty()) << "the classic drawing ran in made to measure";
    const QImage page = Shown();
    EXPECT_NE(page, classic);
    const TExactScale* layout = form.PagePreview().Layout();
    ASSERT_NE(layout, nullptr) << form.PagePreview().Failure().toStdString();
    EXPECT_GT(layout->Radius(), 50); // an octant fitted on A4
    EXPECT_NEAR(layout->Page().Paper.width(), 210, 0.2);
    EXPECT_EQ(form.PreviewSubject().PageName, "A4 portrait");
    EXPECT_TRUE(form.PageView().Fitted());

    // White paper with the outline around it on the button face, and ink on the paper.
    const QTransform toBox = form.PageView().Transform();
    // Transform maps page millimetres to box pixels. (105, 148.5) is the centre of a 210 × 297 mm
    // sheet, and (-3, 148.5) lies 3 mm left of the paper's edge, on the button-coloured surround.
    const QPointF paperCentre = toBox.map(QPointF(105, 148.5));
    const QPointF outside = toBox.map(QPointF(-3, 148.5));
    EXPECT_EQ(page.pixelColor(outside.toPoint()), form.palette().color(QPalette::Button));
    // Scans the paper's area in box pixels, skipping a 3-pixel border so the outline is not
    // counted as ink. It then counts pixels darker than grey 230.
    const QRect paper = toBox.mapRect(QRectF(0, 0, 210, 297)).toAlignedRect();
    int ink = 0;
    for (int y = paper.top() + 3; y < paper.bottom() - 3; ++y)
        for (int x = paper.left() + 3; x < paper.right() - 3; ++x)
            ink += qGray(page.pixel(x, y)) < 230;
    EXPECT_GT(ink, 200);
    // The scale's centre must stay white paper, with lightness 255, and not a filled mark.
    EXPECT_EQ(page.pixelColor(paperCentre.toPoint()).lightness(), 255) << "no filled centre";

    form.ActionClassic->trigger();
    Settle();
    // Switching back must replay the exact classic drawing steps and give a pixel-identical image.
    EXPECT_EQ(PaintOnce(), classicTrace);
    EXPECT_TRUE(Shown() == classic) << "the classic preview did not come back as it was";
}

TEST_F(MadeToMeasureWindowTest, PrintOrientationTurnsThePageInMadeToMeasureOnly) {
    form.SetMadeToMeasure(true);
    Settle();
    paints.Count = 0;
    // Button 1 is the landscape choice, as the expected page name below shows. Clicking it must
    // repaint the page preview.
    form.RGPrintOrientation->Button(1)->click();
    Settle();
    EXPECT_GE(paints.Count, 1);
    const TPagePreview::TSubject subject = form.PreviewSubject();
    EXPECT_EQ(subject.PageName, "A4 landscape");
    EXPECT_GT(subject.Page.Paper.width(), subject.Page.Paper.height());
    EXPECT_TRUE(subject.Page.Printable.isValid());
    PaintOnce();
    ASSERT_NE(form.PagePreview().Layout(), nullptr);
    EXPECT_EQ(form.PagePreview().Layout()->Page().Paper, subject.Page.Paper);
    // The preview turns only the page it shows. The printer's own orientation stays portrait.
    EXPECT_EQ(form.Printer().Orientation(), QPageLayout::Portrait)
        << "the preview turned the printer itself";
}

TEST_F(MadeToMeasureWindowTest, DialogsSetTheRadiusAndTheLineWidth) {
    WithDialog<TRadiusDialog>(
        [](TRadiusDialog& dialog) {
            // A new scale opens the dialog on fit to page, with the radius field disabled, in a
            // range of 10 to 2000 mm.
            EXPECT_TRUE(dialog.FitToPage->isChecked());
            EXPECT_FALSE(dialog.Radius->isEnabled());
            EXPECT_EQ(dialog.Radius->minimum(), 10);
            EXPECT_EQ(dialog.Radius->maximum(), 2000);
            dialog.GivenRadius->click();
            dialog.Radius->setValue(62.5);
            dialog.accept();
        },
        &TFormGraduator::RadiusClick);
    EXPECT_EQ(form.Scale().Exact.RadiusMm, 62.5);

    WithDialog<TRadiusDialog>(
        [](TRadiusDialog& dialog) {
            EXPECT_EQ(dialog.Radius->value(), 62.5);
            dialog.FitToPage->click();
            dialog.reject();
        },
        &TFormGraduator::RadiusClick);
    // Changing the choice to fit to page and then rejecting must leave the stored 62.5 mm radius
    // untouched.
    EXPECT_EQ(form.Scale().Exact.RadiusMm, 62.5) << "cancel kept the radius";

    // The pairs are the typed width and the width stored. 0.25 mm is kept as typed, 5 mm ends at 2
    // and 0 ends at 0.01.
    const std::pair<double, double> widths[] = {{0.25, 0.25}, {5, 2}, {0, 0.01}};
    for (const auto& [typed, kept] : widths) {
        WithDialog<QInputDialog>(
            [typed = typed](QInputDialog& dialog) {
                dialog.setDoubleValue(typed);
                dialog.accept();
            },
            &TFormGraduator::LineWidthClick);
        EXPECT_DOUBLE_EQ(form.Scale().Exact.LineWidthMm, kept) << typed;
    }

    form.SetMadeToMeasure(true);
    PaintOnce();
    ASSERT_NE(form.PagePreview().Layout(), nullptr);
    // The preview lays the page out at exactly the given radius.
    EXPECT_DOUBLE_EQ(form.PagePreview().Layout()->Radius(), 62.5);

    WithDialog<TRadiusDialog>(
        [](TRadiusDialog& dialog) {
            dialog.FitToPage->click();
            dialog.accept();
        },
        &TFormGraduator::RadiusClick);
    // Accepting fit to page clears the radius, and the fitted layout on A4 is larger than the 62.5
    // mm given before.
    EXPECT_FALSE(form.Scale().Exact.RadiusMm);
    PaintOnce();
    ASSERT_NE(form.PagePreview().Layout(), nullptr);
    const double fitted = form.PagePreview().Layout()->Radius();
    EXPECT_GT(fitted, 62.5);

    // Fitting, the dialog offers the radius the fit gives, to one decimal.
    WithDialog<TRadiusDialog>(
        [fitted](TRadiusDialog& dialog) {
            EXPECT_TRUE(dialog.FitToPage->isChecked());
            // The offered radius is rounded to one decimal, so it may differ from the fitted one
            // by up to 0.05. For example, a fit of 97.46 mm would be offered as 97.5.
            EXPECT_NEAR(dialog.Radius->value(), fitted, 0.05);
            dialog.reject();
        },
        &TFormGraduator::RadiusClick);
}

TEST_F(MadeToMeasureWindowTest, AScaleTooLargeForThePageShowsWhyInsteadOfFailing) {
    form.SetMadeToMeasure(true);
    TExactSettings settings;
    settings.RadiusMm = 2000;
    form.SetExactSettings(settings);
    // A layout failure must be shown, not thrown: the paint completes, and the layout is null with
    // a failure text naming the remedy.
    EXPECT_NO_THROW(PaintOnce());
    EXPECT_EQ(form.PagePreview().Layout(), nullptr);
    EXPECT_TRUE(form.PagePreview().Failure().contains("choose a larger paper"))
        << form.PagePreview().Failure().toStdString();
    // The reason shows in the box (dark red text), not in a message box.
    const QImage shown = Shown();
    // Counts pixels whose red is more than twice the green plus 40. Dark red (139, 0, 0) passes
    // because 139 > 40, while grey 128 fails because 128 < 296. More than 50 such pixels means the
    // failure text is drawn in the box.
    int text = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            text += QColor(shown.pixel(x, y)).red() > 2 * QColor(shown.pixel(x, y)).green() + 40;
    EXPECT_GT(text, 50);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// The page's corner says what of the scale it shows when that is not the whole drawing, ahead
// of the page, and which page of a tiled scale is shown.
TEST_F(MadeToMeasureWindowTest, ThePagesCornerSaysWhenItShowsTheBandOrTheVernierPiece) {
    // Orientation is the index of the panel's orientation button, with 1 for landscape. Radius is
    // empty for fit to page, and 400 mm forces tiling in the last case.
    const struct {
        TScaleLayout Layout;
        TVernierPiece Piece;
        std::optional<double> Radius;
        int Orientation;
        QString Says; // %1 the radius, %2 the pages and their rows and columns
    } cases[] = {
        {TScaleLayout::WholePage, TVernierPiece::Off, {}, 0, "R %1 mm — A4 portrait"},
        {TScaleLayout::Band, TVernierPiece::Off, {}, 1, "R %1 mm — band — A4 landscape"},
        {TScaleLayout::Band,
         TVernierPiece::On,
         {},
         0,
         "R %1 mm — band, vernier piece — A4 portrait"},
        {TScaleLayout::WholePage,
         TVernierPiece::Only,
         {},
         0,
         "R %1 mm — vernier piece only — A4 portrait"},
        {TScaleLayout::Band, TVernierPiece::Off, 400.0, 0,
         "R %1 mm — band — A4 portrait — page 1 of %2"},
    };
    form.SetMadeToMeasure(true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Says.toStdString());
        form.RGPrintOrientation->Button(c.Orientation)->click();
        // Each case starts from the current settings and replaces only layout, vernier piece and
        // radius, so the earlier cases' other settings carry over unchanged.
        TExactSettings settings = form.Scale().Exact;
        settings.Layout = c.Layout;
        settings.VernierPiece = c.Piece;
        settings.RadiusMm = c.Radius;
        form.SetExactSettings(settings);
        PaintOnce();
        const TExactScale* layout = form.PagePreview().Layout();
        ASSERT_NE(layout, nullptr) << form.PagePreview().Failure().toStdString();
        const TTileLayout& tiles = layout->Tiles();
        // The pages text for a tiled layout, for example "4 (2 × 2)" for four pages in two rows
        // and two columns.
        const QString pages = QStringLiteral("%1 (%2 × %3)")
                                  .arg(tiles.Pages())
                                  .arg(tiles.Rows())
                                  .arg(tiles.Columns());
        // The radius goes into %1 with one decimal, so 97.46 gives "97.5". %2 is filled only for a
        // tiled layout, since only the tiled case's text holds it.
        QString says = c.Says.arg(layout->Radius(), 0, 'f', 1);
        if (tiles.Tiled())
            says = says.arg(pages);
        EXPECT_EQ(form.PagePreview().CornerNote(form.PreviewSubject()).toStdString(),
                  says.toStdString());
    }
}

TEST_F(MadeToMeasureWindowTest, WheelZoomsAboutTheCursorDragPansAndDoubleClickFits) {
    // In the classic drawing the mouse moves nothing.
    Wheel({200, 150}, 120);
    Settle();
    EXPECT_TRUE(form.PageView().Fitted());
    EXPECT_EQ(paints.Count, 0);

    form.SetMadeToMeasure(true);
    PaintOnce();
    const QTransform fitted = form.PageView().Transform();
    const double fittedScale = form.PageView().PixelsPerMm();
    // The half-pixel cursor checks that the anchoring holds for fractional positions, not only on
    // whole pixels.
    const QPointF cursor(200.5, 150.5);
    const QPointF under = form.PageView().ToPage(cursor);
    paints.Count = 0;
    Wheel(cursor, 120);
    Settle();
    EXPECT_GE(paints.Count, 1);
    // One notch zooms by a factor of 1.25. The page point under the cursor must stay where it was
    // to within 1e-9 mm, which shows the zoom is anchored at the cursor.
    EXPECT_NEAR(form.PageView().PixelsPerMm(), fittedScale * 1.25, 1e-9);
    const QPointF stays = form.PageView().ToPage(cursor);
    EXPECT_NEAR(stays.x(), under.x(), 1e-9);
    EXPECT_NEAR(stays.y(), under.y(), 1e-9);

    // Down to where one dot of a 1200-dpi printer is at least a pixel.
    for (int turn = 0; turn < 40; ++turn)
        Wheel(cursor, 120);
    EXPECT_GE(form.PageView().PixelsPerMm(), 1200 / MillimetresPerInch);
    EXPECT_NEAR(form.PageView().ToPage(cursor).x(), under.x(), 1e-9);

    // The page corner's box position before the drag. The pan is read as how far that corner
    // moves.
    const QPointF corner = form.PageView().ToBox({0, 0});
    // The drag goes from (100, 100) to (140, 80), so the page must move by (40, -20). The move
    // after the release must not pan any further.
    Mouse(QEvent::MouseButtonPress, {100, 100}, Qt::LeftButton);
    Mouse(QEvent::MouseMove, {130, 90}, Qt::LeftButton);
    Mouse(QEvent::MouseMove, {140, 80}, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, {140, 80}, Qt::NoButton);
    Mouse(QEvent::MouseMove, {10, 10}, Qt::NoButton); // released: no more panning
    const QPointF moved = form.PageView().ToBox({0, 0}) - corner;
    EXPECT_NEAR(moved.x(), 40, 1e-9);
    EXPECT_NEAR(moved.y(), -20, 1e-9);

    // A double click must restore exactly the fitted transform saved before any zoom or pan.
    Mouse(QEvent::MouseButtonDblClick, {50, 50}, Qt::LeftButton);
    EXPECT_TRUE(form.PageView().Fitted());
    EXPECT_EQ(form.PageView().Transform(), fitted);
}

// Every command of a menu can be reached by its own letter, and the font without a mouse.
TEST_F(MadeToMeasureWindowTest, MenusHaveDistinctMnemonicsAndAFontCommand) {
    // For each top-level menu, the letter after the first '&' of every command must be unique
    // within that menu, compared in lower case. Separators and texts without '&' are skipped.
    for (QAction* menu : form.MenuBar->actions()) {
        QSet<QChar> letters;
        for (QAction* action : menu->menu()->actions()) {
            const QString text = action->text();
            const qsizetype amp = text.indexOf(QLatin1Char('&'));
            if (action->isSeparator() || amp < 0)
                continue;
            const QChar letter = text.at(amp + 1).toLower();
            EXPECT_FALSE(letters.contains(letter))
                << menu->text().toStdString() << ": " << text.toStdString();
            letters.insert(letter);
        }
    }
    std::optional<TFont> asked;
    // The chooser records the font it was offered and returns an empty optional, which counts as a
    // cancelled font dialog.
    form.SetFontChooser([&asked](const TFont& current) {
        asked = current;
        return std::optional<TFont>();
    });
    form.ActionFont->trigger();
    EXPECT_TRUE(asked.has_value()) << "Scale, Font… did not ask for a font";
}

TEST_F(MadeToMeasureWindowTest, KeyboardZoomsToActualSizeFitsAndPans) {
    // The zoom commands are disabled while the classic drawing is shown.
    EXPECT_FALSE(form.ViewActions.ZoomIn->isEnabled()) << "no zoom in the classic drawing";
    form.SetMadeToMeasure(true);
    PaintOnce();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    const double fittedScale = form.PageView().PixelsPerMm();

    // Ctrl+Plus zooms by the same factor of 1.25 as a wheel notch, and Ctrl+Minus undoes it
    // exactly.
    QTest::keyClick(&form, Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_NEAR(form.PageView().PixelsPerMm(), fittedScale * 1.25, 1e-9);
    QTest::keyClick(&form, Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_NEAR(form.PageView().PixelsPerMm(), fittedScale, 1e-9);

    // A 100 mm bar measures 100 mm on the screen, at the screen's own resolution.
    QTest::keyClick(&form, Qt::Key_1, Qt::ControlModifier);
    const double screenPixelsPerMm = ScreenPixelsPerMm(form.PaintBox1);
    const double bar = form.PageView().ToBox({100, 0}).x() - form.PageView().ToBox({0, 0}).x();
    EXPECT_NEAR(bar / screenPixelsPerMm, 100, 1e-9);
    EXPECT_NEAR(form.PageView().ZoomPercent(screenPixelsPerMm), 100, 1e-9);

    // The arrow keys go to the focused paint box. Left and Up move the page right and down, each
    // by the PanShare fraction of the box's width or height.
    form.PaintBox1->setFocus();
    const QPointF corner = form.PageView().ToBox({0, 0});
    QTest::keyClick(form.PaintBox1, Qt::Key_Left);
    QTest::keyClick(form.PaintBox1, Qt::Key_Up);
    const QPointF moved = form.PageView().ToBox({0, 0}) - corner;
    EXPECT_NEAR(moved.x(), form.PaintBox1->width() * TPageViewInput::PanShare, 1e-9);
    EXPECT_NEAR(moved.y(), form.PaintBox1->height() * TPageViewInput::PanShare, 1e-9);

    // Ctrl+0 returns the view to the fitted state.
    QTest::keyClick(&form, Qt::Key_0, Qt::ControlModifier);
    EXPECT_TRUE(form.PageView().Fitted());
}

TEST_F(MadeToMeasureWindowTest, PrintScalePrintsThePaperAtTrueSize) {
    const QString path = form.Printer().QtPrinter().outputFileName();
    form.SetMadeToMeasure(true);
    TExactSettings settings;
    settings.RadiusMm = 80;
    form.SetExactSettings(settings);
    // Index 1 sets landscape through the panel, as the 841.89 × 595.28-point page size checked
    // below confirms.
    form.RGPrintOrientation->SetItemIndex(1);
    PaintOnce();
    const TExactScale* layout = form.PagePreview().Layout();
    ASSERT_NE(layout, nullptr);
    // The expected ink is the scale's bounds plus the check ruler's extent when one is laid out.
    // Both are in millimetres from the paper's corner, as the centre checks below rely on.
    QRectF drawing = layout->Bounds();
    if (layout->CheckRuler())
        drawing = drawing.united(layout->CheckRuler()->Extent(form.Maker().Font));

    // After printing, the printer must not be left in its printing state. Switching back to
    // classic must make the classic drawing, whose trace starts with Font.Assign, paint the
    // preview again.
    form.BPrint->click();
    EXPECT_FALSE(form.Printer().Printing());
    form.SetMadeToMeasure(false);
    EXPECT_TRUE(PaintOnce().startsWith(QStringLiteral("Font.Assign")))
        << "the maker is back on the preview";

    // A4 landscape is 841.89 × 595.28 points at 72 points per inch. The expected values check that
    // the orientation reached the PDF.
    const QSizeF page = PdfPageSize(path);
    EXPECT_NEAR(page.width(), 841.89, 1) << "landscape A4 in points";
    EXPECT_NEAR(page.height(), 595.28, 1);
    constexpr int dpi = 150;
    QString error;
    const QImage raster = RasterisePdf(path, dpi, &error);
    ASSERT_FALSE(raster.isNull()) << error.toStdString();
    // Rasterises at 150 dpi and finds the bounds of pixels darker than the 160 threshold.
    // Multiplying dots by 25.4 / 150 gives millimetres, which must match the drawing's size and
    // centre and so prove true size.
    const QRect ink = InkBounds(raster, 160);
    const double mmPerDot = MillimetresPerInch / dpi;
    // The texts' cells reach a little beyond their ink.
    EXPECT_NEAR(ink.width() * mmPerDot, drawing.width(), 1.5);
    EXPECT_NEAR(ink.height() * mmPerDot, drawing.height(), 1.5);
    EXPECT_NEAR(ink.center().x() * mmPerDot, drawing.center().x(), 1);
    EXPECT_NEAR(ink.center().y() * mmPerDot, drawing.center().y(), 1);
}

// Fitted to the page, Export… writes the page that Print to File prints, at the radius the
// preview shows: one page for all three, whatever margins the printer's own page asks for.
TEST_F(MadeToMeasureWindowTest, ExportFitToPageGivesThePrintsRadius) {
    QPrinter& printer = form.Printer().QtPrinter();
    form.SetMadeToMeasure(true);
    TExactSettings settings;
    settings.CheckRuler = false; // the scale's ink alone
    form.SetExactSettings(settings);
    // Runs with no margins and with 25 mm margins. The export and the print must agree, and
    // neither may take the printer's margins into the fitted radius.
    for (const double margin : {0.0, 25.0}) {
        SCOPED_TRACE(margin);
        printer.setPageMargins(QMarginsF(margin, margin, margin, margin), QPageLayout::Millimeter);
        PaintOnce();
        ASSERT_NE(form.PagePreview().Layout(), nullptr);
        const double shown = form.PagePreview().Layout()->Radius();
        const double width = form.PagePreview().Layout()->Bounds().width();

        // The printer's output is redirected to a new PDF for each margin, so the print and the
        // export can be rasterised side by side.
        const QString printed = dir.filePath(QStringLiteral("printed.pdf"));
        printer.setOutputFileName(printed);
        form.BPrintClick();
        const QString exported = dir.filePath(QStringLiteral("exported.pdf"));
        form.SetExportChooser([&] { return TExportChoice{exported, TExportFormat::Pdf}; });
        form.ActionExport->trigger();

        constexpr int dpi = 100;
        QString error;
        const QImage print = RasterisePdf(printed, dpi, &error);
        const QImage file = RasterisePdf(exported, dpi, &error);
        ASSERT_FALSE(print.isNull() || file.isNull()) << error.toStdString();
        ASSERT_EQ(print.size(), file.size());
        int differing = 0;
        for (int y = 0; y < print.height(); ++y)
            for (int x = 0; x < print.width(); ++x)
                differing += qGray(print.pixel(x, y)) / 128 != qGray(file.pixel(x, y)) / 128;
        EXPECT_EQ(differing, 0) << "Export… and Print to File lay the scale out alike";
        const QRect ink = InkBounds(print, 160);
        PaintOnce();
        // Printing and exporting must leave the window's preview at the radius it showed before.
        EXPECT_EQ(form.PagePreview().Layout()->Radius(), shown) << "the preview did not move";
        // At 100 dpi one dot is 0.254 mm. The printed ink's width in millimetres must match the
        // preview layout's bounds.
        EXPECT_NEAR(ink.width() * MillimetresPerInch / dpi, width, 1.5)
            << "the print is the preview's radius";
    }
}

TEST_F(MadeToMeasureWindowTest, PrintOfAScaleThatDoesNotFitFailsBeforeAnyPage) {
    const QString path = form.Printer().QtPrinter().outputFileName();
    form.SetMadeToMeasure(true);
    TExactSettings settings;
    settings.RadiusMm = 2000; // more pages than are ever printed
    form.SetExactSettings(settings);
    // The failure must come before the print starts. No PDF is written, and the printer is not
    // left in its printing state.
    EXPECT_THROW(form.BPrintClick(), EScaleError);
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_FALSE(form.Printer().Printing());
}

namespace {

// Asks qpdf for the page count and returns -1 on a timeout. Output that is not a number becomes 0
// through toInt, which also fails a comparison with a real count.
int PdfPageCount(const QString& path) {
    QProcess qpdf;
    qpdf.start(QStringLiteral("qpdf"), {QStringLiteral("--show-npages"), path});
    if (!qpdf.waitForFinished(30000))
        return -1;
    return QString::fromUtf8(qpdf.readAllStandardOutput()).trimmed().toInt();
}

// The pages Qt's print preview made from one paint request, as the dialog asks for them.
int PreviewPageCount(QPrintPreviewDialog& dialog) {
    // Finds the preview widget inside the dialog, or returns -1. updatePreview makes the dialog
    // request its pages again before they are counted.
    auto* preview = dialog.findChild<QPrintPreviewWidget*>();
    if (!preview)
        return -1;
    preview->updatePreview();
    return preview->pageCount();
}

TEST_F(MadeToMeasureWindowTest, AScaleLargerThanThePageShowsItsFirstPageAndPrintsThemAll) {
    const QString path = form.Printer().QtPrinter().outputFileName();
    form.SetMadeToMeasure(true);
    TExactSettings settings;
    settings.RadiusMm = 400;
    form.SetExactSettings(settings);
    PaintOnce();
    const TExactScale* layout = form.PagePreview().Layout();
    ASSERT_NE(layout, nullptr) << form.PagePreview().Failure().toStdString();
    // A 400 mm radius on A4 needs more than one page. That is tiling, not a failure, so the
    // failure text stays empty.
    const int pages = layout->Tiles().Pages();
    EXPECT_GT(pages, 1);
    EXPECT_TRUE(form.PagePreview().Failure().isEmpty());

    form.BPrint->click();
    // Printing writes every tile, one PDF page each.
    EXPECT_EQ(PdfPageCount(path), pages);
}

// The preview's pages come from the print command itself, in either geometry: as many as Print
// scale prints, with the maker pointed back at the window's preview afterwards.
TEST_F(MadeToMeasureWindowTest, PrintPreviewShowsWhatPrintScalePrints) {
    EXPECT_EQ(form.ActionPrintPreview->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+P")));
    EXPECT_TRUE(form.MenuBar->actions()[0]->menu()->actions().contains(form.ActionPrintPreview));
    const QString path = form.Printer().QtPrinter().outputFileName();
    // Radius 0 stands for the classic geometry. 80 mm fits on one made-to-measure page and 400 mm
    // tiles.
    for (const double radius : {0.0, 80.0, 400.0}) {
        form.SetMadeToMeasure(radius > 0);
        TExactSettings settings;
        if (radius > 0)
            settings.RadiusMm = radius;
        form.SetExactSettings(settings);
        // The dialog is owned here and destroyed at the end of each pass, before the next geometry
        // is tried.
        const std::unique_ptr<QPrintPreviewDialog> dialog = form.CreatePrintPreview();
        const int previewed = PreviewPageCount(*dialog);
        // Only the classic geometry draws into the window's preview. In made to measure the check
        // is passed by the radius alone.
        EXPECT_TRUE(PaintOnce().startsWith(QStringLiteral("Font.Assign")) || radius > 0)
            << "the maker is back on the preview";
        form.BPrint->click();
        EXPECT_EQ(previewed, PdfPageCount(path)) << "radius " << radius;
        // The window's octant of 400 mm takes two rows of two A4 pages.
        EXPECT_EQ(previewed, radius == 400 ? 4 : 1) << "radius " << radius;
    }
}

// The preview's paint request fails for a radius that cannot be laid out. The error comes out of
// PrintPreviewClick once the dialog has closed, leaving no modal box behind.
TEST_F(MadeToMeasureWindowTest, PrintPreviewOfAScaleThatCannotPrintSaysWhyOnceClosed) {
    form.SetMadeToMeasure(true);
    TExactSettings settings;
    settings.RadiusMm = 2000;
    form.SetExactSettings(settings);
    EXPECT_THROW(
        WithDialog<QPrintPreviewDialog>([](QPrintPreviewDialog& dialog) { dialog.reject(); },
                                        &TFormGraduator::PrintPreviewClick),
        EScaleError);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// The arc span is a made-to-measure setting; the instrument's own arc clears it (a refused
// one is tested with the window's scale document).
TEST_F(MadeToMeasureWindowTest, ArcSpanDialogSetsTheMadeToMeasureArc) {
    // The pairs are the typed span and the span stored. 72° and 180° are kept, while 45°, which
    // the dialog presents as the octant's own arc, is stored as 0.
    const std::pair<double, double> spans[] = {{72, 72}, {180, 180}, {45, 0}};
    for (const auto& [typed, kept] : spans) {
        WithDialog<QInputDialog>(
            [typed = typed](QInputDialog& dialog) {
                dialog.setDoubleValue(typed);
                dialog.accept();
            },
            &TFormGraduator::ArcSpanClick);
        EXPECT_DOUBLE_EQ(form.Scale().Exact.Design.ArcDeg, kept) << typed;
    }
    // With the stored span at 0, the dialog offers the octant's 45°. Rejecting after typing 100
    // must keep 0.
    WithDialog<QInputDialog>(
        [](QInputDialog& dialog) {
            EXPECT_EQ(dialog.doubleValue(), 45) << "the octant's own arc";
            dialog.setDoubleValue(100);
            dialog.reject();
        },
        &TFormGraduator::ArcSpanClick);
    EXPECT_EQ(form.Scale().Exact.Design.ArcDeg, 0) << "cancel kept the arc";

    form.SetMadeToMeasure(true);
    // A span of 72° at a 60 mm radius must reach the preview's layout design.
    TExactSettings settings = form.Scale().Exact;
    settings.Design.ArcDeg = 72;
    settings.RadiusMm = 60;
    form.SetExactSettings(settings);
    PaintOnce();
    ASSERT_NE(form.PagePreview().Layout(), nullptr);
    EXPECT_EQ(form.PagePreview().Layout()->Design().ArcDeg, 72) << "the preview draws the span";
}

// Made to measure, the line under the panel says at once, before any print, when the check
// ruler asked for finds no room on the page, and goes as soon as it has room or is not asked.
TEST_F(MadeToMeasureWindowTest, ACheckRulerWithoutRoomIsToldUnderThePanelAsTheScaleChanges) {
    // The scale is set whole through SetScale, without any print, so the warning line must follow
    // the setting at once.
    TScaleDescription scale = form.Scale();
    scale.Geometry = TGeometry::MadeToMeasure;
    scale.Paper = QPageSize::A7;
    scale.Orientation = QPageLayout::Landscape;
    struct TCase {
        QPageSize::PageSizeId Paper;
        bool CheckRuler;
        bool Told;
    };
    // A7 with a ruler must warn and A4 with a ruler must not. Going back to A7 warns again, and A7
    // without a ruler does not warn.
    const TCase cases[] = {
        {QPageSize::A7, true, true},
        {QPageSize::A4, true, false},
        {QPageSize::A7, true, true},
        {QPageSize::A7, false, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(QPageSize(c.Paper).name().toStdString() + (c.CheckRuler ? " ruler" : ""));
        scale.Paper = c.Paper;
        scale.Exact.CheckRuler = c.CheckRuler;
        form.SetScale(scale);
        EXPECT_EQ(form.LLegibility->isVisible(), c.Told);
        // When there is no warning, the line's text must also be empty, not just hidden.
        EXPECT_EQ(form.LLegibility->text(), c.Told ? TCheckRuler::NoRoomWarning() : QString());
    }
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// Once a print has told what the printer's dots do to the readings, the line follows the
// scale instead of naming the figures of the scale printed.
TEST_F(MadeToMeasureWindowTest, TheLegibilityLineFollowsTheScaleOnceShown) {
    // At 600 dpi, an 80 mm print with the default 0.1 mm lines reports them as 100 µm lines.
    form.Printer().QtPrinter().setResolution(600);
    form.SetMadeToMeasure(true);
    TExactSettings settings;
    settings.RadiusMm = 80;
    form.SetExactSettings(settings);
    form.BPrint->click();
    ASSERT_TRUE(form.LLegibility->isVisible());
    EXPECT_TRUE(form.LLegibility->text().contains("The 100 µm lines"))
        << form.LLegibility->text().toStdString();
    // The line is updated from the new settings without another print, so 0.2 mm reads as 200 µm.
    settings.LineWidthMm = 0.2;
    form.SetExactSettings(settings);
    EXPECT_TRUE(form.LLegibility->text().contains("The 200 µm lines"))
        << form.LLegibility->text().toStdString();
    // An 800 mm radius with 0.05 mm lines is expected to hide the line.
    settings.RadiusMm = 800;
    settings.LineWidthMm = 0.05;
    form.SetExactSettings(settings);
    EXPECT_FALSE(form.LLegibility->isVisible()) << form.LLegibility->text().toStdString();
}

// Before it prints, the window says under the panel, without a modal box, what the printer's
// dots do to the readings.
TEST_F(MadeToMeasureWindowTest, PrintTellsUnderThePanelWhatThePrinterCannotResolve) {
    form.Printer().QtPrinter().setResolution(600);
    // Instrument index 0 in the classic geometry. The line appears only after a print.
    form.ComboTipoInstrumento->setCurrentIndex(0);
    EXPECT_FALSE(form.LLegibility->isVisible());
    form.BPrint->click();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(form.LLegibility->isVisible());
    EXPECT_TRUE(form.LLegibility->text().startsWith(
        "At 600 dpi the pixel grid moves vernier readings by up to"))
        << form.LLegibility->text().toStdString();
    // The line lies between the top of the panel and the top of the paint box.
    EXPECT_GT(form.LLegibility->geometry().top(), form.PanelMenu->geometry().top());
    EXPECT_LE(form.LLegibility->geometry().bottom(), form.PaintBox1->geometry().top());

    form.SetMadeToMeasure(true);
    TExactSettings settings;
    settings.RadiusMm = 80;
    form.SetExactSettings(settings);
    form.BPrint->click();
    EXPECT_TRUE(form.LLegibility->text().contains("one minute of reading on the arc"))
        << form.LLegibility->text().toStdString();

    settings.RadiusMm = 2000;
    form.SetExactSettings(settings);
    // The failed print hides the legibility line, since the thrown error carries its own message.
    EXPECT_THROW(form.BPrintClick(), EScaleError);
    EXPECT_FALSE(form.LLegibility->isVisible()) << "a failed print has its own message";

    // At 4800 dpi the classic print is expected to leave the line hidden.
    form.Printer().QtPrinter().setResolution(4800);
    form.SetMadeToMeasure(false);
    form.BPrint->click();
    EXPECT_FALSE(form.LLegibility->isVisible()) << form.LLegibility->text().toStdString();
}

} // namespace

namespace {

// The classic page printed after a made-to-measure one is the classic page printed first: the
// exact print leaves nothing behind in the maker, the printer or their canvases.
TEST_F(MadeToMeasureWindowTest, AClassicPrintAfterAMadeToMeasureOneIsTheSame) {
    QPrinter& printer = form.Printer().QtPrinter();
    // Prints to a named PDF in the temporary directory and rasterises it at 100 dpi. A failed
    // raster is reported and comes back as a null image.
    const auto printTo = [&](const char* name) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        printer.setOutputFileName(path);
        form.BPrintClick();
        QString error;
        const QImage page = RasterisePdf(path, 100, &error);
        EXPECT_FALSE(page.isNull()) << error.toStdString();
        return page;
    };
    const QImage first = printTo("classic-first.pdf");
    form.SetMadeToMeasure(true);
    printTo("exact.pdf");
    form.SetMadeToMeasure(false);
    const QImage after = printTo("classic-after.pdf");
    // The classic pages printed before and after the made-to-measure print must be the same size
    // and equal in every pixel.
    ASSERT_EQ(first.size(), after.size());
    int differing = 0;
    for (int y = 0; y < first.height(); ++y)
        for (int x = 0; x < first.width(); ++x)
            differing += first.pixel(x, y) != after.pixel(x, y);
    EXPECT_EQ(differing, 0) << "the centre mark or a radial line went missing";
}

// The panel's orientation is the one there is: the page set-up dialog opens on it and a
// landscape chosen there comes back to the panel and the preview.
TEST_F(MadeToMeasureWindowTest, PrinterSetUpFollowsAndSetsThePanelsOrientation) {
    form.SetMadeToMeasure(true);
    // Landscape is set on the panel first, so the page set-up dialog must open already showing
    // landscape.
    form.RGPrintOrientation->Button(1)->click();
    WithDialog<QDialog>(
        [](QDialog& dialog) {
            // The dialog's radio buttons are found by their object names. An ASSERT failing inside
            // the lambda returns only from the lambda.
            auto* landscape = dialog.findChild<QRadioButton*>("landscape");
            ASSERT_NE(landscape, nullptr);
            EXPECT_TRUE(landscape->isChecked()) << "the dialog opened on the printer's own";
            dialog.findChild<QRadioButton*>("portrait")->click();
            dialog.accept();
        },
        &TFormGraduator::BPrinterSetupClick);
    // Accepting portrait turns the panel back to index 0 and the preview to A4 portrait.
    EXPECT_EQ(form.RGPrintOrientation->ItemIndex(), 0);
    EXPECT_EQ(form.PreviewSubject().PageName, "A4 portrait");
    WithDialog<QDialog>(
        [](QDialog& dialog) {
            dialog.findChild<QRadioButton*>("landscape")->click();
            dialog.accept();
        },
        &TFormGraduator::BPrinterSetupClick);
    // Accepting landscape sets the panel, the scale's stored orientation and the preview's page
    // alike.
    EXPECT_EQ(form.RGPrintOrientation->ItemIndex(), 1);
    EXPECT_EQ(form.Scale().Orientation, QPageLayout::Landscape);
    EXPECT_EQ(form.PreviewSubject().PageName, "A4 landscape");
    WithDialog<QDialog>(
        [](QDialog& dialog) {
            dialog.findChild<QRadioButton*>("portrait")->click();
            dialog.reject();
        },
        &TFormGraduator::BPrinterSetupClick);
    // A rejected dialog leaves the panel on landscape.
    EXPECT_EQ(form.RGPrintOrientation->ItemIndex(), 1) << "a cancelled dialog changed it";
}

// The print preview's own orientation buttons turn the panel too.
TEST_F(MadeToMeasureWindowTest, PrintPreviewTurnsThePanel) {
    const std::unique_ptr<QPrintPreviewDialog> dialog = form.CreatePrintPreview();
    auto* preview = dialog->findChild<QPrintPreviewWidget*>();
    ASSERT_NE(preview, nullptr);
    // The preview widget's own landscape command, followed by an update, must turn the panel and
    // the scale to landscape.
    preview->setLandscapeOrientation();
    preview->updatePreview();
    EXPECT_EQ(form.RGPrintOrientation->ItemIndex(), 1);
    EXPECT_EQ(form.Scale().Orientation, QPageLayout::Landscape);
}

// Each setting that decides the made-to-measure page, changed alone, changes what the page
// preview shows: none is left for a stale layout to ignore.
TEST_F(MadeToMeasureWindowTest, EverySettingChangedAloneChangesThePagePreview) {
    // Each case changes one setting of the description. The comma operator lets a case set two
    // fields that must change together. "CD" sets the division count that goes with it, "drum"
    // needs whole degrees, and "tiling" needs a radius large enough to tile.
    struct TCase {
        const char* Name;
        std::function<void(TScaleDescription&)> Change;
    };
    const TCase cases[] = {
        {"instrument", [](auto& s) { s.Scale.InstrumentType = 1; }},
        {"mirror", [](auto& s) { s.Scale.MirrorSextant = false; }},
        {"vernier", [](auto& s) { s.Scale.PaintVernier = false; }},
        {"divisions", [](auto& s) { s.Scale.DivPerDegree = 4; }},
        {"CD", [](auto& s) { s.Scale.CDSextant = true, s.Scale.DivPerDegree = 1; }},
        {"font size", [](auto& s) { s.Font.Size = 12; }},
        {"radius", [](auto& s) { s.Exact.RadiusMm = 140; }},
        {"fit to page", [](auto& s) { s.Exact.RadiusMm.reset(); }},
        {"line width", [](auto& s) { s.Exact.LineWidthMm = 0.6; }},
        {"arc span", [](auto& s) { s.Exact.Design.ArcDeg = 70; }},
        {"vernier step", [](auto& s) { s.Exact.Design.VernierStepSeconds = 30; }},
        {"drum",
         [](auto& s) { s.Exact.Drum = TDrumSettings(), s.Exact.Design.WholeDegreesOnly = true; }},
        {"text mode", [](auto& s) { s.Exact.TextMode = TTextMode::Outline; }},
        {"check ruler", [](auto& s) { s.Exact.CheckRuler = false; }},
        {"tiling", [](auto& s) { s.Exact.RadiusMm = 400, s.Exact.Tile = false; }},
        {"band", [](auto& s) { s.Exact.Layout = TScaleLayout::Band; }},
        {"vernier piece", [](auto& s) { s.Exact.VernierPiece = TVernierPiece::On; }},
        {"cut lines", [](auto& s) { s.Exact.CutLines = true; }},
        {"reversed", [](auto& s) { s.Exact.Reversed = true; }},
        {"negative", [](auto& s) { s.Exact.Negative = true; }},
        {"paper", [](auto& s) { s.Paper = QPageSize::A5; }},
        {"orientation", [](auto& s) { s.Orientation = QPageLayout::Landscape; }},
    };
    form.SetMadeToMeasure(true);
    TScaleDescription start = form.Scale();
    // The start has a given radius and a check ruler, so that the "fit to page" and "check ruler"
    // cases differ from it.
    start.Exact.RadiusMm = 120;
    start.Exact.CheckRuler = true;
    form.SetScale(start);
    const QImage before = Shown();
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TScaleDescription changed = start;
        c.Change(changed);
        // A change that the description's equality does not see would make the case prove nothing,
        // so it fails here first.
        ASSERT_FALSE(changed == start);
        form.SetScale(changed);
        EXPECT_NE(Shown(), before);
        // The start is restored after each case and must give the same image again, so no case
        // leaves a stale layout behind for the next one.
        form.SetScale(start);
        EXPECT_EQ(Shown(), before) << "back as it was";
    }
    // The printer's correction belongs to the machine, not to the scale: a calibration alone
    // changes the page too.
    std::optional<TPrinterCalibration> answer = TPrinterCalibration{0.95, 1.05};
    form.SetCalibrationFileChooser([&](const QString&) { return dir.filePath("calibration.pdf"); });
    form.SetCalibrationChooser([&](const TCalibrationPage&) { return answer; });
    form.CalibrateClick();
    EXPECT_NE(Shown(), before) << "a calibration of the printer";
    // An answer of 1 and 1 must bring back exactly the first image.
    answer = TPrinterCalibration{1, 1};
    form.CalibrateClick();
    EXPECT_EQ(Shown(), before) << "calibrated back";
}

} // namespace
