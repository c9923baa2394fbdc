// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/RadiusDialog.h"

#include "engine/page/ExactScale.h"

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QRadioButton>

TRadiusDialog::TRadiusDialog(std::optional<double> radiusMm, std::optional<double> fittedRadiusMm,
                             QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(tr("Radius"));
    // Both radio buttons share the dialog as parent, so Qt keeps them mutually exclusive without a
    // group.
    FitToPage = new QRadioButton(tr("Fit to page"), this);
    GivenRadius = new QRadioButton(tr("Radius:"), this);
    Radius = new QDoubleSpinBox(this);
    // The range and decimals are set before the value, so a given radius is shown rounded to one
    // decimal and held between the bounds.
    Radius->setRange(TExactSettings::MinimumRadiusMm, TExactSettings::MaximumRadiusMm);
    Radius->setDecimals(1);
    Radius->setSuffix(QStringLiteral(" mm"));
    // E.g. no radius and a fitted 87.5 mm opens on "Fit to page" with the box offering 87.5; with
    // neither, the box offers SuggestedRadiusMm.
    Radius->setValue(radiusMm.value_or(fittedRadiusMm.value_or(SuggestedRadiusMm)));
    (radiusMm ? GivenRadius : FitToPage)->setChecked(true);
    Radius->setEnabled(radiusMm.has_value());
    // The box is editable only while "Radius:" is checked, from the start and at every toggle.
    connect(GivenRadius, &QRadioButton::toggled, Radius, &QWidget::setEnabled);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QGridLayout(this);
    layout->addWidget(FitToPage, 0, 0, 1, 2);
    layout->addWidget(GivenRadius, 1, 0);
    layout->addWidget(Radius, 1, 1);
    layout->addWidget(buttons, 2, 0, 1, 2);
}

// "Fit to page" gives nothing whatever the box still holds.
std::optional<double> TRadiusDialog::RadiusMm() const {
    if (FitToPage->isChecked())
        return std::nullopt;
    return Radius->value();
}
