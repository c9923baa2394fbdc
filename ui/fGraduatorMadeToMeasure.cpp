// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/fGraduator.h"

#include "ui/MadeToMeasureDialog.h"
#include "ui/RadiusDialog.h"

#include <QInputDialog>

#include <algorithm>
#include <utility>

void TFormGraduator::SetMadeToMeasure(bool madeToMeasure) {
    if (madeToMeasure == Scale().MadeToMeasure())
        return;
    Edit([&](TScaleDescription& scale) {
        scale.Geometry = madeToMeasure ? TGeometry::MadeToMeasure : TGeometry::Classic;
    });
    ShowScale();
    PageView_.Fit();
    RepaintPreview();
}

void TFormGraduator::SetExactSettings(const TExactSettings& settings) {
    Edit([&](TScaleDescription& scale) { scale.Exact = settings; });
    ShowScale();
    RepaintPageChange();
}

// The classic drawing has it off and made to measure on until the user chooses; the choice
// then holds in both.
void TFormGraduator::SetCheckRuler(bool shown) {
    Edit([&](TScaleDescription& scale) {
        scale.Scale.CheckRuler = shown;
        scale.Exact.CheckRuler = shown;
    });
    ShowScale();
    RepaintPreview();
}

void TFormGraduator::RadiusClick() {
    // While it fits the page, the box offers the radius the preview shows.
    std::optional<double> fitted;
    if (Scale().MadeToMeasure() && !Scale().Exact.RadiusMm && PagePreview_.Layout())
        fitted = PagePreview_.Layout()->Radius();
    TRadiusDialog dialog(Scale().Exact.RadiusMm, fitted, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    TExactSettings settings = Scale().Exact;
    settings.RadiusMm = dialog.RadiusMm();
    SetExactSettings(settings);
}

void TFormGraduator::LineWidthClick() {
    bool accepted = false;
    const double width = QInputDialog::getDouble(
        this, tr("Line width"), tr("Line width of the scale:"), Scale().Exact.LineWidthMm,
        TExactSettings::MinimumLineWidthMm, TExactSettings::MaximumLineWidthMm, 2, &accepted,
        Qt::WindowFlags(), 0.01);
    if (!accepted)
        return;
    TExactSettings settings = Scale().Exact;
    settings.LineWidthMm = width;
    SetExactSettings(settings);
}

// The arc drawn made to measure; the instrument's own arc clears the choice, so that the
// instrument type chooses it again. An arc the drawing cannot take is refused with the reason
// the exporter gives, and nothing changes.
void TFormGraduator::ArcSpanClick() {
    const double own = ArcDrawn(Options().InstrumentType, TArcDesign());
    const double current = ArcDrawn(Options().InstrumentType, Scale().Exact.Design);
    bool accepted = false;
    // Wider than the drawing takes, so that a refused arc is told, not clipped as it is typed.
    const double arc = QInputDialog::getDouble(
        this, tr("Arc span"),
        tr("Arc drawn, in degrees (made to measure; %1 is the instrument's own):").arg(own),
        current, 1, 360, 1, &accepted, Qt::WindowFlags(), 0.5);
    if (!accepted)
        return;
    TScaleDescription scale = Scale();
    scale.Exact.Design.ArcDeg = arc == own ? 0 : arc;
    RefuseWhatCannotBeDrawn(scale);
    SetExactSettings(scale.Exact);
}

void TFormGraduator::MadeToMeasureSettingsClick() {
    TMadeToMeasureDialog dialog(Scale(), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    SetScale(dialog.Scale(), tr("Made-to-measure settings"));
}

void TFormGraduator::RefuseWhatCannotBeDrawn(const TScaleDescription& scale) {
    const QStringList refusals = TMadeToMeasureDialog::Refusals(scale);
    if (!refusals.isEmpty())
        throw EScaleError(refusals.first().toStdString());
}
