// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ViewMenu.h"

#include "ui/PageView.h"
#include "ui/PageViewInput.h"

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QWidget>

namespace {

// The object name lets the action be found by name among the menu's children.
QAction* AddCommand(QMenu* menu, const QString& text, const QKeySequence& shortcut,
                    const char* name) {
    QAction* action = menu->addAction(text);
    action->setShortcut(shortcut);
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

} // namespace

// Only the four zoom commands are switched here.
void TViewActions::SetEnabled(bool enabled) const {
    for (QAction* action : {ZoomIn, ZoomOut, FitPage, ActualSize})
        action->setEnabled(enabled);
}

// E.g. a screen of 192 physical dots per inch at a device pixel ratio of 2 gives 192 / 2 / 25.4,
// about 3.78 of the box's pixels per mm.
double ScreenPixelsPerMm(const QWidget* box) {
    const QScreen* screen = box->screen();
    // physicalDotsPerInch counts the screen's own pixels; the box counts logical ones.
    return screen->physicalDotsPerInch() / screen->devicePixelRatio() / 25.4;
}

// The four commands are added in menu order and each is wired through act; the view is taken by
// reference, so it must outlive the box that the connections live on.
TViewActions AddViewMenu(QMenuBar* menuBar, TPageView& view, QWidget* box) {
    QMenu* menu = menuBar->addMenu(QApplication::translate("ViewMenu", "&View"));
    TViewActions actions;
    actions.ZoomIn = AddCommand(menu, QApplication::translate("ViewMenu", "Zoom &in"),
                                QKeySequence::ZoomIn, "ActionZoomIn");
    actions.ZoomOut = AddCommand(menu, QApplication::translate("ViewMenu", "Zoom &out"),
                                 QKeySequence::ZoomOut, "ActionZoomOut");
    actions.FitPage = AddCommand(menu, QApplication::translate("ViewMenu", "&Whole page"),
                                 QKeySequence(Qt::CTRL | Qt::Key_0), "ActionFitPage");
    actions.ActualSize = AddCommand(menu, QApplication::translate("ViewMenu", "&Actual size"),
                                    QKeySequence(Qt::CTRL | Qt::Key_1), "ActionActualSize");
    // move is any callable on the view, copied into the slot; after it the box is repainted, since
    // the view itself draws nothing. The box is the connection's context, so a command stops
    // acting once the box is gone.
    const auto act = [box, &view](QAction* action, auto move) {
        QObject::connect(action, &QAction::triggered, box, [box, &view, move] {
            move(view);
            box->update();
        });
    };
    act(actions.ZoomIn, [](TPageView& v) { v.ZoomBy(TPageViewInput::ZoomPerNotch); });
    // Zoom out divides by the factor zoom in multiplies by, so one of each brings the zoom back to
    // where it was.
    act(actions.ZoomOut, [](TPageView& v) { v.ZoomBy(1 / TPageViewInput::ZoomPerNotch); });
    act(actions.FitPage, [](TPageView& v) { v.Fit(); });
    // The screen is asked at each trigger, so the box's current screen is used after the window
    // moves between screens.
    act(actions.ActualSize, [box](TPageView& v) { v.ShowActualSize(ScreenPixelsPerMm(box)); });
    return actions;
}
