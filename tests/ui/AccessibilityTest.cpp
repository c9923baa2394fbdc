// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowTestSupport.h"
#include "ui/CalibrationDialog.h"
#include "ui/FontDialog.h"
#include "ui/MadeToMeasureDialog.h"
#include "ui/PageControls.h"
#include "ui/PaintBox.h"
#include "ui/RadioGroup.h"
#include "ui/RadiusDialog.h"
#include "ui/SpinEdit.h"
#include "ui/URLLabel.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

// What a screen reader says for the control, and what a pointer shows over it.
void ExpectDescribed(QWidget* control) {
    SCOPED_TRACE(control->metaObject()->className() + std::string(" ") +
                 control->objectName().toStdString());
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
    ASSERT_NE(accessible, nullptr);
    EXPECT_FALSE(accessible->text(QAccessible::Name).trimmed().isEmpty());
    EXPECT_FALSE(accessible->text(QAccessible::Description).trimmed().isEmpty());
    EXPECT_FALSE(control->toolTip().trimmed().isEmpty());
}

// The controls a user sets: buttons, fields, lists, but not the OK and Cancel of a button box.
QList<QWidget*> InputControls(const QWidget& dialog) {
    QList<QWidget*> controls;
    for (QWidget* widget : dialog.findChildren<QWidget*>()) {
        const bool input = qobject_cast<QAbstractButton*>(widget) ||
                           qobject_cast<QAbstractSpinBox*>(widget) ||
                           qobject_cast<QComboBox*>(widget) || qobject_cast<QListWidget*>(widget);
        const bool buttonBox = qobject_cast<QDialogButtonBox*>(widget->parentWidget());
        if (input && !buttonBox)
            controls << widget;
    }
    return controls;
}

// Every label of a form row names its field as its buddy, so that its mnemonic reaches it.
void ExpectFormLabelsAreBuddies(const QWidget& dialog) {
    for (const QFormLayout* form : dialog.findChildren<QFormLayout*>())
        for (int row = 0; row < form->rowCount(); ++row) {
            QLayoutItem* label = form->itemAt(row, QFormLayout::LabelRole);
            if (!label || !label->widget())
                continue;
            const auto* text = qobject_cast<QLabel*>(label->widget());
            ASSERT_NE(text, nullptr);
            EXPECT_NE(text->buddy(), nullptr) << text->text().toStdString();
        }
}

} // namespace

TEST(Accessibility, EveryControlOfTheDialogsIsDescribed) {
    struct TCase {
        const char* Name;
        std::function<std::unique_ptr<QDialog>()> Make;
    };
    const TCase dialogs[] = {
        {"radius", [] { return std::make_unique<TRadiusDialog>(std::nullopt); }},
        {"calibration",
         [] { return std::make_unique<TCalibrationDialog>(180, 250, QStringLiteral("Laser")); }},
        {"made to measure",
         [] { return std::make_unique<TMadeToMeasureDialog>(TScaleDescription()); }},
        {"font",
         [] {
             auto dialog = std::make_unique<TFontDialog>();
             dialog->SetFont(TFont());
             return std::unique_ptr<QDialog>(std::move(dialog));
         }},
    };
    for (const TCase& c : dialogs) {
        SCOPED_TRACE(c.Name);
        const std::unique_ptr<QDialog> dialog = c.Make();
        const QList<QWidget*> controls = InputControls(*dialog);
        EXPECT_FALSE(controls.isEmpty());
        for (QWidget* control : controls)
            ExpectDescribed(control);
        ExpectFormLabelsAreBuddies(*dialog);
    }
}

// Every control of the panel, the link and the preview too, and the strip of page controls:
// a name, a description and a tooltip; the panel's labels name their fields.
TEST(Accessibility, EveryControlOfThePanelIsDescribed) {
    TFormGraduator form;
    QList<QWidget*> controls = InputControls(*form.PanelMenu);
    controls << form.RGPrintOrientation << form.URLLabel1 << form.PaintBox1
             << InputControls(*form.PageControls);
    for (QWidget* expected :
         {static_cast<QWidget*>(form.CBMirrorSextant), static_cast<QWidget*>(form.BFont),
          static_cast<QWidget*>(form.EdDivGrau), static_cast<QWidget*>(form.BPrinter),
          static_cast<QWidget*>(form.RGPrintOrientation->Button(1))})
        EXPECT_TRUE(controls.contains(expected)) << expected->objectName().toStdString();
    for (QWidget* control : controls)
        ExpectDescribed(control);
    EXPECT_EQ(form.Label1->buddy(), form.ComboTipoInstrumento);
    EXPECT_EQ(form.Label4->buddy(), form.EdDivGrau);
}
