// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/ScaleExport.h"

#include "export/DxfExport.h"
#include "export/PdfExport.h"
#include "export/PngExport.h"
#include "export/SvgExport.h"
#include "export/TraceExport.h"

void ExportScale(const TExportOptions& options, const TPngProgress& progress) {
    // A calibration page is written instead of the scale whatever the format, so the format is
    // only consulted when no calibration page is asked for.
    if (options.CalibrationPage) {
        ExportCalibrationPage(options);
        return;
    }
    switch (options.Format) {
    case TExportFormat::Trace:
        ExportTrace(options);
        return;
    // Only the PNG export gets the progress, since it is the one written in bands; the other
    // formats ignore it.
    case TExportFormat::Png:
        ExportPng(options, progress);
        return;
    case TExportFormat::Svg:
        ExportSvg(options);
        return;
    case TExportFormat::Pdf:
        ExportPdf(options);
        return;
    case TExportFormat::Dxf:
        ExportDxf(options);
        return;
    }
}
