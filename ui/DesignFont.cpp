// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/DesignFont.h"

#include <QStringList>

// Builds a font with the given point size and weight, and families tried in the listed order.
QFont DesignFont(int points, bool bold) {
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("Arial")});
    font.setPointSize(points);
    font.setBold(bold);
    return font;
}
