// SPDX-License-Identifier: GPL-3.0-or-later
#include "URLLabel.h"

#include <QDesktopServices>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QPalette>
#include <QUrl>

TURLLabel::TURLLabel(QWidget* parent) : QLabel(parent) {
    setCursor(Qt::PointingHandCursor);
    OnClick = [this](QObject* sender) { LabelClick(sender); };
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, Qt::blue);
    setPalette(colours);
    QFont style = font();
    style.setBold(true);
    style.setUnderline(true);
    setFont(style);
    URL = QString::fromLatin1(DefaultURL);
    OnURLClicked = nullptr;
    FMouseOverUnderline = false;
    FMouseIsOver = false;
}

void TURLLabel::SetMouseOverUnderline(bool value) {
    if (value == FMouseOverUnderline)
        return;
    FMouseOverUnderline = value;
    SetUnderline(!value);
}

void TURLLabel::SetUnderline(bool value) {
    QFont style = font();
    style.setUnderline(value);
    setFont(style);
    update();
}

void TURLLabel::LabelClick(QObject* /*sender*/) {
    if (OnURLClicked) {
        OnURLClicked(this);
        return;
    }
    // The browser's answer does not matter to the label: a failure to open is not reported.
    static_cast<void>(QDesktopServices::openUrl(QUrl(URL)));
}

void TURLLabel::enterEvent(QEnterEvent* event) {
    QLabel::enterEvent(event);
    // While another widget holds the mouse (a button dragged from elsewhere), the mouse is not
    // really "over" the label.
    if (FMouseOverUnderline && !FMouseIsOver && isEnabled() && QWidget::mouseGrabber() == nullptr) {
        FMouseIsOver = true;
        SetUnderline(true);
    }
}

void TURLLabel::leaveEvent(QEvent* event) {
    QLabel::leaveEvent(event);
    if (FMouseOverUnderline && FMouseIsOver && isEnabled()) {
        FMouseIsOver = false;
        SetUnderline(false);
    }
}

void TURLLabel::mousePressEvent(QMouseEvent* event) {
    QLabel::mousePressEvent(event);
    if (event->button() == Qt::LeftButton)
        FLeftButtonDown = true;
}

void TURLLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton || !FLeftButtonDown)
        return;
    FLeftButtonDown = false;
    if (rect().contains(event->position().toPoint()) && OnClick)
        OnClick(this);
}
