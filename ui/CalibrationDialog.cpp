// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/CalibrationDialog.h"

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>

namespace {

// A millimetre box with two decimals, starting at the true length. Example: a 150 mm bar accepts 1
// to 300 mm in 0.1 mm steps.
QDoubleSpinBox* LengthBox(double trueLength, QWidget* parent) {
    auto* box = new QDoubleSpinBox(parent);
    // Wide enough to take any misprint, so that the refusal can say what went wrong.
    box->setRange(1, 2 * trueLength);
    box->setDecimals(2);
    box->setSingleStep(0.1);
    box->setSuffix(QStringLiteral(" mm"));
    box->setValue(trueLength);
    return box;
}

} // namespace

// Keeps the true lengths for Calibration. The refusal label starts hidden and appears only when
// accept refuses.
TCalibrationDialog::TCalibrationDialog(double horizontalLength, double verticalLength,
                                       const QString& printerName, QWidget* parent)
    : QDialog(parent), HorizontalLength_(horizontalLength), VerticalLength_(verticalLength) {
    setWindowTitle(tr("Calibrate printer"));
    auto* intro = new QLabel(tr("Measure the two bars of the calibration page printed on %1 with a "
                                "steel rule, from 0 to the last tick, and enter what you measured.")
                                 .arg(printerName),
                             this);
    intro->setWordWrap(true);
    MeasuredHorizontal = LengthBox(horizontalLength, this);
    MeasuredVertical = LengthBox(verticalLength, this);
    Refusal = new QLabel(this);
    Refusal->setWordWrap(true);
    Refusal->hide();

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // OK goes through the overridden accept, which checks the lengths before closing; Cancel
    // closes without any check.
    connect(buttons, &QDialogButtonBox::accepted, this, &TCalibrationDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QFormLayout(this);
    layout->addRow(intro);
    layout->addRow(tr("Horizontal bar (%1 mm):").arg(horizontalLength), MeasuredHorizontal);
    layout->addRow(tr("Vertical bar (%1 mm):").arg(verticalLength), MeasuredVertical);
    layout->addRow(Refusal);
    layout->addRow(buttons);
    // Wrapped texts take the height their width needs, whatever they say and in any font.
    layout->setSizeConstraint(QLayout::SetMinimumSize);
    // A width of about fifty average characters gives the wrapped introduction a width to wrap at.
    intro->setMinimumWidth(intro->fontMetrics().averageCharWidth() * 50);
}

// Built afresh from the boxes at each call, so it always reflects the values entered now.
TPrinterCalibration TCalibrationDialog::Calibration() const {
    return TPrinterCalibration::FromMeasured(HorizontalLength_, MeasuredHorizontal->value(),
                                             VerticalLength_, MeasuredVertical->value());
}

void TCalibrationDialog::accept() {
    // An empty refusal means the lengths are accepted.
    const QString refusal = Calibration().Refusal();
    if (!refusal.isEmpty()) {
        Refusal->setText(refusal);
        Refusal->show();
        // The dialog grows to fit the newly shown refusal, and returning before QDialog::accept
        // keeps it open.
        adjustSize();
        return;
    }
    QDialog::accept();
}
