// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/scale/ScaleDescription.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QRadioButton;

// Every setting of the made-to-measure drawing in one dialog: the radius or fit to page, the
// line width or a hairline, the arc span, the vernier step, the drum, the check ruler, the
// labels' text mode, tiling, the paper and its orientation. The fields take more than can be
// drawn, so that OK can say why a value is refused, with the exporter's reason; the dialog then
// stays open and nothing is kept.
class TMadeToMeasureDialog : public QDialog {
    Q_OBJECT
public:
    explicit TMadeToMeasureDialog(const TScaleDescription& scale, QWidget* parent = nullptr);

    // The scale given with the dialog's settings.
    TScaleDescription Scale() const;
    void accept() override;
    // Why the made-to-measure drawing cannot take the scale's settings; none when it can.
    static QStringList Refusals(const TScaleDescription& scale);

    QRadioButton* FitToPage;
    QRadioButton* GivenRadius;
    QDoubleSpinBox* Radius;
    QCheckBox* Hairline;
    QDoubleSpinBox* LineWidth;
    QCheckBox* OwnArc;
    QDoubleSpinBox* ArcSpan;
    QComboBox* VernierStep;
    QCheckBox* Drum;
    QDoubleSpinBox* DrumDiameter;
    QComboBox* DrumVernier;
    QCheckBox* CheckRuler;
    QComboBox* TextMode;
    QCheckBox* Tile;
    QComboBox* Paper;
    QComboBox* Orientation;
    // Why the settings were refused; hidden until they are.
    QLabel* Refusal;

private:
    TScaleDescription Given_;

    void CreateFields();
    void ShowScale(const TScaleDescription& scale);
    void FollowChoices();
};
