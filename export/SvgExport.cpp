// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/SvgExport.h"

#include "engine/page/ExactScale.h"
#include "engine/surfaces/PainterCanvas.h"
#include "export/ExportDrawing.h"
#include "export/ExportError.h"
#include "export/SvgCanvas.h"
#include "print/OutputFile.h"

#include <QCoreApplication>
#include <QPainter>
#include <QSvgGenerator>
#include <QXmlStreamWriter>

namespace {

// Written element by element, since Qt's SVG generator cannot name groups.
void ExportExactSvg(const TExportOptions& options) {
    // The canvas collects every element while the scale is drawn; nothing reaches the file until
    // the drawing has finished.
    TSvgCanvas canvas;
    const TPageFrame sheet = DrawExactExportScale(options, canvas);
    TOutputFile file(options.Output);
    QXmlStreamWriter xml(&file);
    canvas.Write(xml, sheet.Paper);
    // The writer's error is checked once, after the whole document, and reported with the file's
    // own reason.
    if (xml.hasError())
        throw EExportError(QCoreApplication::translate("Exporter", "Cannot write %1: %2")
                               .arg(options.Output, file.errorString()));
    // Only the commit makes the file appear; a throw before it leaves no file.
    file.Commit();
}

} // namespace

void ExportSvg(const TExportOptions& options) {
    // The exact drawing is written element by element; any other goes through Qt's generator in
    // pixels.
    if (options.Exact()) {
        ExportExactSvg(options);
        return;
    }
    TOutputFile file(options.Output);
    QSvgGenerator svg;
    svg.setOutputDevice(&file);
    const TClassicImage& image = options.Description.Image;
    // Size and viewBox in the image's pixels, together with the resolution, give the drawing its
    // physical size.
    svg.setSize(QSize(image.Width, image.Height));
    svg.setViewBox(QRect(0, 0, image.Width, image.Height));
    svg.setResolution(options.Dpi());
    svg.setTitle(QStringLiteral("Instrument scale"));
    {
        // On a failure the painter ends here and the unfinished file is discarded unwritten.
        QPainter painter(&svg);
        TPainterCanvas canvas(&painter);
        DrawExportScale(options, canvas);
    }
    // Committed after the painter's scope has ended, so the generator has finished the document
    // before it is kept.
    file.Commit();
}
