// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/OverlayStatusBar.h"

#include <QEvent>

TOverlayStatusBar::TOverlayStatusBar(QWidget* parent) : QStatusBar(parent) {
    setSizeGripEnabled(false);
    setAutoFillBackground(true);
    hide();
    // The parent's resize events come through eventFilter, so the bar can follow the parent's foot
    // as it grows or shrinks.
    parent->installEventFilter(this);
    connect(this, &QStatusBar::messageChanged, this, [this](const QString& message) {
        // An emptied message, cleared or timed out, hides the bar; a new one puts it at the
        // parent's current foot and raises it over the siblings it overlaps.
        setVisible(!message.isEmpty());
        if (!message.isEmpty()) {
            Place();
            raise();
        }
    });
}

bool TOverlayStatusBar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        Place();
    // Returns false always, so the parent still handles its own resize.
    return false;
}

void TOverlayStatusBar::Place() {
    const QWidget* parent = parentWidget();
    const int height = sizeHint().height();
    setGeometry(0, parent->height() - height, parent->width(), height);
}
