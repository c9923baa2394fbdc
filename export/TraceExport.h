// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "export/ExportOptions.h"

// Writes the drawing trace to standard output, or to the output file. On a drawing failure
// the lines drawn so far still reach standard output before the failure is rethrown; an
// output file is written only when the drawing succeeded, and is otherwise left as it was.
void ExportTrace(const TExportOptions& options);
