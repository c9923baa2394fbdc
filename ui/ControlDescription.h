// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

// Gives a control the name a screen reader says for it, the description it reads on request,
// and that description as its tooltip, so that sighted and blind users are told the same.
void DescribeControl(QWidget* control, const QString& name, const QString& description);
