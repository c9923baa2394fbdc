// SPDX-License-Identifier: GPL-3.0-or-later
// The window as a desktop program: undo and redo, the page view's controls and its actual
// size, what a print or an export says it did, its smallest size and what Export… remembers.
#include "WindowTestSupport.h"

#include "engine/page/ExactScale.h"
#include "print/Printer.h"
#include "ui/MadeToMeasureDialog.h"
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
        EXPECT_EQ(form.EditActions.Undo->text(), QStringLiteral("Undo ") + c.Step);
        EXPECT_TRUE(form.EditActions.Undo->isEnabled());
        EXPECT_FALSE(form.EditActions.Redo->isEnabled());
        form.EditActions.Undo->trigger();
        EXPECT_TRUE(form.Scale() == scales.back());
        ExpectShown(form);
        EXPECT_EQ(form.EditActions.Redo->text(), QStringLiteral("Redo ") + c.Step);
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
