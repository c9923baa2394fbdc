// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/surfaces/Canvas.h"
#include "export/ExportOptions.h"

#include <QString>

#include <optional>

class QWidget;

// What the user chose to export: the file, its format and, where the format takes them, how
// labels are written and whether every line is a hairline (elsewhere the scale's own hold).
struct TExportChoice {
    QString Path;
    TExportFormat Format = TExportFormat::Pdf;
    TTextMode TextMode = TTextMode::Text;
    bool Hairline = false;
};

// A save dialog offering PDF, SVG, PNG and DXF, with the text mode and the hairline beside the
// file name, opened on the scale's own and offered where the exporter takes them; nothing when
// cancelled.
std::optional<TExportChoice> ChooseExport(QWidget* parent, TTextMode textMode, bool hairline,
                                          bool madeToMeasure);

// Whether a format written in the scale's geometry takes the dialog's text mode and hairline,
// as the exporter's options do.
bool TakesTextMode(TExportFormat format, bool madeToMeasure);
bool TakesHairline(TExportFormat format, bool madeToMeasure);

// The format a file dialog's filter or the file's suffix names (PDF when neither does).
TExportFormat ExportFormatOf(const QString& filter, const QString& path);
