// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/page/PrinterCalibration.h"

#include <QDialog>

class QDoubleSpinBox;
class QLabel;

// Takes the lengths of the calibration page's two bars as measured on paper and gives the
// printer's correction; a correction so large that the page must have been scaled to fit is
// refused with that cause, and the dialog stays open.
class TCalibrationDialog : public QDialog {
    Q_OBJECT
public:
    TCalibrationDialog(double horizontalLength, double verticalLength, const QString& printerName,
                       QWidget* parent = nullptr);

    // True length over measured length, across and down.
    TPrinterCalibration Calibration() const;
    void accept() override;

    QDoubleSpinBox* MeasuredHorizontal;
    QDoubleSpinBox* MeasuredVertical;
    // Why the lengths were refused; hidden until they are.
    QLabel* Refusal;

private:
    double HorizontalLength_;
    double VerticalLength_;
};
