// SPDX-License-Identifier: GPL-3.0-or-later
// The window as a desktop program: undo and redo, the page view's controls and its actual
// size, what a print or an export says it did, its smallest size and what Export… remembers.
#include "WindowTestSupport.h"

#include "engine/page/ExactScale.h"
#include "print/Printer.h"
#include "ui/MadeToMeasureDialog.h"
#include "ui/OverlayStatusBar.h"
#include "ui/PageControls.h"
#include "ui/PaintBox.h"
#include "ui/RadioGroup.h"
#include "ui/RadiusDialog.h"
#include "ui/SpinEdit.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QMouseEvent>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

namespace {

class DesktopWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A PDF of A4, so that the page is known whatever printers the machine has.
        QPrinter& printer = form.Printer().QtPrinter();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QStringLiteral("scale.pdf")));
        printer.setPageSize(QPageSize(QPageSize::A4));
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        Settle();
    }

    // A paint, after which the page controls show what it showed.
    void Paint() { form.PaintBox1->repaint(); }

    QString ZoomFigure() {
        Paint();
        return form.PageControls->ZoomFigure->text();
    }

    QToolButton* Button(const char* name) {
        auto* button = form.PageControls->findChild<QToolButton*>(QString::fromLatin1(name));
        EXPECT_NE(button, nullptr) << name;
        return button;
    }

    void Drag(const QPointF& from, const QPointF& to) {
        QWidget* box = form.PaintBox1;
        QMouseEvent press(QEvent::MouseButtonPress, from, box->mapToGlobal(from), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box, &press);
        QMouseEvent move(QEvent::MouseMove, to, box->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(box, &move);
        QMouseEvent release(QEvent::MouseButtonRelease, to, box->mapToGlobal(to), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(box, &release);
    }

    QTemporaryDir dir;
    TFormGraduator form;
};

// The panel and the menus show the scale as it is.
void ExpectShown(const TFormGraduator& form) {
    const TScaleDescription& scale = form.Scale();
    EXPECT_EQ(form.ComboTipoInstrumento->currentIndex(), scale.Scale.InstrumentType);
    EXPECT_EQ(form.CBMirrorSextant->isChecked(), scale.Scale.MirrorSextant);
    EXPECT_EQ(form.CBPaintVernier->isChecked(), scale.Scale.PaintVernier);
    EXPECT_EQ(form.EdDivGrau->value(), scale.Scale.DivPerDegree);
    EXPECT_EQ(form.CB_CDSextant->isChecked(), scale.Scale.CDSextant);
    EXPECT_EQ(form.RGPrintOrientation->ItemIndex(),
              scale.Orientation == QPageLayout::Landscape ? 1 : 0);
    EXPECT_EQ(form.ActionMadeToMeasure->isChecked(), scale.MadeToMeasure());
    EXPECT_EQ(form.ActionClassic->isChecked(), !scale.MadeToMeasure());
    EXPECT_EQ(form.Maker().Font, scale.Font);
}

template <class TDialog>
std::function<void(TFormGraduator&)> Answer(void (TFormGraduator::*command)(),
                                            std::function<void(TDialog&)> act) {
    return [=](TFormGraduator& form) {
        AnswerDialog<TDialog>(
            form,
            [&](TDialog& dialog) {
                act(dialog);
                dialog.accept();
            },
            command);
    };
}

} // namespace

// Every change the panel, the menus and the dialogs make is one step, named in the Edit menu;
// undo gives back exactly the scale before it, with the controls showing it, and redo the one
// after; undoing every step comes back to the unchanged start.
TEST_F(DesktopWindowTest, EveryChangeIsUndoneAndRedoneExactly) {
    form.SetFontChooser([](const TFont& current) {
        TFont chosen = current;
        chosen.Name = QStringLiteral("Liberation Serif");
        chosen.Size = 9;
        return std::optional<TFont>(chosen);
    });
    struct TCase {
        const char* Step;
        std::function<void(TFormGraduator&)> Edit;
    };
    const TCase cases[] = {
        {"Mirror sextant off", [](auto& f) { f.CBMirrorSextant->click(); }},
        {"Instrument Sextant",
         [](auto& f) {
             f.ComboTipoInstrumento->setCurrentIndex(0);
             f.ComboTipoInstrumentoChange();
         }},
        {"CD sextant on", [](auto& f) { f.CB_CDSextant->click(); }},
        {"Vernier off", [](auto& f) { f.CBPaintVernier->click(); }},
        {"2 divisions per degree", [](auto& f) { f.EdDivGrau->setValue(2); }},
        {"CD sextant off", [](auto& f) { f.CB_CDSextant->click(); }},
        {"Landscape", [](auto& f) { f.RGPrintOrientation->Button(1)->click(); }},
        {"Font Liberation Serif 9 pt", [](auto& f) { f.ActionFont->trigger(); }},
        {"Made to measure", [](auto& f) { f.ActionMadeToMeasure->trigger(); }},
        {"Check ruler off", [](auto& f) { f.ActionCheckRuler->trigger(); }},
        {"Arc span 70\u00b0", Answer<QInputDialog>(&TFormGraduator::ArcSpanClick,
                                                   [](auto& d) { d.setDoubleValue(70); })},
        {"Line width 0.25 mm", Answer<QInputDialog>(&TFormGraduator::LineWidthClick,
                                                    [](auto& d) { d.setDoubleValue(0.25); })},
        {"Radius 160 mm", Answer<TRadiusDialog>(&TFormGraduator::RadiusClick,
                                                [](auto& d) {
                                                    d.GivenRadius->click();
                                                    d.Radius->setValue(160);
                                                })},
        {"Made-to-measure settings",
         Answer<TMadeToMeasureDialog>(&TFormGraduator::MadeToMeasureSettingsClick,
                                      [](auto& d) {
                                          d.Tile->click();
                                          d.Paper->setCurrentIndex(d.Paper->findText("A3"));
                                      })},
        {"Classic drawing", [](auto& f) { f.ActionClassic->trigger(); }},
    };
    std::vector<TScaleDescription> scales = {form.Scale()};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Step);
        c.Edit(form);
        ASSERT_FALSE(form.Scale() == scales.back()) << "nothing changed";
        EXPECT_EQ(form.EditActions.Undo->text(), QStringLiteral("&Undo ") + c.Step);
        EXPECT_TRUE(form.EditActions.Undo->isEnabled());
        EXPECT_FALSE(form.EditActions.Redo->isEnabled());
        form.EditActions.Undo->trigger();
        EXPECT_TRUE(form.Scale() == scales.back());
        ExpectShown(form);
        EXPECT_EQ(form.EditActions.Redo->text(), QStringLiteral("&Redo ") + c.Step);
        form.EditActions.Redo->trigger();
        ExpectShown(form);
        EXPECT_TRUE(form.isWindowModified());
        scales.push_back(form.Scale());
    }
    // From the keyboard, back to the start and forward again.
    EXPECT_EQ(form.EditActions.Undo->shortcut(), QKeySequence(QStringLiteral("Ctrl+Z")));
    EXPECT_EQ(form.EditActions.Redo->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+Z")));
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    form.PaintBox1->setFocus();
    for (std::size_t k = scales.size() - 1; k > 0; --k)
        QTest::keyClick(&form, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(form.Scale() == TScaleDescription());
    EXPECT_FALSE(form.isWindowModified());
    ExpectShown(form);
    QTest::keyClick(&form, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(form.Scale() == scales[1]);
    EXPECT_TRUE(form.isWindowModified());
}

// Saving marks the step the file holds: undoing back to it clears the mark, and a new scale
// has nothing to undo.
TEST_F(DesktopWindowTest, TheMarkOfChangesFollowsUndo) {
    form.SetSaveFileChooser([this](const QString&) { return dir.filePath("s.graduator"); });
    form.CBPaintVernier->click();
    form.ActionSave->trigger();
    EXPECT_FALSE(form.isWindowModified());
    form.CBMirrorSextant->click();
    EXPECT_TRUE(form.isWindowModified());
    form.EditActions.Undo->trigger();
    EXPECT_FALSE(form.isWindowModified());
    form.EditActions.Undo->trigger();
    EXPECT_TRUE(form.isWindowModified());
    form.SetChangesChooser([](const QString&) { return QMessageBox::Discard; });
    form.ActionNew->trigger();
    EXPECT_FALSE(form.EditActions.Undo->isEnabled());
    EXPECT_FALSE(form.EditActions.Redo->isEnabled());
}

// Made to measure, the strip over the preview zooms (with the zoom figure, 100 % at the actual
// size) and steps through the pages of a tiled scale, by its buttons and by PageUp/PageDown.
TEST_F(DesktopWindowTest, PageControlsZoomAndStepThroughThePages) {
    EXPECT_FALSE(form.PageControls->isVisibleTo(&form)) << "the classic drawing has no page";
    form.ActionMadeToMeasure->trigger();
    Settle();
    ASSERT_TRUE(form.PageControls->isVisibleTo(&form));
    Button("ButtonActualSize")->click();
    EXPECT_EQ(ZoomFigure(), "100 %");
    Button("ButtonZoomIn")->click();
    EXPECT_EQ(ZoomFigure(), "125 %");
    Button("ButtonZoomOut")->click();
    Button("ButtonZoomOut")->click();
    EXPECT_EQ(ZoomFigure(), "80 %");
    Button("ButtonFitPage")->click();
    EXPECT_TRUE(form.PageView().Fitted());
    EXPECT_FALSE(form.PageControls->PageCaption->isVisibleTo(&form)) << "a scale of one page";
    EXPECT_FALSE(form.ViewActions.NextPage->isEnabled());

    // 400 mm on A4 portrait: 2 rows of 3 pages.
    form.ComboTipoInstrumento->setCurrentIndex(0);
    TExactSettings settings = form.Scale().Exact;
    settings.RadiusMm = 400;
    form.SetExactSettings(settings);
    Paint();
    ASSERT_EQ(form.PagePreview().PageCount(), 6);
    EXPECT_TRUE(form.PageControls->PageCaption->isVisibleTo(&form));
    EXPECT_EQ(form.PageControls->PageCaption->text(), "page 1 of 6");
    EXPECT_FALSE(form.ViewActions.PreviousPage->isEnabled());
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    form.PaintBox1->setFocus();
    QTest::keyClick(&form, Qt::Key_PageDown);
    Paint();
    EXPECT_EQ(form.PagePreview().ShownPage(), 1);
    EXPECT_EQ(form.PageControls->PageCaption->text(), "page 2 of 6");
    for (int k = 0; k < 10; ++k)
        Button("ButtonNextPage")->click();
    Paint();
    EXPECT_EQ(form.PageControls->PageCaption->text(), "page 6 of 6");
    EXPECT_FALSE(form.ViewActions.NextPage->isEnabled());
    QTest::keyClick(&form, Qt::Key_PageUp);
    Paint();
    EXPECT_EQ(form.PageControls->PageCaption->text(), "page 5 of 6");
    // A scale of fewer pages shows its last when the one shown has gone.
    settings.RadiusMm = 300;
    form.SetExactSettings(settings);
    Paint();
    EXPECT_LT(form.PagePreview().ShownPage(), form.PagePreview().PageCount());
}

// Actual size: the check ruler's 100 mm bar, as the preview draws it, spans 100 mm of the
// screen at the density the screen reports (its pixels over its physical width).
void ExpectRulerBarOfAHundredMillimetres(TFormGraduator& form,
                                         const std::function<void(QPointF, QPointF)>& drag) {
    form.ActionMadeToMeasure->trigger();
    form.resize(900, 900);
    Settle();
    form.PaintBox1->repaint();
    const TExactScale* layout = form.PagePreview().Layout();
    ASSERT_NE(layout, nullptr);
    ASSERT_TRUE(layout->CheckRuler().has_value());
    const TCheckRuler& ruler = *layout->CheckRuler();
    ASSERT_EQ(ruler.Length(), TCheckRuler::FullLengthMm);
    form.ViewActions.ActualSize->trigger();
    // The bar's middle brought to the middle of the box.
    const QPointF middle = ruler.Origin() + QPointF(ruler.Length() / 2, 0);
    drag(form.PageView().ToBox(middle),
         QPointF(form.PaintBox1->width(), form.PaintBox1->height()) / 2);
    form.PaintBox1->repaint();
    const QImage shown = form.PaintBox1->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const double ratio = shown.devicePixelRatio();
    const QScreen* screen = form.screen();
    const double devicePixelsPerMm =
        screen->geometry().width() * screen->devicePixelRatio() / screen->physicalSize().width();
    // Along the bar's line, the unbroken ink from its zero tick on; the line is thinner than a
    // pixel, so the rows about it count too.
    const QPointF start = form.PageView().ToBox(ruler.Origin()) * ratio;
    const int row = qRound(start.y());
    ASSERT_GT(row, 0);
    ASSERT_LT(row + 1, shown.height());
    const auto ink = [&](int x) {
        if (x < 0 || x >= shown.width())
            return false;
        for (int y = row - 1; y <= row + 1; ++y)
            if (qGray(shown.pixel(x, y)) < 245) // any ink on the white paper
                return true;
        return false;
    };
    int first = qRound(start.x()) - 3;
    while (first <= qRound(start.x()) + 3 && !ink(first))
        ++first;
    ASSERT_TRUE(ink(first)) << "no bar at " << start.x() << "," << start.y();
    int last = first;
    while (ink(last + 1) || ink(last + 2))
        ++last;
    const double measuredMm = (last - first) / devicePixelsPerMm;
    EXPECT_NEAR(measuredMm, 100, 1.5 / devicePixelsPerMm)
        << "at " << devicePixelsPerMm << " device pixels per mm";
}

TEST_F(DesktopWindowTest, ActualSizeShowsAHundredMillimetresAsAHundred) {
    ExpectRulerBarOfAHundredMillimetres(form, [this](QPointF from, QPointF to) { Drag(from, to); });
}

TEST_F(WindowChildCheck, ActualSizeOnAScreenOfTwoDevicePixelsAPoint) {
    TFormGraduator form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    ASSERT_EQ(form.devicePixelRatioF(), 2);
    ExpectRulerBarOfAHundredMillimetres(form, [&](QPointF from, QPointF to) {
        QWidget* box = form.PaintBox1;
        for (const auto& [type, at, button, held] :
             {std::tuple(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton),
              std::tuple(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton),
              std::tuple(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton)}) {
            QMouseEvent event(type, at, box->mapToGlobal(at), button, held, Qt::NoModifier);
            QApplication::sendEvent(box, &event);
        }
    });
}

TEST(WindowOnHiDpiScreen, ActualSizeCountsTheScreensOwnPixels) {
    QTemporaryDir dir;
    const TChildRun run = RunChildCheck("ActualSizeOnAScreenOfTwoDevicePixelsAPoint",
                                        WriteScreenConfig(dir, {0, 0, 1920, 1080}), "2");
    EXPECT_TRUE(run.Passed) << qPrintable(run.Out);
}

// A print says what it printed where; so does an export.
TEST_F(DesktopWindowTest, PrintAndExportSayWhatTheyDid) {
    form.BPrint->click();
    EXPECT_EQ(form.StatusBar->currentMessage(), "Wrote scale.pdf, 1 page, A4");
    EXPECT_TRUE(form.StatusBar->isVisibleTo(&form));
    // Over the foot of the preview, which stays where it was.
    EXPECT_EQ(form.StatusBar->parentWidget(), form.PaintBox1);
    EXPECT_EQ(form.StatusBar->geometry().bottom(), form.PaintBox1->height() - 1);

    form.ComboTipoInstrumento->setCurrentIndex(0);
    form.ActionMadeToMeasure->trigger();
    TExactSettings settings = form.Scale().Exact;
    settings.RadiusMm = 400;
    form.SetExactSettings(settings);
    form.ActionPrint->trigger();
    EXPECT_EQ(form.StatusBar->currentMessage(), "Wrote scale.pdf, 6 pages, A4");

    form.SetExportChooser([this] {
        return TExportChoice{dir.filePath("big.pdf"), TExportFormat::Pdf, TTextMode::Text, false};
    });
    TStandardErrorCapture standardError;
    form.ActionExport->trigger();
    EXPECT_EQ(form.StatusBar->currentMessage(), "Wrote big.pdf, 6 pages, A4");
    // What the export notes is the window's to show, not the terminal's.
    EXPECT_TRUE(form.LNotice->isVisibleTo(&form));
    EXPECT_TRUE(form.LNotice->text().startsWith(
        QStringLiteral("big.pdf: The scale takes 6 pages (2 \u00d7 3) on A4 portrait")))
        << qPrintable(form.LNotice->text());
    EXPECT_FALSE(standardError.Text().contains("graduator-export")) << "said on standard error";

    form.SetExportChooser([this] {
        return TExportChoice{dir.filePath("big.svg"), TExportFormat::Svg, TTextMode::Text, false};
    });
    form.ActionExport->trigger();
    EXPECT_EQ(form.StatusBar->currentMessage(), "Wrote big.svg");
    EXPECT_TRUE(form.LNotice->text().contains("the file holds the pages' assembled sheet"))
        << qPrintable(form.LNotice->text());
}

// The notes under the panel of an export are about the file it wrote, as it wrote it: they
// name the file and stay through whatever leaves the scale as it was (a print, the view's zoom
// and pages), and go with any change of it, an undo included; undoing back to the exported
// scale does not bring them back. Notes of another kind stay.
TEST_F(DesktopWindowTest, TheNotesOfAnExportGoWhenTheScaleChanges) {
    form.SetMadeToMeasure(true);
    TExactSettings settings = form.Scale().Exact;
    settings.RadiusMm = 400;
    form.SetExactSettings(settings);
    const TScaleDescription exported = form.Scale();
    const auto exportNotes = [&] {
        form.SetScale(exported);
        form.SetExportChooser([this] {
            return TExportChoice{dir.filePath("big.pdf"), TExportFormat::Pdf, TTextMode::Text,
                                 false};
        });
        form.ActionExport->trigger();
        Paint();
        ASSERT_TRUE(form.LNotice->isVisibleTo(&form));
        ASSERT_TRUE(
            form.LNotice->text().startsWith("big.pdf: The scale takes 4 pages (2 \u00d7 2)"))
            << qPrintable(form.LNotice->text());
    };
    exportNotes();
    const QString notes = form.LNotice->text();
    form.BPrint->click();
    form.ViewActions.ZoomIn->trigger();
    form.ViewActions.NextPage->trigger();
    form.ViewActions.FitPage->trigger();
    Paint();
    EXPECT_EQ(form.LNotice->text(), notes) << "gone without a change of the scale";
    EXPECT_TRUE(form.LNotice->isVisibleTo(&form));

    const struct {
        const char* Change;
        std::function<void()> Make;
    } changes[] = {
        {"the instrument",
         [&] {
             // As the user chooses it.
             form.ComboTipoInstrumento->setCurrentIndex(1);
             emit form.ComboTipoInstrumento->activated(1);
         }},
        {"the orientation", [&] { form.RGPrintOrientation->Button(1)->click(); }},
        {"the radius",
         [&] {
             TExactSettings smaller = form.Scale().Exact;
             smaller.RadiusMm = 100;
             form.SetExactSettings(smaller);
         }},
        {"the classic geometry", [&] { form.ActionClassic->trigger(); }},
        {"an undo", [&] { form.EditActions.Undo->trigger(); }},
    };
    for (const auto& change : changes) {
        SCOPED_TRACE(change.Change);
        exportNotes();
        change.Make();
        Settle();
        EXPECT_FALSE(form.LNotice->isVisibleTo(&form)) << qPrintable(form.LNotice->text());
        EXPECT_NE(form.Scale(), exported);
    }
    // Back to the scale exported: what was said of the file is not said again.
    form.EditActions.Redo->trigger();
    form.SetScale(exported);
    Settle();
    EXPECT_FALSE(form.LNotice->isVisibleTo(&form));
}

// At its smallest the window still shows every control of the panel whole, in either geometry.
TEST_F(DesktopWindowTest, AtItsSmallestSizeEveryControlOfThePanelIsInTheWindow) {
    for (const bool madeToMeasure : {false, true}) {
        SCOPED_TRACE(madeToMeasure ? "made to measure" : "classic");
        form.SetMadeToMeasure(madeToMeasure);
        form.resize(1, 1);
        Settle();
        EXPECT_EQ(form.size(), form.minimumSizeHint().expandedTo(form.minimumSize()));
        EXPECT_LT(form.width(), 600);
        const QRect window = form.rect();
        for (QWidget* control : form.PanelMenu->findChildren<QWidget*>()) {
            if (!control->isVisibleTo(&form))
                continue;
            SCOPED_TRACE(control->objectName().toStdString() + " " +
                         control->metaObject()->className());
            const QRect placed(control->mapTo(&form, QPoint(0, 0)), control->size());
            EXPECT_TRUE(window.contains(placed)) << placed.x() << "," << placed.y() << " "
                                                 << placed.width() << "x" << placed.height();
        }
        EXPECT_GT(form.PaintBox1->height(), 0);
    }
}

// Export… opens where the last export went, on its format, text mode and hairline, in this
// window and the next one.
TEST_F(DesktopWindowTest, ExportRemembersItsFolderFormatTextModeAndHairline) {
    form.SetMadeToMeasure(true);
    QTemporaryDir elsewhere;
    const auto svgFilter = [](const QFileDialog& dialog) {
        return dialog.nameFilters().filter(QStringLiteral("*.svg")).value(0);
    };
    AnswerDialog<QFileDialog>(
        form,
        [&](QFileDialog& dialog) {
            EXPECT_EQ(dialog.selectedNameFilter(), dialog.nameFilters().first());
            dialog.selectNameFilter(svgFilter(dialog));
            emit dialog.filterSelected(svgFilter(dialog));
            dialog.findChild<QComboBox*>("ExportTextMode")->setCurrentIndex(2);
            dialog.findChild<QCheckBox*>("ExportHairline")->setChecked(true);
            dialog.selectFile(elsewhere.filePath("first.svg"));
            // QFileDialog's own accept is protected, QDialog's is not.
            static_cast<QDialog&>(dialog).accept();
        },
        &TFormGraduator::ExportClick);
    ASSERT_TRUE(QFileInfo::exists(elsewhere.filePath("first.svg")));

    TFormGraduator next;
    next.SetMadeToMeasure(true);
    for (TFormGraduator* window : {&form, &next}) {
        AnswerDialog<QFileDialog>(
            *window,
            [&](QFileDialog& dialog) {
                EXPECT_EQ(dialog.directory().absolutePath(), QDir(elsewhere.path()).absolutePath());
                EXPECT_EQ(dialog.selectedNameFilter(), svgFilter(dialog));
                EXPECT_EQ(dialog.defaultSuffix(), "svg");
                EXPECT_EQ(dialog.findChild<QComboBox*>("ExportTextMode")->currentIndex(), 2);
                EXPECT_TRUE(dialog.findChild<QCheckBox*>("ExportHairline")->isChecked());
                EXPECT_EQ(QFileInfo(dialog.selectedFiles().value(0)).fileName(), "scale.svg");
                dialog.reject();
            },
            &TFormGraduator::ExportClick);
    }
    next.SetChangesChooser([](const QString&) { return QMessageBox::Discard; });
}
