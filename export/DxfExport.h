// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "export/ExportOptions.h"

// Draws the made-to-measure scale as a DXF drawing of the page in millimetres. The file
// appears only when everything succeeded; an existing file is replaced only then.
void ExportDxf(const TExportOptions& options);
