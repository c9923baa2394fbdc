// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRectF>
#include <QSizeF>

// A page in millimetres: the paper, and the area of it a printer can print on, in the paper's
// coordinates (origin at its top-left corner).
struct TPageFrame {
    QSizeF Paper;
    QRectF Printable;
};
