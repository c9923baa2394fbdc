// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/page/PrinterCalibration.h"
#include "engine/text/Font.h"

#include <QPointF>
#include <QRectF>
#include <QString>

#include <optional>
#include <utility>

class TDrawingExtent;
class TCanvas;
struct TPageFrame;

// A ruler printed beside the scale to check the printed size with a steel rule: a horizontal
// and a vertical bar of 100 mm (50 mm where the page has no room for 100) meeting at their
// zero, ticked every millimetre, longer every 5 and 10 mm, labelled "0" ... "100 mm"; the
// horizontal bar's ticks and labels stand above it, the vertical bar's inside the corner.
class TCheckRuler {
public:
    static constexpr double FullLengthMm = 100;
    static constexpr double ShortLengthMm = 50;
    // What stays free between the ruler and the scale.
    static constexpr double ClearanceMm = 2;
    // The smallest labels it shrinks to before it gives up.
    static constexpr int MinimumLabelPoints = 4;
    // The step by which it slides along an edge of the page when no corner has room.
    static constexpr double SlideStepMm = 5;

    // note follows the last label of each bar (the calibration in force, say).
    TCheckRuler(QPointF origin, double length, QString note);
    // Bars of different lengths, as the calibration page has them.
    TCheckRuler(QPointF origin, double horizontalLength, double verticalLength, QString note);

    QPointF Origin() const { return Origin_; }
    double Length() const { return Length_; }
    double VerticalLength() const { return VerticalLength_; }
    // The labels' point size; 0 keeps the canvas's or the given font's.
    int LabelPoints() const { return LabelPoints_; }
    void SetLabelPoints(int points) { LabelPoints_ = points; }

    // Draws the ruler in the canvas's current font, pen and line width.
    void Draw(TCanvas& canvas) const;
    // What the ruler covers, drawn in that font through the correction (whose stretch its
    // labels do not take), in the millimetres before the correction.
    QRectF Extent(const TFont& font, const TPrinterCalibration& correction = {}) const;
    // What each bar covers with its labels: the horizontal one, then the vertical one.
    std::pair<QRectF, QRectF> BarExtents(const TFont& font,
                                         const TPrinterCalibration& correction = {}) const;

    // The ruler in the corner of the printable area (less the spare) with the most room that
    // keeps it clear of the drawing, the short one where the full one has none; failing that
    // with smaller labels, then slid along an edge; none when nothing has room. The page and
    // the drawing are in the millimetres before the correction the ruler is drawn through.
    static std::optional<TCheckRuler> Place(const TDrawingExtent& drawing, const TPageFrame& page,
                                            const TFont& font, const QString& note,
                                            const TPrinterCalibration& correction = {});
    // What the exporter and the window say when a ruler asked for found no room.
    static QString NoRoomWarning();

private:
    QPointF Origin_;
    double Length_;
    double VerticalLength_;
    QString Note_;
    int LabelPoints_ = 0;

    TFont LabelFont(const TFont& font) const;
    QString EndLabel(double length) const;
    void DrawHorizontalBar(TCanvas& canvas) const;
    void DrawVerticalBar(TCanvas& canvas) const;
};
