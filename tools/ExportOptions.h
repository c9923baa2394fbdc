// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include "ScaleDescription.h"

#include <QString>
#include <QStringList>

enum class TExportFormat { Trace, Png, Svg, Pdf, Dxf };

// Everything the exporter was asked for: the scale, and the file to write it to.
struct TExportOptions {
    // Default resolutions: a screen's for the drawings, an ordinary laser printer's for a page.
    static constexpr int ImageDpi = 96;
    static constexpr int PageDpi = 1200;
    static constexpr int ExactImageDpi = 600;
    // A printer's resolution for the legibility of a made-to-measure pdf, which has none.
    static constexpr int ExactPrinterDpi = 600;

    TExportFormat Format = TExportFormat::Trace;
    QString Output; // empty: standard output (trace only)
    TScaleDescription Description;
    // The printer calibration page instead of a scale (pdf only).
    bool CalibrationPage = false;
    // The scale file to write the description to; empty: none.
    QString SaveScale;
    // Whether a drawing is written (a scale file may be all that was asked for).
    bool Draw = true;

    bool Exact() const { return Description.MadeToMeasure(); }
    // The resolution in force: the description's, or the format's own.
    int Dpi() const;
};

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
