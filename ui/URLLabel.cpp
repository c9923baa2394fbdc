// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/URLLabel.h"

#include <QDesktopServices>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QPalette>
#include <QUrl>

#include <algorithm>
#include <cmath>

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

namespace {

// The relative luminance and contrast ratio by which legibility of text is judged.
double Luminance(const QColor& colour) {
    const auto linear = [](double channel) {
        return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

double Contrast(const QColor& a, const QColor& b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

constexpr double LegibleContrast = 4.5;

} // namespace

QColor TURLLabel::LegibleColour(const QColor& design, const QColor& background) {
    if (Contrast(design, background) >= LegibleContrast)
        return design;
    // Away from the background's lightness, in small steps of the same hue and saturation.
    const bool lighten = Luminance(background) < 0.5;
    const QColor hsl = design.toHsl();
    QColor candidate = design;
    for (int step = 1; step <= 100; ++step) {
        const double lightness = lighten ? hsl.lightnessF() + (1 - hsl.lightnessF()) * step / 100
                                         : hsl.lightnessF() * (1 - step / 100.0);
        candidate = QColor::fromHslF(hsl.hslHueF(), hsl.hslSaturationF(), float(lightness));
        if (Contrast(candidate, background) >= LegibleContrast)
            break;
    }
    return candidate;
}

void TURLLabel::SetLinkColour(const QColor& colour) {
    FLinkColour = colour;
    ApplyLinkColour();
}

void TURLLabel::ApplyLinkColour() {
    if (!FLinkColour)
        return;
    FApplyingColour = true;
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText,
                     LegibleColour(*FLinkColour, colours.color(QPalette::Window)));
    setPalette(colours);
    FApplyingColour = false;
}

void TURLLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    // A theme changed under the label: the background it must read on may have changed.
    if (event->type() == QEvent::PaletteChange && !FApplyingColour)
        ApplyLinkColour();
}
