// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/surfaces/Canvas.h"

// A TCanvas that passes every call on to another canvas. Canvases that watch a drawing (the
// trace, the benchmark's call log) derive from it and override only what they watch, so the
// metrics they report are those of a real font on a real device.
class TForwardingCanvas : public TCanvas {
public:
    explicit TForwardingCanvas(TCanvas& target) : Target_(target) {}

    void FontAssign(const TFont& font) override { Target_.FontAssign(font); }
    const TFont& Font() const override { return Target_.Font(); }
    int FontSize() const override { return Target_.FontSize(); }
    void SetFontSize(int points) override { Target_.SetFontSize(points); }

    void SetPenColor(const QColor& color) override { Target_.SetPenColor(color); }
    void SetPenWidth(double width) override { Target_.SetPenWidth(width); }
    void SetBrushColor(const QColor& color) override { Target_.SetBrushColor(color); }
    void SetBrushStyle(TBrushStyle style) override { Target_.SetBrushStyle(style); }
    void SetLayer(TLayer layer) override { Target_.SetLayer(layer); }
    void SetTextMode(TTextMode mode) override { Target_.SetTextMode(mode); }

    void Rectangle(double x1, double y1, double x2, double y2) override {
        Target_.Rectangle(x1, y1, x2, y2);
    }
    void Ellipse(double x1, double y1, double x2, double y2) override {
        Target_.Ellipse(x1, y1, x2, y2);
    }
    void MoveTo(double x, double y) override { Target_.MoveTo(x, y); }
    void LineTo(double x, double y) override { Target_.LineTo(x, y); }
    void TextOut(double x, double y, const QString& text) override { Target_.TextOut(x, y, text); }
    void RotatedTextOut(double angleDegrees, double x, double y, const QString& text) override {
        Target_.RotatedTextOut(angleDegrees, x, y, text);
    }

    double TextWidth(const QString& text) override { return Target_.TextWidth(text); }
    double TextHeight(const QString& text) override { return Target_.TextHeight(text); }

private:
    TCanvas& Target_;
};
