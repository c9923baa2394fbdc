// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/page/CheckRuler.h"
#include "engine/page/ExactScale.h"

#include <QStringList>

class TCanvas;

// The page that measures a printer: a long horizontal and a long vertical bar, ticked every
// millimetre from a common zero in the printable area's top-left corner (180 and 250 mm on A4,
// shorter on smaller paper), with what to do with them written inside the corner they make.
class TCalibrationPage {
public:
    explicit TCalibrationPage(const TPageFrame& page);

    double HorizontalLength() const { return Ruler_.Length(); }
    double VerticalLength() const { return Ruler_.VerticalLength(); }
    const TCheckRuler& Ruler() const { return Ruler_; }
    const TPageFrame& Page() const { return Page_; }
    // The instructions, one line each, as the page prints them.
    QStringList Instructions() const;

    // Draws the page on the canvas in page millimetres.
    void Draw(TCanvas& canvas) const;

private:
    TPageFrame Page_;
    TCheckRuler Ruler_;
};
