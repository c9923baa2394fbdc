// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/surfaces/ForwardingCanvas.h"

#include <QString>
#include <QTextStream>

// The units a trace writes its numbers in: whole pixels, or millimetres (and degrees) with six
// decimal places.
enum class TTraceUnits { Pixels, Millimetres };

// A canvas that writes one line per call (the drawing trace) and forwards every call to a real
// canvas.
//
// Lines: Font.Assign "<face>" <points> | Font.Size <points> | Pen.Color #rrggbb |
// Pen.Width w | Brush.Color #rrggbb | Brush.Style solid|clear | Rectangle x1 y1 x2 y2 |
// Ellipse x1 y1 x2 y2 | MoveTo x y | LineTo x y | TextOut x y "<text>" |
// RotatedText angle x y "<text>" | TextWidth "<text>" = n | TextHeight "<text>" = n. Reads of
// the font size, the layers and the text mode are not listed.
class TRecordingCanvas : public TForwardingCanvas {
public:
    TRecordingCanvas(TCanvas& target, QTextStream& out, TTraceUnits units = TTraceUnits::Pixels);

    void FontAssign(const TFont& font) override;
    void SetFontSize(int points) override;

    void SetPenColor(const QColor& color) override;
    void SetPenWidth(double width) override;
    void SetBrushColor(const QColor& color) override;
    void SetBrushStyle(TBrushStyle style) override;

    void Rectangle(double x1, double y1, double x2, double y2) override;
    void Ellipse(double x1, double y1, double x2, double y2) override;
    void MoveTo(double x, double y) override;
    void LineTo(double x, double y) override;
    void TextOut(double x, double y, const QString& text) override;
    void RotatedTextOut(double angleDegrees, double x, double y, const QString& text) override;

    double TextWidth(const QString& text) override;
    double TextHeight(const QString& text) override;

    static QString Quoted(const QString& text);

private:
    QTextStream& Out_;
    TTraceUnits Units_;

    QString Number(double value) const;
    void Numbers(const char* call, std::initializer_list<double> values);
};
