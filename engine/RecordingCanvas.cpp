#include "RecordingCanvas.h"

namespace {
QString ColorText(const QColor& color) {
    return color.name(QColor::HexRgb).toLower();
}
} // namespace

TRecordingCanvas::TRecordingCanvas(TCanvas& target, QTextStream& out)
    : Target_(target), Out_(out) {}

QString TRecordingCanvas::Quoted(const QString& text) {
    QString escaped = text;
    escaped.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    escaped.replace(QLatin1Char('"'), QLatin1String("\\\""));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

void TRecordingCanvas::FontAssign(const TFont& font) {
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

void TRecordingCanvas::SetBrushColor(const QColor& color) {
    Out_ << "Brush.Color " << ColorText(color) << '\n';
    Target_.SetBrushColor(color);
}

void TRecordingCanvas::SetBrushStyle(TBrushStyle style) {
    Out_ << "Brush.Style " << (style == TBrushStyle::Solid ? "solid" : "clear") << '\n';
    Target_.SetBrushStyle(style);
}

void TRecordingCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    Out_ << "Rectangle " << x1 << ' ' << y1 << ' ' << x2 << ' ' << y2 << '\n';
    Target_.Rectangle(x1, y1, x2, y2);
}

void TRecordingCanvas::Ellipse(int x1, int y1, int x2, int y2) {
    Out_ << "Ellipse " << x1 << ' ' << y1 << ' ' << x2 << ' ' << y2 << '\n';
    Target_.Ellipse(x1, y1, x2, y2);
}

void TRecordingCanvas::MoveTo(int x, int y) {
    Out_ << "MoveTo " << x << ' ' << y << '\n';
    Target_.MoveTo(x, y);
}

void TRecordingCanvas::LineTo(int x, int y) {
    Out_ << "LineTo " << x << ' ' << y << '\n';
    Target_.LineTo(x, y);
}

void TRecordingCanvas::TextOut(int x, int y, const QString& text) {
    Out_ << "TextOut " << x << ' ' << y << ' ' << Quoted(text) << '\n';
    Target_.TextOut(x, y, text);
}

void TRecordingCanvas::RotatedTextOut(int angleDegrees, int x, int y, const QString& text) {
    Out_ << "RotatedText " << angleDegrees << ' ' << x << ' ' << y << ' ' << Quoted(text) << '\n';
    Target_.RotatedTextOut(angleDegrees, x, y, text);
}

int TRecordingCanvas::TextWidth(const QString& text) {
    const int width = Target_.TextWidth(text);
    Out_ << "TextWidth " << Quoted(text) << " = " << width << '\n';
    return width;
}

int TRecordingCanvas::TextHeight(const QString& text) {
    const int height = Target_.TextHeight(text);
    Out_ << "TextHeight " << Quoted(text) << " = " << height << '\n';
    return height;
}
