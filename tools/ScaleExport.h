// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ExportOptions.h"

// Writes the scale in the options' format to their output, as the exporter and the window's
// Export… do. Throws EScaleError or EExportError; a failure leaves no file behind.
void ExportScale(const TExportOptions& options);
