// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "export/ExportOptions.h"

class QWidget;

// Exports the scale as ExportScale does; an export that lasts longer than showAfterMs (a large
// image) shows its progress in a dialog over the parent, whose Cancel stops it, leaving no
// file and an existing one as it was. Returns false when cancelled; throws what ExportScale
// throws.
bool ExportWithProgress(QWidget* parent, const TExportOptions& options, int showAfterMs = 500);
