// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QLabel;
struct TViewActions;

// The strip under the made-to-measure preview: zoom out, the zoom figure, zoom in, the actual
// size and the whole page, then the previous page, "page 2 of 6" and the next page of a tiled
// scale. Its buttons are the View menu's commands.
class TPageControls : public QWidget {
    Q_OBJECT
public:
    TPageControls(const TViewActions& actions, QWidget* parent = nullptr);

    // The zoom as a share of the actual size, and the page shown of how many; the page
    // buttons and caption only show for a scale of several pages.
    void Show(double zoomPercent, const QString& pageCaption, int pages);

    QLabel* ZoomFigure;
    QLabel* PageCaption;

private:
    QList<QWidget*> PageWidgets_;
};
