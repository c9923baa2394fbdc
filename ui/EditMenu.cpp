// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/EditMenu.h"

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QUndoStack>

// Creates the Edit menu, owned by the menu bar, and inserts it before the bar's second menu, or
// appends it when the bar has at most one. Undo and Redo come from the stack, which keeps their
// text and enabled state current; they then get shortcuts and object names and are returned.
TEditActions AddEditMenu(QMenuBar* menuBar, QUndoStack* stack) {
    auto* menu = new QMenu(QApplication::translate("EditMenu", "&Edit"), menuBar);
    const QList<QAction*> menus = menuBar->actions();
    menuBar->insertMenu(menus.size() > 1 ? menus[1] : nullptr, menu);
    TEditActions actions;
    actions.Undo = stack->createUndoAction(menu, QApplication::translate("EditMenu", "&Undo"));
    actions.Undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    actions.Undo->setObjectName(QStringLiteral("ActionUndo"));
    actions.Redo = stack->createRedoAction(menu, QApplication::translate("EditMenu", "&Redo"));
    // Ctrl+Y too, as many programs take it.
    actions.Redo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    actions.Redo->setObjectName(QStringLiteral("ActionRedo"));
    menu->addAction(actions.Undo);
    menu->addAction(actions.Redo);
    return actions;
}
