// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/ExactExportScale.h"

#include "engine/scale/ScaleSetup.h"
#include "export/ExportDrawing.h"

#include <QCoreApplication>
#include <QTextStream>

TExactExportScale::TExactExportScale(const TExportOptions& options) {
    SetExportFont(Maker_, options);
    ApplyScaleOptions(Maker_, options.Description.Scale);
    // The font and the scale options are set on the maker before the scale is laid out from it, so
    // the layout sees the maker as configured here.
    Scale_.emplace(Maker_, options.Description.Exact, ExportPageFrame(options));
    // A ruler warning does not stop the export; it only goes to standard error with the exporter's
    // prefix.
    if (const auto warning = Scale_->CheckRulerWarning())
        QTextStream(stderr) << QCoreApplication::translate("Exporter",
                                                           "graduator-export: warning: %1")
                                   .arg(*warning)
                            << '\n';
}
