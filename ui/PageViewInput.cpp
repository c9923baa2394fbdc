// SPDX-License-Identifier: GPL-3.0-or-later
#include "PageViewInput.h"

#include "PageView.h"

#include <QMouseEvent>
#include <QWheelEvent>
#include <QWidget>

#include <cmath>

TPageViewInput::TPageViewInput(QWidget* widget, TPageView& view)
    : QObject(widget), Widget_(widget), View_(view) {
    widget->installEventFilter(this);
}

void TPageViewInput::SetEnabled(bool enabled) {
    Enabled_ = enabled;
    DragFrom_.reset();
    Widget_->unsetCursor();
    if (enabled)
        Widget_->setCursor(Qt::OpenHandCursor);
}

bool TPageViewInput::eventFilter(QObject* watched, QEvent* event) {
    if (watched != Widget_ || !Enabled_ || !Handle(event))
        return false;
    Widget_->update();
    return true;
}

bool TPageViewInput::Handle(QEvent* event) {
    switch (event->type()) {
    case QEvent::Wheel: {
        const auto* wheel = static_cast<QWheelEvent*>(event);
        const double notches = wheel->angleDelta().y() / 120.0;
        if (notches == 0)
            return false;
        View_.ZoomAt(wheel->position(), std::pow(ZoomPerNotch, notches));
        return true;
    }
    case QEvent::MouseButtonDblClick:
        if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
            return false;
        DragFrom_.reset();
        View_.Fit();
        return true;
    case QEvent::MouseButtonPress: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton)
            return false;
        DragFrom_ = mouse->position();
        Widget_->setCursor(Qt::ClosedHandCursor);
        return false; // nothing moved yet
    }
    case QEvent::MouseMove: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (!DragFrom_ || !(mouse->buttons() & Qt::LeftButton))
            return false;
        View_.PanBy(mouse->position() - *DragFrom_);
        DragFrom_ = mouse->position();
        return true;
    }
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && DragFrom_) {
            DragFrom_.reset();
            Widget_->setCursor(Qt::OpenHandCursor);
        }
        return false;
    default:
        return false;
    }
}
