// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/PageViewInput.h"

#include "ui/PageView.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWidget>

#include <cmath>

TPageViewInput::TPageViewInput(QWidget* widget, TPageView& view)
    : QObject(widget), Widget_(widget), View_(view) {
    // The filter sees the widget's events before the widget does; input starts disabled.
    widget->installEventFilter(this);
}

void TPageViewInput::SetEnabled(bool enabled) {
    Enabled_ = enabled;
    // Any drag in progress is dropped, and the cursor is reset before the open hand is set again
    // for an enabled view.
    DragFrom_.reset();
    Widget_->unsetCursor();
    // Without focus a disabled widget does not take the arrow keys.
    Widget_->setFocusPolicy(enabled ? Qt::StrongFocus : Qt::NoFocus);
    if (enabled)
        Widget_->setCursor(Qt::OpenHandCursor);
}

bool TPageViewInput::Pan(int key) {
    // A widget of 800×600 pans 80 px sideways or 60 px up or down.
    const QPointF step(Widget_->width() * PanShare, Widget_->height() * PanShare);
    switch (key) {
    case Qt::Key_Left:
        // Left moves the page right, which shows more of its left side.
        View_.PanBy(QPointF(step.x(), 0));
        return true;
    case Qt::Key_Right:
        View_.PanBy(QPointF(-step.x(), 0));
        return true;
    case Qt::Key_Up:
        View_.PanBy(QPointF(0, step.y()));
        return true;
    case Qt::Key_Down:
        View_.PanBy(QPointF(0, -step.y()));
        return true;
    default:
        return false;
    }
}

bool TPageViewInput::eventFilter(QObject* watched, QEvent* event) {
    // An event is eaten only when it moved the view, and then the widget is repainted.
    if (watched != Widget_ || !Enabled_ || !Handle(event))
        return false;
    Widget_->update();
    return true;
}

bool TPageViewInput::Handle(QEvent* event) {
    switch (event->type()) {
    case QEvent::Wheel: {
        const auto* wheel = static_cast<QWheelEvent*>(event);
        // angleDelta is in eighths of a degree, 120 to a notch; a purely sideways scroll gives 0
        // and passes on.
        const double notches = wheel->angleDelta().y() / 120.0;
        if (notches == 0)
            return false;
        // Two notches zoom by 1.25² = 1.5625; a notch towards the user gives a negative power and
        // zooms out by 1/1.25.
        View_.ZoomAt(wheel->position(), std::pow(ZoomPerNotch, notches));
        return true;
    }
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Only bare arrow keys pan, so shortcuts that use an arrow with a modifier pass on.
        return key->modifiers() == Qt::NoModifier && Pan(key->key());
    }
    case QEvent::MouseButtonDblClick:
        if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
            return false;
        // Dropping the drag keeps the moves that follow the double click from panning the fitted
        // page.
        DragFrom_.reset();
        View_.Fit();
        return true;
    case QEvent::MouseButtonPress: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton)
            return false;
        DragFrom_ = mouse->position();
        Widget_->setCursor(Qt::ClosedHandCursor);
        // The press passes on to the widget and needs no repaint.
        return false; // nothing moved yet
    }
    case QEvent::MouseMove: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // A move without a press, or with the left button no longer held, does not pan.
        if (!DragFrom_ || !(mouse->buttons() & Qt::LeftButton))
            return false;
        View_.PanBy(mouse->position() - *DragFrom_);
        // Each move pans by the distance since the last move.
        DragFrom_ = mouse->position();
        return true;
    }
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && DragFrom_) {
            DragFrom_.reset();
            Widget_->setCursor(Qt::OpenHandCursor);
        }
        // The release passes on either way.
        return false;
    default:
        return false;
    }
}
