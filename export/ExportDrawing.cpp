// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/ExportDrawing.h"

#include "engine/page/ClassicCheckRuler.h"
#include "engine/page/ExactScale.h"
#include "engine/scale/Rounding.h"
#include "engine/scale/ScaleSetup.h"
#include "engine/scale/ScaleWords.h"
#include "engine/scale/SextantScaleMaker.h"
#include "export/ExactExportScale.h"
#include "export/ExportError.h"
#include "print/Printer.h"

#include <QCoreApplication>
#include <QPageLayout>

#include <algorithm>

namespace {

// Names the face that really draws the labels when the one asked for is not installed; the
// drawing still records the face as set.
void WarnOfStandInFace(const TExportOptions& options) {
    const TFont& font = options.Description.Font;
    const QString drawn = RenderedFamily(font);
    // The comparison ignores case, so a face asked for as "dejavu sans" and rendered as "DejaVu
    // Sans" draws no warning.
    if (drawn.compare(font.Name, Qt::CaseInsensitive) == 0)
        return;
    ExportWarning(
        options, QCoreApplication::translate(
                     "Exporter", "the face \"%1\" is not installed; the labels are drawn in \"%2\"")
                     .arg(font.Name, drawn));
}

} // namespace

void RequireInstalledFonts(const TFont& font) {
    // An empty message means nothing is missing; any other message is thrown as it stands.
    const QString missingFonts = MissingFontsMessage(font);
    if (!missingFonts.isEmpty())
        throw EExportError(missingFonts);
}

QString FaceNameRefusal(const QString& face, const TExportOptions& options) {
    // Any character in Qt's Other_Control category, such as a line break or a tab, refuses the
    // name in every format.
    const auto control = [](QChar c) { return c.category() == QChar::Other_Control; };
    if (std::any_of(face.begin(), face.end(), control))
        return QCoreApplication::translate(
            "Exporter", "a face name cannot hold a control character (a line break, a tab)");
    // These three characters are refused only for the classic SVG; for the exact SVG and every
    // other format this check does not look at them.
    const bool classicSvg = options.Format == TExportFormat::Svg && !options.Exact();
    const auto unescaped = [](QChar c) { return c == '"' || c == '&' || c == '<'; };
    if (classicSvg && std::any_of(face.begin(), face.end(), unescaped))
        return QCoreApplication::translate(
            "Exporter", "the classic SVG names the face as Qt's SVG writer gives it, unescaped, so "
                        "the name cannot hold \", & or <: choose another face, or --exact");
    return {};
}

void SetExportFont(TSextantScaleMaker& maker, const TExportOptions& options) {
    const TFont& font = options.Description.Font;
    // Checked first, so that a missing font is not taken for a face of the wrong kind.
    RequireInstalledFonts(font);
    const QString refusal = FaceNameRefusal(font.Name, options);
    if (!refusal.isEmpty())
        throw EExportError(QCoreApplication::translate("Exporter", "Cannot use the face \"%1\": %2")
                               .arg(font.Name, refusal));
    // A font equal to the maker's current one is not set again and draws no warning, though the
    // checks above still run for it.
    if (font == maker.Font)
        return;
    maker.SetFont(font);
    // Only a face chosen is worth a word; the default one may stand in for itself.
    if (font.Name != TFont().Name)
        WarnOfStandInFace(options);
}

void DrawExportScale(const TExportOptions& options, TCanvas& canvas) {
    TSextantScaleMaker maker;
    // The single drawing takes the same two steps as a banded image, so both get exactly the same
    // maker setup.
    PrepareExportScale(maker, options, canvas);
    DrawPreparedExportScale(maker, options);
}

void PrepareExportScale(TSextantScaleMaker& maker, const TExportOptions& options, TCanvas& canvas) {
    SetExportFont(maker, options);
    const TScaleDescription& scale = options.Description;
    // The preview's setup takes the image size and the pixels per centimetre from the options'
    // DPI; an explicit margin or centre radius is applied after it, so that it overrides what the
    // setup chose.
    PrepareScaleMaker(maker, scale.Scale, &canvas, scale.Image.Width, scale.Image.Height,
                      PixelsPerCmFromDpi(options.Dpi()));
    if (scale.Image.Margin)
        maker.Margin = *scale.Image.Margin;
    if (scale.Image.CentreRadius)
        maker.CenterRadius = *scale.Image.CentreRadius;
}

void DrawPreparedExportScale(TSextantScaleMaker& maker, const TExportOptions& options) {
    maker.DrawScale();
    if (!options.Description.Scale.CheckRuler)
        return;
    // The ruler's scale is in dots per millimetre: 300 dpi gives 300 / 25.4 ≈ 11.81.
    if (const auto warning = DrawClassicCheckRuler(maker, options.Dpi() / 25.4, QString()))
        ExportWarning(options, *warning);
}

TPageFrame DrawExactExportScale(const TExportOptions& options, TCanvas& canvas) {
    // The scale lives only for this call; the sheet is returned by value, so nothing refers to it
    // afterwards.
    const TExactExportScale scale(options);
    NoteTiling(options, scale.Tiles(), scale.Sheet().Paper);
    scale.Draw(canvas);
    return scale.Sheet();
}

void NoteTiling(const TExportOptions& options, const TTileLayout& tiles, const QSizeF& sheet) {
    if (!tiles.Tiled())
        return;
    // The paper's name followed by its orientation: A4 in landscape reads "A4 landscape".
    const QString page = (options.Description.Orientation == QPageLayout::Landscape
                              ? QCoreApplication::translate("Exporter", "%1 landscape")
                              : QCoreApplication::translate("Exporter", "%1 portrait"))
                             .arg(QPageSize(options.Description.Paper).name());
    // The count of pages comes first, then the rows and the columns as the layout gives them, rows
    // before columns.
    QString note =
        QCoreApplication::translate("Exporter", "the scale takes %1 pages (%2 × %3) on %4")
            .arg(tiles.Pages())
            .arg(tiles.Rows())
            .arg(tiles.Columns())
            .arg(page);
    // A PDF keeps its pages separate, so only the other formats add the size of the assembled
    // sheet, to one decimal: 420 × 297 mm reads "420.0 × 297.0".
    if (options.Format != TExportFormat::Pdf) {
        note += QCoreApplication::translate(
                    "Exporter", "; the file holds the pages' assembled sheet of %1 × %2 mm")
                    .arg(sheet.width(), 0, 'f', 1)
                    .arg(sheet.height(), 0, 'f', 1);
    }
    ExportNote(options, note);
}

QImage ExportImage(const TExportOptions& options, QSize size, QImage::Format format) {
    // A failed allocation gives a null image, not an exception.
    QImage image(size, format);
    if (image.isNull())
        throw EExportError(QCoreApplication::translate(
                               "Exporter",
                               "The image of %1 x %2 pixels is too large to allocate: choose a "
                               "smaller --width or --height, or the svg or pdf format")
                               .arg(size.width())
                               .arg(size.height()));
    image.setDotsPerMeterX(ExportDotsPerMeter(options));
    image.setDotsPerMeterY(ExportDotsPerMeter(options));
    image.fill(Qt::white);
    return image;
}

int ExportDotsPerMeter(const TExportOptions& options) {
    // Dots per inch divided by 0.0254 metres per inch, then rounded: 300 dpi gives 11811.02…,
    // which is stored as 11811.
    return Round(options.Dpi() / 0.0254L);
}

QMarginsF ExportPageMargins() {
    // Qt's own margins of a PDF page, stated here so that the page does not take those of
    // whichever system printer happens to be the default.
    return QMarginsF(10, 10, 10, 10);
}

QPageLayout ExportPageLayout(QPageSize::PageSizeId paper, QPageLayout::Orientation orientation) {
    // The margins are in points, so 10 is 10/72 inch, about 3.53 mm, on each side.
    return QPageLayout(QPageSize(paper), orientation, ExportPageMargins(), QPageLayout::Point);
}

TPageFrame ExportPageFrame(const TExportOptions& options) {
    return PageFrameOf(
        ExportPageLayout(options.Description.Paper, options.Description.Orientation));
}
