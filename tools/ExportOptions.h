#pragma once

#include "ScaleSetup.h"

#include <QString>
#include <QStringList>

#include <optional>

enum class TExportFormat { Trace, Png, Svg };

// Everything the exporter was asked for. Unset optional values follow the preview's rules.
struct TExportOptions {
    TExportFormat Format = TExportFormat::Trace;
    QString Output; // empty: standard output (trace only)
    TScaleOptions Scale;
    int Width = 551;
    int Height = 429;
    int Dpi = 96;
    std::optional<int> Margin;
    std::optional<int> CenterRadius;
    std::optional<QString> FontFace;
    std::optional<int> FontSize;
};

// The outcome of reading the command line: options to run with, a text to print and stop
// (help, version), or a message for a bad argument.
struct TCommandLine {
    enum class TAction { Run, Help, Version, BadArgument };
    TAction Action = TAction::Run;
    TExportOptions Options;
    QString Text;
};

// Reads the arguments (program name first, as QCoreApplication::arguments gives them).
TCommandLine ParseExportCommandLine(const QStringList& arguments);
