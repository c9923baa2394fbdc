// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

// The design's font. The face the design names is rarely installed off Windows, so a face of
// close metrics stands in for it; the captions were laid out for those widths.
QFont DesignFont(int points = 8, bool bold = false);
