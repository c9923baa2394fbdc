// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

// --help and --version of the window program, answered before any display is opened so that
// they work in a terminal without one. A command line without them is left to Qt and the
// window as it is: nothing is returned and the program starts as usual. With one of them, the
// answer is printed and the exit status (0) is returned.
std::optional<int> AnswerInformationOptions(int argc, char** argv);
