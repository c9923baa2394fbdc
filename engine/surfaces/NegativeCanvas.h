// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/surfaces/ForwardingCanvas.h"

// Passes a drawing on with every colour it sets turned to its inverse, for a photo-etching mask
// that is clear where the ink was: black ink becomes white, grey the grey that adds up to white.
// The drawing still sees its own font, colour and all.
class TNegativeCanvas : public TForwardingCanvas {
public:
    explicit TNegativeCanvas(TCanvas& target) : TForwardingCanvas(target) {}

    static QColor Inverse(const QColor& colour);

    void FontAssign(const TFont& font) override;
    const TFont& Font() const override { return Font_; }
    void SetFontSize(int points) override;
    void SetPenColor(const QColor& color) override;
    void SetBrushColor(const QColor& color) override;

private:
    TFont Font_;
};
