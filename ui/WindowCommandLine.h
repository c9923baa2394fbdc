// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// --help and --version of the window program, answered before any display is opened so that
// they work in a terminal without one. A command line without them is left to Qt and the
// window as it is: nothing is returned and the program starts as usual. With one of them, the
// answer is printed and the exit status (0) is returned.
std::optional<int> AnswerInformationOptions(int argc, char** argv);

// The scale file the command line names for the window to open (graduator FILE), from the
// arguments Qt has left (program name first); nothing when it names none.
std::optional<QString> ScaleFileArgument(const QStringList& arguments);
