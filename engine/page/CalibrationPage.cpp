// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/page/CalibrationPage.h"

#include "engine/surfaces/Canvas.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace {

// From the printable area's corner to the bars' zero.
constexpr double InsetMm = 2;
// From the bars into the corner, where the instructions start.
constexpr double InstructionsInsetMm = 20;
// What the bars are given of the paper, rounded down to whole centimetres: on A4, 180 x 250.
constexpr double PaperLeftAcrossMm = 30;
constexpr double PaperLeftDownMm = 47;
// Each fitting pass shortens an overflowing bar by this much, and the starting lengths are rounded
// down to a multiple of it.
constexpr double StepMm = 10;
constexpr double ShortestMm = 10;
constexpr double LineWidthMm = 0.1;
constexpr int SmallestInstructionsPoints = 4;

TFont RulerFont() {
    TFont font;
    font.Size = 7;
    return font;
}

TFont InstructionsFont() {
    TFont font;
    font.Size = 9;
    return font;
}

// Floors the length to whole steps but never below ShortestMm. For example, 210 − 30 = 180 stays
// 180, 75 becomes 70, and 5 becomes 10.
double WholeSteps(double length) {
    return std::max(ShortestMm, std::floor(length / StepMm) * StepMm);
}

// The longest bars, in whole centimetres up to the paper's share, whose ruler with its labels
// stays inside the printable area.
TCheckRuler FittedRuler(const TPageFrame& page) {
    const QPointF origin = page.Printable.topLeft() + QPointF(InsetMm, InsetMm);
    double across = WholeSteps(page.Paper.width() - PaperLeftAcrossMm);
    double down = WholeSteps(page.Paper.height() - PaperLeftDownMm);
    // Each pass shortens only the bar whose labelled extent passes the printable edge, one step at
    // a time. It returns as soon as both bars fit, or once both have reached ShortestMm.
    for (;;) {
        // The empty note keeps each end label to just "N mm".
        const TCheckRuler ruler(origin, across, down, QString());
        // Measured in RulerFont, the same font Draw assigns before drawing the ruler, so the fit
        // test matches what prints.
        const auto [horizontal, vertical] = ruler.BarExtents(RulerFont());
        const bool acrossFits = horizontal.right() <= page.Printable.right();
        const bool downFits = vertical.bottom() <= page.Printable.bottom();
        if ((acrossFits && downFits) || (across <= ShortestMm && down <= ShortestMm))
            return ruler;
        if (!acrossFits && across > ShortestMm)
            across -= StepMm;
        if (!downFits && down > ShortestMm)
            down -= StepMm;
    }
}

// The instructions' font, made smaller on small paper until every line fits the width.
void FitInstructions(TCanvas& canvas, double width, const QStringList& lines) {
    // The last size tried stays assigned to the canvas, and Draw's TextOut and TextHeight rely on
    // it. At 4 points it stops even if a line is still too wide.
    TFont font = InstructionsFont();
    for (;;) {
        canvas.FontAssign(font);
        double widest = 0;
        for (const QString& line : lines)
            widest = std::max(widest, canvas.TextWidth(line));
        if (widest <= width || font.Size <= SmallestInstructionsPoints)
            return;
        --font.Size;
    }
}

} // namespace

// Page_ is declared before Ruler_, so the ruler is fitted once here from the page passed in.
TCalibrationPage::TCalibrationPage(const TPageFrame& page)
    : Page_(page), Ruler_(FittedRuler(page)) {}

QStringList TCalibrationPage::Instructions() const {
    // The lengths come from WholeSteps as whole millimetres, so these print without decimals, such
    // as "180" and "250".
    const QString across = QString::number(HorizontalLength());
    const QString down = QString::number(VerticalLength());
    return {
        QCoreApplication::translate("CalibrationPage", "Graduator printer calibration"),
        QString(),
        QCoreApplication::translate(
            "CalibrationPage",
            "1. Print this page at 100 % (actual size), never \"fit to page\" or"),
        QCoreApplication::translate("CalibrationPage",
                                    "    \"shrink to fit\", in the program and in any PDF viewer."),
        QCoreApplication::translate(
            "CalibrationPage",
            "2. Measure each bar with a steel rule, from its 0 to its last tick:"),
        QCoreApplication::translate("CalibrationPage",
                                    "    the horizontal bar is %1 mm, the vertical bar %2 mm.")
            .arg(across, down),
        QCoreApplication::translate(
            "CalibrationPage", "3. Enter the two lengths you measured in Graduator's calibration"),
        QCoreApplication::translate(
            "CalibrationPage", "    dialog (File, Calibrate printer…). For graduator-export give"),
        QCoreApplication::translate("CalibrationPage",
                                    "    --scale-x %1/measured and --scale-y %2/measured.")
            .arg(across, down),
        QString(),
        QCoreApplication::translate(
            "CalibrationPage",
            "A correction beyond 90 % to 110 % means the page was scaled to fit."),
    };
}

void TCalibrationPage::Draw(TCanvas& canvas) const {
    canvas.SetBrushStyle(TBrushStyle::Clear);
    canvas.SetPenWidth(LineWidthMm);
    canvas.FontAssign(RulerFont());
    Ruler_.Draw(canvas);
    // The instructions start 20 mm along both bars from their common zero, inside the L the bars
    // make.
    const QPointF corner = Ruler_.Origin() + QPointF(InstructionsInsetMm, InstructionsInsetMm);
    // The instructions may use the width from that corner to the printable area's right edge.
    FitInstructions(canvas, Page_.Printable.right() - corner.x(), Instructions());
    double y = corner.y();
    for (const QString& line : Instructions()) {
        // Empty strings are spacer lines: nothing is drawn, but y still advances.
        if (!line.isEmpty())
            canvas.TextOut(corner.x(), y, line);
        // The line pitch is 1.4 times the height of "0" in the fitted font, so blank lines take
        // the same room as text lines.
        y += canvas.TextHeight(QStringLiteral("0")) * 1.4;
    }
}
