// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/surfaces/Canvas.h"

// A canvas that draws nothing and whose texts have no size; it keeps the font and the layer
// the drawing sets. Canvases that only watch a drawing, or measure it their own way, derive
// from it and override what they need.
class TNullCanvas : public TCanvas {
public:
    void FontAssign(const TFont& font) override { Font_ = font; }
    const TFont& Font() const override { return Font_; }
    int FontSize() const override { return Font_.Size; }
    void SetFontSize(int points) override { Font_.Size = points; }
    void SetPenColor(const QColor&) override {}
    void SetPenWidth(double) override {}
    void SetBrushColor(const QColor&) override {}
    void SetBrushStyle(TBrushStyle) override {}
    void SetLayer(TLayer layer) override { Layer_ = layer; }
    void Rectangle(double, double, double, double) override {}
    void Ellipse(double, double, double, double) override {}
    void MoveTo(double, double) override {}
    void LineTo(double, double) override {}
    void TextOut(double, double, const QString&) override {}
    void RotatedTextOut(double, double, double, const QString&) override {}
    double TextWidth(const QString&) override { return 0; }
    double TextHeight(const QString&) override { return 0; }

protected:
    TLayer Layer() const { return Layer_; }

private:
    TFont Font_;
    TLayer Layer_ = TLayer::Background;
};
