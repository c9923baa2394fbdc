// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStatusBar>

// A status bar laid over the foot of its parent widget, shown only while it holds a message,
// so that a message never moves or resizes what the parent shows.
class TOverlayStatusBar : public QStatusBar {
    Q_OBJECT
public:
    // How long a message of what was done stays.
    static constexpr int MessageMs = 15000;

    explicit TOverlayStatusBar(QWidget* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Place();
};
