// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/PaintBox.h"

#include <QPainter>

TPaintBox::TPaintBox(QWidget* parent) : QWidget(parent) {
    // Qt does not erase the widget first, since paintEvent fills the whole rectangle.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TPaintBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Button));
    // With no OnPaint set, only the fill shows.
    if (OnPaint)
        OnPaint(painter);
}
