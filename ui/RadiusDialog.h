// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

#include <optional>

class QDoubleSpinBox;
class QRadioButton;

// Asks for the made-to-measure arc radius: the largest that fits the page, or one in mm.
class TRadiusDialog : public QDialog {
    Q_OBJECT
public:
    // What the radius box offers when the dialog opens on "Fit to page".
    static constexpr double SuggestedRadiusMm = 100;

    // fittedRadiusMm: the radius "Fit to page" gives now, which the radius box then offers.
    explicit TRadiusDialog(std::optional<double> radiusMm,
                           std::optional<double> fittedRadiusMm = std::nullopt,
                           QWidget* parent = nullptr);

    // Nothing for "Fit to page".
    std::optional<double> RadiusMm() const;

    QRadioButton* FitToPage;
    QRadioButton* GivenRadius;
    QDoubleSpinBox* Radius;
};
