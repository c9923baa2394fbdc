// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Canvas.h"
#include "ExportOptions.h"

#include <QString>

#include <optional>

class QWidget;

// What the user chose to export: the file, its format and, for the cutter's formats (SVG,
// DXF), how labels are written and whether every line is a hairline (the other formats take
// the scale's own).
struct TExportChoice {
    QString Path;
    TExportFormat Format = TExportFormat::Pdf;
    TTextMode TextMode = TTextMode::Text;
    bool Hairline = false;
};

// A save dialog offering PDF, SVG, PNG and DXF, with the text mode and the hairline beside the
// file name, opened on the scale's own; nothing when cancelled.
std::optional<TExportChoice> ChooseExport(QWidget* parent, TTextMode textMode, bool hairline);

// The cutter's formats, for which the dialog offers the text mode and the hairline.
bool OffersCutterChoices(TExportFormat format);

// The format a file dialog's filter or the file's suffix names (PDF when neither does).
TExportFormat ExportFormatOf(const QString& filter, const QString& path);
