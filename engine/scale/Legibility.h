// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/scale/ScaleSetup.h"

#include <QString>

#include <optional>

class TExactScale;

// How far a printer's dot grid can move the readings of a scale, and the warning to give
// before it is printed.
class TLegibility {
public:
    // Above this the classic drawing's grid spoils a one-minute vernier.
    static constexpr double ClassicLimitMinutes = 0.5;
    // A reading step needs this many dots for the grid (half a dot either way) to move it by no
    // more than a quarter of a step.
    static constexpr double DotsPerStep = 2;

    // The largest error of a reading, in minutes of arc, of the classic drawing of the options
    // on an area of width x height device pixels at dpi: a main tick and a vernier tick
    // together, measured on the drawing against their exact places.
    static double ClassicReadingError(const TScaleOptions& options, int width, int height, int dpi);
    // The warning for the classic drawing when that error is above the limit.
    static std::optional<QString> ClassicWarning(const TScaleOptions& options, int width,
                                                 int height, int dpi);

    // The length on paper of the finest reading step of a made-to-measure scale, in mm: one
    // minute or one vernier step along the arc, or one step of the drum.
    static double ExactStepLength(const TExactScale& scale, bool mirror);
    // The warning for a made-to-measure scale whose finest step spans fewer than two dots at
    // dpi or is shorter than the line width.
    static std::optional<QString> ExactWarning(const TExactScale& scale, bool mirror, int dpi,
                                               double lineWidthMm);
};
