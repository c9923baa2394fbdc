// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "export/ExportOptions.h"

#include <QStringList>

// The outcome of reading the command line: options to run with, a text to print and stop
// (help, version), or a message for a bad argument.
struct TCommandLine {
    enum class TAction { Run, Help, Version, BadArgument };
    TAction Action = TAction::Run;
    TExportOptions Options;
    // One reason a line for a bad argument.
    QString Text;
    // Settings that run but draw something the user may not expect.
    QStringList Warnings;
};

// Reads the arguments (program name first, as QCoreApplication::arguments gives them).
TCommandLine ParseExportCommandLine(const QStringList& arguments);
