// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "export/ExportOptions.h"

#include <QStringList>

#include <optional>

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

// The help or the version where the arguments ask for one, read as ParseExportCommandLine
// reads them; a core application will do, since nothing of the drawing is read. None for any
// other command line.
std::optional<TCommandLine> InformationAsked(const QStringList& arguments);
