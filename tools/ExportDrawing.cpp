/*
 * Sets up a sextant scale maker from the export options and draws it on a canvas. It also makes
 * the blank white image a raster export draws into, tagged with the requested resolution.
 */
#include "ExportDrawing.h"

#include "ExportError.h"
#include "Rounding.h"
#include "ScaleSetup.h"
#include "SextantScaleMaker.h"

void DrawExportScale(const TExportOptions& options, TCanvas& canvas) {
    TSextantScaleMaker maker;
    // The maker's current font is copied and only the face or size that was given is changed, so
    // an unset one keeps the maker's own value.
    if (options.FontFace || options.FontSize) {
        TFont font = maker.Font;
        if (options.FontFace)
            font.Name = *options.FontFace;
        if (options.FontSize)
            font.Size = *options.FontSize;
        maker.SetFont(font);
    }
    PrepareScaleMaker(maker, options.Scale, &canvas, options.Width, options.Height,
                      PixelsPerCmFromDpi(options.Dpi));
    if (options.Margin)
        maker.Margin = *options.Margin;
    if (options.CenterRadius)
        maker.CenterRadius = *options.CenterRadius;
    maker.DrawScale();
}

QImage ExportImage(const TExportOptions& options, QImage::Format format) {
    QImage image(options.Width, options.Height, format);
    if (image.isNull())
        throw EExportError(QStringLiteral("Cannot allocate an image of %1 x %2 pixels")
                               .arg(options.Width)
                               .arg(options.Height));
    // Dots per inch over metres per inch: 96 dpi is 96 / 0.0254, about 3779.5 dots per metre,
    // which Round makes whole.
    const int dotsPerMeter = Round(options.Dpi / 0.0254L);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    image.fill(Qt::white);
    return image;
}
