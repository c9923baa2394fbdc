// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/scale/ScaleDescription.h"

#include <QString>

// Writes the description as a scale file at path, checked and in one step as every output is.
// Throws EOutputError naming the file.
void WriteScaleFile(const TScaleDescription& description, const QString& path);
