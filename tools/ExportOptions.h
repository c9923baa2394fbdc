// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ExactScale.h"
#include "ScaleSetup.h"

#include <QPageSize>
#include <QString>
#include <QStringList>

#include <optional>

enum class TExportFormat { Trace, Png, Svg, Pdf, Dxf };

// Everything the exporter was asked for. Unset optional values follow the preview's rules.
struct TExportOptions {
    // Default resolutions: a screen's for the drawings, an ordinary laser printer's for a page.
    static constexpr int ImageDpi = 96;
    static constexpr int PageDpi = 1200;
    static constexpr int ExactImageDpi = 600;

    TExportFormat Format = TExportFormat::Trace;
    QString Output; // empty: standard output (trace only)
    TScaleOptions Scale;
    int Width = 551; // trace, png, svg: for pdf the page sets the size
    int Height = 429;
    int Dpi = ImageDpi;
    // A printer's resolution for the legibility of a made-to-measure pdf, which has none.
    static constexpr int ExactPrinterDpi = 600;
    bool DpiGiven = false;
    QPageSize::PageSizeId Paper = QPageSize::A4; // pdf, and every format made to measure
    int OrientationIndex = 0;                    // 0 portrait, 1 landscape
    // Made to measure: the exact geometry in millimetres on the page instead of the pixel grid.
    bool Exact = false;
    TExactSettings ExactSettings;
    // The printer calibration page instead of a scale (pdf only).
    bool CalibrationPage = false;
    std::optional<int> Margin;
    std::optional<int> CenterRadius;
    std::optional<QString> FontFace;
    // The whole scale font as the window holds it (face, size, style, colour), before FontFace.
    std::optional<TFont> ScaleFont;
    std::optional<int> FontSize;
};

// The outcome of reading the command line: options to run with, a text to print and stop
// (help, version), or a message for a bad argument.
struct TCommandLine {
    enum class TAction { Run, Help, Version, BadArgument };
    TAction Action = TAction::Run;
    TExportOptions Options;
    QString Text;
    // Settings that run but draw something the user may not expect.
    QStringList Warnings;
};

// Reads the arguments (program name first, as QCoreApplication::arguments gives them).
TCommandLine ParseExportCommandLine(const QStringList& arguments);
