// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ViewMenu.h"

#include "ui/PagePreview.h"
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

QAction* AddCommand(QMenu* menu, const QString& text, const QKeySequence& shortcut,
                    const char* name) {
    QAction* action = menu->addAction(text);
    action->setShortcut(shortcut);
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

} // namespace

void TViewActions::SetEnabled(bool enabled, const TPagePreview& preview) const {
    for (QAction* action : {ZoomIn, ZoomOut, FitPage, ActualSize})
        action->setEnabled(enabled);
    PreviousPage->setEnabled(enabled && preview.ShownPage() > 0);
    NextPage->setEnabled(enabled && preview.ShownPage() + 1 < preview.PageCount());
}

double ScreenPixelsPerMm(const QWidget* box) {
    const QScreen* screen = box->screen();
    // Qt gives the physical density in device-independent pixels, as the box counts them.
    return screen->physicalDotsPerInch() / 25.4;
}

TViewActions AddViewMenu(QMenuBar* menuBar, TPageView& view, TPagePreview& preview, QWidget* box) {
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
    menu->addSeparator();
    actions.PreviousPage = AddCommand(menu, QApplication::translate("ViewMenu", "&Previous page"),
                                      QKeySequence(Qt::Key_PageUp), "ActionPreviousPage");
    actions.NextPage = AddCommand(menu, QApplication::translate("ViewMenu", "&Next page"),
                                  QKeySequence(Qt::Key_PageDown), "ActionNextPage");
    // The page buttons show these short texts; the menu and the tooltips the full ones.
    actions.ZoomIn->setIconText(QStringLiteral("+"));
    actions.ZoomOut->setIconText(QStringLiteral("\u2212"));
    actions.FitPage->setIconText(QApplication::translate("ViewMenu", "Whole page"));
    actions.ActualSize->setIconText(QApplication::translate("ViewMenu", "Actual size"));
    actions.PreviousPage->setIconText(QStringLiteral("\u25c0"));
    actions.NextPage->setIconText(QStringLiteral("\u25b6"));
    for (QAction* page : {actions.PreviousPage, actions.NextPage}) {
        const int step = page == actions.NextPage ? 1 : -1;
        // The zoom stays, so that the same place can be looked at on every page.
        QObject::connect(page, &QAction::triggered, box, [box, &preview, step] {
            preview.ShowPage(preview.ShownPage() + step);
            box->update();
        });
    }
    const auto act = [box, &view](QAction* action, auto move) {
        QObject::connect(action, &QAction::triggered, box, [box, &view, move] {
            move(view);
            box->update();
        });
    };
    act(actions.ZoomIn, [](TPageView& v) { v.ZoomBy(TPageViewInput::ZoomPerNotch); });
    act(actions.ZoomOut, [](TPageView& v) { v.ZoomBy(1 / TPageViewInput::ZoomPerNotch); });
    act(actions.FitPage, [](TPageView& v) { v.Fit(); });
    act(actions.ActualSize, [box](TPageView& v) { v.ShowActualSize(ScreenPixelsPerMm(box)); });
    return actions;
}
