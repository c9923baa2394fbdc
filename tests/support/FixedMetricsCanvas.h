// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/surfaces/NullCanvas.h"

// A canvas that draws nothing and measures every text with fixed metrics, so that the geometry
// of a drawing can be checked without depending on the fonts of the machine: a character is
// 5 pixels wide at 6 points (scaled with the size) and a cell is twice the point size high.
class FixedMetricsCanvas : public TNullCanvas {
public:
    double TextWidth(const QString& text) override {
        return static_cast<int>(text.size()) * 5 * FontSize() / 6;
    }
    double TextHeight(const QString&) override { return 2 * FontSize(); }
};
