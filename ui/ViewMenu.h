// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QAction;
class QMenuBar;
class QWidget;
class TPageView;

// The View menu's commands on the made-to-measure page view.
struct TViewActions {
    QAction* ZoomIn = nullptr;
    QAction* ZoomOut = nullptr;
    QAction* FitPage = nullptr;
    QAction* ActualSize = nullptr;

    void SetEnabled(bool enabled) const;
};

// Adds the View menu: zoom in and out (Ctrl++, Ctrl+−), the whole page (Ctrl+0) and the actual
// size (Ctrl+1), one millimetre of paper on one of the screen's, which box's screen tells.
TViewActions AddViewMenu(QMenuBar* menuBar, TPageView& view, QWidget* box);

// The screen's physical pixels per millimetre, in the box's logical pixels.
double ScreenPixelsPerMm(const QWidget* box);
