// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "export/ExportOptions.h"
#include "export/PngWriter.h"

// Writes the scale in the options' format to their output, as the exporter and the window's
// Export… do. Throws EScaleError or EExportError; a failure leaves no file behind. A long
// export (an image written in bands) tells progress how far it is, and stops, leaving no
// file, at what progress throws.
void ExportScale(const TExportOptions& options, const TPngProgress& progress = {});
