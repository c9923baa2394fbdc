// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/scale/ScaleDescription.h"

#include <QString>

enum class TExportFormat { Trace, Png, Svg, Pdf, Dxf };

// Everything the exporter was asked for: the scale, and the file to write it to.
struct TExportOptions {
    // Default resolutions: a screen's for the drawings, an ordinary laser printer's for a page.
    static constexpr int ImageDpi = 96;
    static constexpr int PageDpi = 1200;
    static constexpr int ExactImageDpi = 600;
    // A printer's resolution for the legibility of a made-to-measure pdf, which has none.
    static constexpr int ExactPrinterDpi = 600;

    TExportFormat Format = TExportFormat::Trace;
    QString Output; // empty: standard output (trace only)
    TScaleDescription Description;
    // The printer calibration page instead of a scale (pdf only).
    bool CalibrationPage = false;
    // The scale file to write the description to; empty: none.
    QString SaveScale;
    // Whether a drawing is written (a scale file may be all that was asked for).
    bool Draw = true;

    bool Exact() const { return Description.MadeToMeasure(); }
    // The resolution in force: the description's, or the format's own.
    int Dpi() const;
};
