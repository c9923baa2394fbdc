// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/page/ExactScale.h"
#include "engine/scale/ScaleSetup.h"
#include "engine/text/Font.h"

#include <QPageLayout>
#include <QPageSize>

#include <optional>

// Which geometry draws the scale: the classic pixel grid, or millimetres made to measure.
enum class TGeometry { Classic, MadeToMeasure };

// The classic image's own size in device pixels. An unset margin or centre radius follows the
// smaller side (5 % and 10 % of it), as the preview's do.
struct TClassicImage {
    static constexpr int DefaultWidth = 551;
    static constexpr int DefaultHeight = 429;

    int Width = DefaultWidth;
    int Height = DefaultHeight;
    std::optional<int> Margin;
    std::optional<int> CentreRadius;

    // The margin and centre radius the drawing uses: as set, or the smaller side's share.
    int MarginInForce() const;
    int CentreRadiusInForce() const;
};

// Everything that decides a drawing of the scale, as the window shows it and the exporter
// writes it: a value that can be compared, saved and read back. The defaults are the window's
// start values.
struct TScaleDescription {
    TScaleOptions Scale;
    TFont Font;
    TGeometry Geometry = TGeometry::Classic;
    // The made-to-measure choices; the classic drawing ignores them.
    TExactSettings Exact;
    QPageSize::PageSizeId Paper = QPageSize::A4;
    QPageLayout::Orientation Orientation = QPageLayout::Portrait;
    TClassicImage Image;
    // Pixels per inch of an image, or of the printer a page's legibility assumes; none: the
    // output's own (a screen's for a classic image, a printer's for a page).
    std::optional<int> Dpi;

    bool MadeToMeasure() const { return Geometry == TGeometry::MadeToMeasure; }
    bool operator==(const TScaleDescription& other) const;
    bool operator!=(const TScaleDescription& other) const { return !(*this == other); }
};

// Equality of the settings the description gathers, field by field.
bool operator==(const TScaleOptions& a, const TScaleOptions& b);
bool operator==(const TArcDesign& a, const TArcDesign& b);
bool operator==(const TDrumSettings& a, const TDrumSettings& b);
bool operator==(const TPrinterCalibration& a, const TPrinterCalibration& b);
bool operator==(const TExactSettings& a, const TExactSettings& b);
bool operator==(const TClassicImage& a, const TClassicImage& b);
