// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "export/ExportOptions.h"

#include <QImage>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QSizeF>

class TCanvas;
class TSextantScaleMaker;

// Why a face name cannot be written into the file the options ask for, or an empty text: no
// format holds a control character in it, and the classic SVG (Qt's writer) writes the name
// unescaped.
QString FaceNameRefusal(const QString& face, const TExportOptions& options);

// Throws EExportError, naming the package that brings one, when no TrueType face is installed.
void RequireInstalledFonts(const TFont& font);

// Gives the maker the face and size the options ask for; the maker's own font otherwise.
// Fails when no TrueType face is installed, or when the file cannot hold the face's name;
// warns when the face asked for is drawn in another.
void SetExportFont(TSextantScaleMaker& maker, const TExportOptions& options);

// Draws the scale the options describe on the canvas, set up exactly as the preview sets up
// its maker; only an explicit margin or centre radius overrides the preview's values. Throws
// EScaleError with the engine's message.
void DrawExportScale(const TExportOptions& options, TCanvas& canvas);
// The same in two steps, for a drawing repeated on one canvas (an image painted in bands):
// the maker set up for the canvas, then each drawing.
void PrepareExportScale(TSextantScaleMaker& maker, const TExportOptions& options, TCanvas& canvas);
void DrawPreparedExportScale(TSextantScaleMaker& maker, const TExportOptions& options);

struct TPageFrame;
class TTileLayout;

// Draws the made-to-measure scale the options describe on the canvas, in millimetres on the
// page of ExportPageFrame, or on the sheet of the pages it takes when it is larger (said on
// standard error); returns that sheet. Throws EScaleError with the engine's message.
TPageFrame DrawExactExportScale(const TExportOptions& options, TCanvas& canvas);

// Says on standard error how many pages a tiled scale takes, and for a file of one sheet the
// size of the sheet it holds; nothing for a single page.
void NoteTiling(const TExportOptions& options, const TTileLayout& tiles,
                const QSizeF& sheet = QSizeF());

// A white image of the given size that carries the requested resolution, so that fonts get
// their true size on it. Throws EExportError when it cannot be allocated.
QImage ExportImage(const TExportOptions& options, QSize size,
                   QImage::Format format = QImage::Format_RGB32);
// The requested resolution in the image's unit.
int ExportDotsPerMeter(const TExportOptions& options);

// The page of every file: the paper in the orientation with the margins of the exported PDF
// page, so that every format puts the drawing where the PDF has it, and so does the window's
// Print to File.
QPageLayout ExportPageLayout(QPageSize::PageSizeId paper, QPageLayout::Orientation orientation);
// The page a made-to-measure scale is drawn on in a file: the options' paper and orientation on
// the page above.
TPageFrame ExportPageFrame(const TExportOptions& options);
// The margins of the exported PDF page.
QMarginsF ExportPageMargins();
