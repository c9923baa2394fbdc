// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/surfaces/RecordingCanvas.h"

namespace {
// Lower-case #rrggbb with no alpha, so colours that differ only in alpha write the same trace
// line.
QString ColorText(const QColor& color) {
    return color.name(QColor::HexRgb).toLower();
}
} // namespace

TRecordingCanvas::TRecordingCanvas(TCanvas& target, QTextStream& out, TTraceUnits units)
    : TForwardingCanvas(target), Out_(out), Units_(units) {}

// Backslashes are doubled before quotes are escaped; the other order would double the backslash
// just added before each quote. Example: a"b\c becomes "a\"b\\c".
QString TRecordingCanvas::Quoted(const QString& text) {
    QString escaped = text;
    escaped.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    escaped.replace(QLatin1Char('"'), QLatin1String("\\\""));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

void TRecordingCanvas::FontAssign(const TFont& font) {
    // The face is quoted so that a name with spaces stays one field of the line.
    Out_ << "Font.Assign " << Quoted(font.Name) << ' ' << font.Size << '\n';
    TForwardingCanvas::FontAssign(font);
}

void TRecordingCanvas::SetFontSize(int points) {
    Out_ << "Font.Size " << points << '\n';
    TForwardingCanvas::SetFontSize(points);
}

void TRecordingCanvas::SetPenColor(const QColor& color) {
    Out_ << "Pen.Color " << ColorText(color) << '\n';
    TForwardingCanvas::SetPenColor(color);
}

void TRecordingCanvas::SetPenWidth(double width) {
    Out_ << "Pen.Width " << Number(width) << '\n';
    TForwardingCanvas::SetPenWidth(width);
}

void TRecordingCanvas::SetBrushColor(const QColor& color) {
    Out_ << "Brush.Color " << ColorText(color) << '\n';
    TForwardingCanvas::SetBrushColor(color);
}

void TRecordingCanvas::SetBrushStyle(TBrushStyle style) {
    // Every style other than Solid is written as clear.
    Out_ << "Brush.Style " << (style == TBrushStyle::Solid ? "solid" : "clear") << '\n';
    TForwardingCanvas::SetBrushStyle(style);
}

void TRecordingCanvas::Rectangle(double x1, double y1, double x2, double y2) {
    Numbers("Rectangle", {x1, y1, x2, y2});
    TForwardingCanvas::Rectangle(x1, y1, x2, y2);
}

void TRecordingCanvas::Ellipse(double x1, double y1, double x2, double y2) {
    Numbers("Ellipse", {x1, y1, x2, y2});
    TForwardingCanvas::Ellipse(x1, y1, x2, y2);
}

void TRecordingCanvas::MoveTo(double x, double y) {
    Numbers("MoveTo", {x, y});
    TForwardingCanvas::MoveTo(x, y);
}

void TRecordingCanvas::LineTo(double x, double y) {
    Numbers("LineTo", {x, y});
    TForwardingCanvas::LineTo(x, y);
}

void TRecordingCanvas::TextOut(double x, double y, const QString& text) {
    Out_ << "TextOut " << Number(x) << ' ' << Number(y) << ' ' << Quoted(text) << '\n';
    TForwardingCanvas::TextOut(x, y, text);
}

void TRecordingCanvas::RotatedTextOut(double angleDegrees, double x, double y,
                                      const QString& text) {
    Out_ << "RotatedText " << Number(angleDegrees) << ' ' << Number(x) << ' ' << Number(y) << ' '
         << Quoted(text) << '\n';
    TForwardingCanvas::RotatedTextOut(angleDegrees, x, y, text);
}

// The target measures first, so the line records the value the caller gets back. A measurement
// lands in the trace between the drawing calls around it.
double TRecordingCanvas::TextWidth(const QString& text) {
    const double width = TForwardingCanvas::TextWidth(text);
    Out_ << "TextWidth " << Quoted(text) << " = " << Number(width) << '\n';
    return width;
}

double TRecordingCanvas::TextHeight(const QString& text) {
    const double height = TForwardingCanvas::TextHeight(text);
    Out_ << "TextHeight " << Quoted(text) << " = " << Number(height) << '\n';
    return height;
}

// In pixels the cast truncates toward zero: 2.9 writes 2 and -2.9 writes -2. In millimetres six
// decimals are kept: 12.5 writes 12.500000, and -0.0000001 writes 0.000000.
QString TRecordingCanvas::Number(double value) const {
    if (Units_ == TTraceUnits::Pixels)
        return QString::number(static_cast<long long>(value));
    QString text = QString::number(value, 'f', 6);
    // A value that rounds to zero reads as zero, whatever its sign.
    if (text == QLatin1String("-0.000000"))
        text.remove(0, 1);
    return text;
}

// Writes the call's name, then each value through Number, space separated, as one line. Rectangle
// with 1.5, 2, 10, 20 in pixels writes Rectangle 1 2 10 20.
void TRecordingCanvas::Numbers(const char* call, std::initializer_list<double> values) {
    Out_ << call;
    for (const double value : values)
        Out_ << ' ' << Number(value);
    Out_ << '\n';
}
