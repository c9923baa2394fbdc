// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// A one-glyph BDF bitmap font: a face that is certainly not TrueType, for the font rule.
// Writes it into dir under the given family name and returns the file's path.
QString WriteBitmapFont(const QString& dir, const QString& family);

// Writes the font and loads it into the running application; returns the face as the font
// database names it, or an empty string when it did not load.
QString LoadBitmapFont(const QString& dir, const QString& family = QStringLiteral("TestBitmap"));
