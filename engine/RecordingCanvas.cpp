/*
 * Writes one trace line per canvas call and forwards the call to the target canvas. Metric queries
 * are answered by the target first and logged with the value it returned. Numbers are whole in
 * pixel units and have six decimals otherwise. Texts are quoted with backslashes and double quotes
 * escaped.
 */
#include "RecordingCanvas.h"

namespace {
// Lower-case #rrggbb; alpha is not written.
QString ColorText(const QColor& color) {
    return color.name(QColor::HexRgb).toLower();
}
} // namespace

TRecordingCanvas::TRecordingCanvas(TCanvas& target, QTextStream& out, TTraceUnits units)
    : Target_(target), Out_(out), Units_(units) {}

QString TRecordingCanvas::Quoted(const QString& text) {
    QString escaped = text;
    escaped.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    escaped.replace(QLatin1Char('"'), QLatin1String("\\\""));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

void TRecordingCanvas::FontAssign(const TFont& font) {
    // Only the face and size are logged; style and colour still reach the target but leave no
    // trace.
    Out_ << "Font.Assign " << Quoted(font.Name) << ' ' << font.Size << '\n';
    Target_.FontAssign(font);
}

void TRecordingCanvas::SetFontSize(int points) {
    Out_ << "Font.Size " << points << '\n';
    Target_.SetFontSize(points);
}

void TRecordingCanvas::SetPenColor(const QColor& color) {
    Out_ << "Pen.Color " << ColorText(color) << '\n';
    Target_.SetPenColor(color);
}

void TRecordingCanvas::SetPenWidth(double width) {
    Out_ << "Pen.Width " << Number(width) << '\n';
    Target_.SetPenWidth(width);
}

void TRecordingCanvas::SetBrushColor(const QColor& color) {
    Out_ << "Brush.Color " << ColorText(color) << '\n';
    Target_.SetBrushColor(color);
}

void TRecordingCanvas::SetBrushStyle(TBrushStyle style) {
    // The style is written as a word, solid or clear.
    Out_ << "Brush.Style " << (style == TBrushStyle::Solid ? "solid" : "clear") << '\n';
    Target_.SetBrushStyle(style);
}

void TRecordingCanvas::Rectangle(double x1, double y1, double x2, double y2) {
    Numbers("Rectangle", {x1, y1, x2, y2});
    Target_.Rectangle(x1, y1, x2, y2);
}

void TRecordingCanvas::Ellipse(double x1, double y1, double x2, double y2) {
    Numbers("Ellipse", {x1, y1, x2, y2});
    Target_.Ellipse(x1, y1, x2, y2);
}

void TRecordingCanvas::MoveTo(double x, double y) {
    Numbers("MoveTo", {x, y});
    Target_.MoveTo(x, y);
}

void TRecordingCanvas::LineTo(double x, double y) {
    Numbers("LineTo", {x, y});
    Target_.LineTo(x, y);
}

void TRecordingCanvas::TextOut(double x, double y, const QString& text) {
    Out_ << "TextOut " << Number(x) << ' ' << Number(y) << ' ' << Quoted(text) << '\n';
    Target_.TextOut(x, y, text);
}

void TRecordingCanvas::RotatedTextOut(double angleDegrees, double x, double y,
                                      const QString& text) {
    Out_ << "RotatedText " << Number(angleDegrees) << ' ' << Number(x) << ' ' << Number(y) << ' '
         << Quoted(text) << '\n';
    Target_.RotatedTextOut(angleDegrees, x, y, text);
}

double TRecordingCanvas::TextWidth(const QString& text) {
    // The target is asked before logging, so the trace records the width the caller actually
    // received.
    const double width = Target_.TextWidth(text);
    Out_ << "TextWidth " << Quoted(text) << " = " << Number(width) << '\n';
    return width;
}

double TRecordingCanvas::TextHeight(const QString& text) {
    const double height = Target_.TextHeight(text);
    Out_ << "TextHeight " << Quoted(text) << " = " << Number(height) << '\n';
    return height;
}

QString TRecordingCanvas::Number(double value) const {
    if (Units_ == TTraceUnits::Pixels)
        return QString::number(static_cast<long long>(value));
    QString text = QString::number(value, 'f', 6);
    // A value that rounds to zero reads as zero, whatever its sign.
    if (text == QLatin1String("-0.000000"))
        text.remove(0, 1);
    return text;
}

void TRecordingCanvas::Numbers(const char* call, std::initializer_list<double> values) {
    // The call name, then each value with a leading space, on one line.
    Out_ << call;
    for (const double value : values)
        Out_ << ' ' << Number(value);
    Out_ << '\n';
}
