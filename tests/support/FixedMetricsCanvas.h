// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Canvas.h"

// A canvas that draws nothing and measures every text with fixed metrics, so that the geometry
// of a drawing can be checked without depending on the fonts of the machine: a character is
// 5 pixels wide at 6 points (scaled with the size) and a cell is twice the point size high.
class FixedMetricsCanvas : public TCanvas {
public:
    void FontAssign(const TFont& font) override { Font_ = font; }
    const TFont& Font() const override { return Font_; }
    int FontSize() const override { return Font_.Size; }
    void SetFontSize(int points) override { Font_.Size = points; }
    void SetPenColor(const QColor&) override {}
    void SetPenWidth(double) override {}
    void SetBrushColor(const QColor&) override {}
    void SetBrushStyle(TBrushStyle) override {}
    void Rectangle(double, double, double, double) override {}
    void Ellipse(double, double, double, double) override {}
    void MoveTo(double, double) override {}
    void LineTo(double, double) override {}
    void TextOut(double, double, const QString&) override {}
    void RotatedTextOut(double, double, double, const QString&) override {}
    double TextWidth(const QString& text) override {
        return static_cast<int>(text.size()) * 5 * Font_.Size / 6;
    }
    double TextHeight(const QString&) override { return 2 * Font_.Size; }

private:
    TFont Font_;
};
