#pragma once

#include "ExportOptions.h"

#include <QImage>

class TCanvas;
class TSextantScaleMaker;

// Gives the maker the face and size the options ask for; the maker's own font otherwise.
void SetExportFont(TSextantScaleMaker& maker, const TExportOptions& options);

// Draws the scale the options describe on the canvas, set up exactly as the preview sets up
// its maker; only an explicit margin or centre radius overrides the preview's values. Throws
// EScaleError with the engine's message.
void DrawExportScale(const TExportOptions& options, TCanvas& canvas);

// A white image of the given size that carries the requested resolution, so that fonts get
// their true size on it. Throws EExportError when it cannot be allocated.
QImage ExportImage(const TExportOptions& options, QSize size,
                   QImage::Format format = QImage::Format_RGB32);
