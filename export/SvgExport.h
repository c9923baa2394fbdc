// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "export/ExportOptions.h"

// Draws the scale as an SVG drawing of physical size (pixels at the requested resolution).
// The file appears only when everything succeeded; an existing file is replaced only then.
void ExportSvg(const TExportOptions& options);
