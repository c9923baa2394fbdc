// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/page/ExactScale.h"
#include "engine/scale/SextantScaleMaker.h"
#include "export/ExportOptions.h"

#include <optional>

class TCanvas;

// The made-to-measure scale of the exporter's options laid out on the export page, with the
// maker it draws from. A scale larger than the page is laid out on the sheet of the pages it
// takes, and the files other than the pdf hold that whole sheet.
class TExactExportScale {
public:
    // Throws EScaleError with the engine's message, EExportError when no font can draw it.
    explicit TExactExportScale(const TExportOptions& options);
    TExactExportScale(const TExactExportScale&) = delete;
    TExactExportScale& operator=(const TExactExportScale&) = delete;

    // The whole drawing in the millimetres of the sheet.
    void Draw(TCanvas& canvas) const { Scale_->Draw(canvas); }
    // The page itself, unless the drawing takes several, as printed (corrected).
    TPageFrame Sheet() const { return Scale_->PrintedSheet(); }
    const TTileLayout& Tiles() const { return Scale_->Tiles(); }

private:
    TSextantScaleMaker Maker_;
    std::optional<TExactScale> Scale_;
};
