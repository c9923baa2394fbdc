// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QAction;
class QMenuBar;
class QWidget;
class TPagePreview;
class TPageView;

// The View menu's commands on the made-to-measure page view.
struct TViewActions {
    QAction* ZoomIn = nullptr;
    QAction* ZoomOut = nullptr;
    QAction* FitPage = nullptr;
    QAction* ActualSize = nullptr;
    // The pages of a tiled scale, one at a time.
    QAction* PreviousPage = nullptr;
    QAction* NextPage = nullptr;

    // Enabled made to measure; the page steps only while there is a page to step to.
    void SetEnabled(bool enabled, const TPagePreview& preview) const;
};

// Adds the View menu: zoom in and out (Ctrl++, Ctrl+−), the whole page (Ctrl+0), the actual
// size (Ctrl+1), one millimetre of paper on one of the screen's, which box's screen tells, and
// the previous and next page of a tiled scale (PageUp, PageDown).
TViewActions AddViewMenu(QMenuBar* menuBar, TPageView& view, TPagePreview& preview, QWidget* box);

// The screen's physical pixels per millimetre, in the box's logical pixels.
double ScreenPixelsPerMm(const QWidget* box);
