#pragma once

#include "Canvas.h"

#include <QString>
#include <QTextStream>

// A TCanvas that writes one line per call (the drawing trace) and forwards every call to a real
// canvas, so that the metrics it reports are those of a real font on a real device.
//
// Lines: Font.Assign "<face>" <points> | Font.Size <points> | Pen.Color #rrggbb |
// Brush.Color #rrggbb | Brush.Style solid|clear | Rectangle x1 y1 x2 y2 | Ellipse x1 y1 x2 y2 |
// MoveTo x y | LineTo x y | TextOut x y "<text>" | RotatedText angle x y "<text>" |
// TextWidth "<text>" = n | TextHeight "<text>" = n. Reads of the font size are not listed.
class TRecordingCanvas : public TCanvas {
public:
    TRecordingCanvas(TCanvas& target, QTextStream& out);

    void FontAssign(const TFont& font) override;
    const TFont& Font() const override { return Target_.Font(); }
    int FontSize() const override { return Target_.FontSize(); }
    void SetFontSize(int points) override;

    void SetPenColor(const QColor& color) override;
    void SetBrushColor(const QColor& color) override;
    void SetBrushStyle(TBrushStyle style) override;

    void Rectangle(int x1, int y1, int x2, int y2) override;
    void Ellipse(int x1, int y1, int x2, int y2) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void TextOut(int x, int y, const QString& text) override;
    void RotatedTextOut(int angleDegrees, int x, int y, const QString& text) override;

    int TextWidth(const QString& text) override;
    int TextHeight(const QString& text) override;

    static QString Quoted(const QString& text);

private:
    TCanvas& Target_;
    QTextStream& Out_;
};
