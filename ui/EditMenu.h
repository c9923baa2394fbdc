// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QAction;
class QMenuBar;
class QUndoStack;

// The Edit menu's commands, as the window's tests reach them.
struct TEditActions {
    QAction* Undo = nullptr;
    QAction* Redo = nullptr;
};

// Adds the Edit menu after the menu bar's first (File) menu: Undo (Ctrl+Z) and Redo
// (Ctrl+Shift+Z) of the stack's steps, each named after the step it would take ("Undo Arc
// span 70°") and enabled only while there is one.
TEditActions AddEditMenu(QMenuBar* menuBar, QUndoStack* stack);
