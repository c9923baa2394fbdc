// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ControlDescription.h"

#include <QWidget>

// Sets the accessible name and description, and reuses the description as the tooltip.
void DescribeControl(QWidget* control, const QString& name, const QString& description) {
    control->setAccessibleName(name);
    control->setAccessibleDescription(description);
    control->setToolTip(description);
}
