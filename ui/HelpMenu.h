// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QAction;
class QMenuBar;
class QWidget;

// The Help menu's commands, as the window's tests reach them.
struct THelpActions {
    QAction* UserGuide = nullptr;
    QAction* About = nullptr;
    QAction* AboutQt = nullptr;
};

// Adds the Help menu to the menu bar: the user guide (F1) in a window of the program, the
// About box and Qt's own.
THelpActions AddHelpMenu(QMenuBar* menuBar, QWidget* window);

// What the About box says: the version, the licence, the credit address and Qt's version.
QString AboutText();
