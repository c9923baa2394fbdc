// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

class TSextantScaleMaker;

// Adds the check ruler to the classic drawing the maker has just drawn on its canvas: bars of
// true millimetres at pixelsPerMm, in the freest corner of the drawing area and clear of the
// scale. The classic drawing itself is left as it was. Says why when it finds no room.
std::optional<QString> DrawClassicCheckRuler(TSextantScaleMaker& maker, double pixelsPerMm,
                                             const QString& note);
