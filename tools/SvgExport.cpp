/*
 * Writes the scale as SVG through a QSaveFile. The file is opened first, then a QSvgGenerator with
 * the options' size, view box and resolution draws into it through a painter-backed canvas. The
 * file appears only on commit, and a failed open or commit throws EExportError carrying the file's
 * reason.
 */
#include "SvgExport.h"

#include "ExportDrawing.h"
#include "ExportError.h"
#include "PainterCanvas.h"

#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>

void ExportSvg(const TExportOptions& options) {
    QSaveFile file(options.Output);
    if (!file.open(QIODevice::WriteOnly))
        throw EExportError(
            QStringLiteral("Cannot write %1: %2").arg(options.Output, file.errorString()));
    QSvgGenerator svg;
    svg.setOutputDevice(&file);
    svg.setSize(QSize(options.Width, options.Height));
    svg.setViewBox(QRect(0, 0, options.Width, options.Height));
    svg.setResolution(options.Dpi);
    svg.setTitle(QStringLiteral("Instrument scale"));
    {
        // On a failure the painter ends here and the unfinished file is discarded unwritten.
        QPainter painter(&svg);
        TPainterCanvas canvas(&painter);
        DrawExportScale(options, canvas);
    }
    if (!file.commit())
        throw EExportError(
            QStringLiteral("Cannot write %1: %2").arg(options.Output, file.errorString()));
}
