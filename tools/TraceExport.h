#pragma once

#include "ExportOptions.h"

// Writes the drawing trace to the output file, or to standard output without one. On a
// drawing failure the lines drawn so far are written all the same, then the failure is
// rethrown.
void ExportTrace(const TExportOptions& options);
