// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/text/Font.h"

#include <QColor>
#include <QDialog>

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QLabel;
class QListWidget;
class QPushButton;
class QSpinBox;

// The scale's font chooser: TrueType faces only, with style, size, underline, strike-out and
// colour. Qt's own font dialog can neither filter its faces by outline format nor offer a
// colour.
class TFontDialog : public QDialog {
    Q_OBJECT
public:
    explicit TFontDialog(QWidget* parent = nullptr);

    // Shows the font on the controls, with its face as the one that really draws it.
    void SetFont(const TFont& font);
    // The font the controls show. What the user left alone stays exactly as SetFont gave it,
    // so that accepting an untouched dialog changes nothing.
    TFont Font() const;

    QListWidget* FamilyList;
    QComboBox* StyleBox;
    QSpinBox* SizeBox;
    QCheckBox* UnderlineBox;
    QCheckBox* StrikeOutBox;
    QPushButton* ColorButton;
    QLabel* Sample;
    QDialogButtonBox* Buttons;

private:
    void FillFamilies();
    void ChooseColor();
    void ShowColor();
    void ShowSample();

    TFont Given_;
    QString GivenFamily_; // the family that draws Given_
    QColor Color_;
};
