// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointF>

#include <optional>

class QWidget;
class TPageView;

// Turns the mouse and the keyboard on a widget into moves of a page view while enabled: the
// wheel zooms about the cursor, dragging with the left button pans, a double click fits the
// page again, the arrow keys pan while the widget has the focus (clicked or tabbed to). The
// widget is repainted after each move; while disabled every event passes untouched.
class TPageViewInput : public QObject {
public:
    // One notch of a common wheel (120 eighths of a degree) zooms by this factor.
    static constexpr double ZoomPerNotch = 1.25;
    // An arrow key moves the page by this share of the box.
    static constexpr double PanShare = 0.1;

    TPageViewInput(QWidget* widget, TPageView& view);

    void SetEnabled(bool enabled);
    bool Enabled() const { return Enabled_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* Widget_;
    TPageView& View_;
    bool Enabled_ = false;
    std::optional<QPointF> DragFrom_;

    bool Handle(QEvent* event);
    // Moves the page the way the arrow key points to look (the page itself moves the other
    // way); false for any other key.
    bool Pan(int key);
};
