// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ExportOptions.h"

// Draws the scale on a white image carrying the resolution and saves it as PNG. The file
// appears only when everything succeeded; an existing file is replaced only then.
void ExportPng(const TExportOptions& options);
