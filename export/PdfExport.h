// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "export/ExportOptions.h"

// Prints the scale on one page of a PDF printer at the chosen paper, orientation and
// resolution, through the window's own print command, so that the file is the page "Print
// scale" makes. The file appears only when everything succeeded; an existing file is
// replaced only then.
void ExportPdf(const TExportOptions& options);

// Writes the printer calibration page as a PDF of the chosen paper and orientation, checked and
// in one step like the scale.
void ExportCalibrationPage(const TExportOptions& options);
