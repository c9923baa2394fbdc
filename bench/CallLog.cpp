// SPDX-License-Identifier: GPL-3.0-or-later
#include "CallLog.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

// Only stores the colour; the pen is interned when a shape, line or text is recorded, and nothing
// is passed on to the metrics canvas.
void TCallLog::SetPenColor(const QColor& color) {
    PenColor_ = color;
}

// Choosing a brush colour also turns filling back on, so later rectangles, ellipses and texts are
// filled until SetBrushStyle chooses another style.
void TCallLog::SetBrushColor(const QColor& color) {
    BrushColor_ = color;
    Solid_ = true;
}

// Any style but Solid is recorded as unfilled, and ReplayOn gives it back as Clear.
void TCallLog::SetBrushStyle(TBrushStyle style) {
    Solid_ = style == TBrushStyle::Solid;
}

// Interns the colour by a linear search, so equal colours share one entry in Pens_ and ops keep
// only an index into it.
std::size_t TCallLog::PenIndex(const QColor& color) {
    for (std::size_t k = 0; k < Pens_.size(); ++k)
        if (Pens_[k].color() == color)
            return k;
    Pens_.emplace_back(color);
    return Pens_.size() - 1;
}

// Interns the font the metrics canvas currently holds. Fonts_ and QtFonts_ grow together, so one
// index names both, and the QFont is built once here rather than on every replay.
std::size_t TCallLog::FontIndex() {
    const TFont& font = Font();
    for (std::size_t k = 0; k < Fonts_.size(); ++k)
        if (Fonts_[k] == font)
            return k;
    Fonts_.push_back(font);
    QtFonts_.push_back(font.toQFont());
    return Fonts_.size() - 1;
}

// Snapshots the current pen, fill flag and brush colour into a new op; From and To keep their
// defaults.
TCallLog::TOp TCallLog::Shape(TKind kind, const QRect& box) {
    TOp op;
    op.Kind = kind;
    op.Box = box;
    op.Pen = PenIndex(PenColor_);
    op.Filled = Solid_;
    op.Brush = BrushColor_;
    return op;
}

// Corners become origin and size: (10, 20, 30, 50) is stored as QRect(10, 20, 20, 30).
void TCallLog::Rectangle(double x1, double y1, double x2, double y2) {
    Ops_.push_back(Shape(TKind::Rectangle, QRectF(x1, y1, x2 - x1, y2 - y1).toRect()));
}

// The box is one pixel smaller each way than the corners give; ReplayOn adds the pixel back. For
// example, (0, 0, 11, 11) is stored as a 10 by 10 box.
void TCallLog::Ellipse(double x1, double y1, double x2, double y2) {
    Ops_.push_back(Shape(TKind::Ellipse, QRectF(x1, y1, x2 - x1 - 1, y2 - y1 - 1).toRect()));
}

// Moves the current point only; no op is recorded.
void TCallLog::MoveTo(double x, double y) {
    Current_ = QPointF(x, y).toPoint();
}

// The op keeps its default kind, Line. Current_ advances to the end point, so successive LineTo
// calls chain.
void TCallLog::LineTo(double x, double y) {
    TOp op;
    op.From = Current_;
    op.To = QPointF(x, y).toPoint();
    op.Pen = PenIndex(PenColor_);
    Ops_.push_back(op);
    Current_ = op.To;
}

// The box size comes from the metrics canvas's text width and height, rounded, and sits at the
// origin because Replay translates to From. The text takes the font's colour as its pen. The
// current point moves by the unrotated width.
void TCallLog::AddText(int angle, int x, int y, const QString& text) {
    TOp op;
    op.Kind = TKind::Text;
    op.From = QPoint(x, y);
    op.Box = QRect(0, 0, qRound(TextWidth(text)), qRound(TextHeight(text)));
    op.Angle = angle;
    op.Text = text;
    op.Font = FontIndex();
    op.Pen = PenIndex(Font().Color);
    op.Filled = Solid_;
    op.Brush = BrushColor_;
    Ops_.push_back(op);
    Current_ = QPoint(x + op.Box.width(), y);
}

// A TextOut is recorded as a text at angle zero.
void TCallLog::TextOut(double x, double y, const QString& text) {
    AddText(0, qRound(x), qRound(y), text);
}

// The angle is rounded to whole degrees.
void TCallLog::RotatedTextOut(double angleDegrees, double x, double y, const QString& text) {
    AddText(qRound(angleDegrees), qRound(x), qRound(y), text);
}

void TCallLog::Replay(QPainter& painter) const {
    // The ascent of each font on this device, found once per replay as any text drawing would.
    std::vector<int> ascents;
    ascents.reserve(QtFonts_.size());
    for (const QFont& font : QtFonts_)
        ascents.push_back(QFontMetrics(font, painter.device()).ascent());
    // Starts at an index no op holds, so the first text always sets its font.
    std::size_t currentFont = Fonts_.size();
    for (const TOp& op : Ops_) {
        painter.setPen(Pens_[op.Pen]);
        switch (op.Kind) {
        case TKind::Line:
            painter.drawLine(op.From, op.To);
            break;
        case TKind::Rectangle:
            if (op.Filled)
                painter.fillRect(op.Box, op.Brush);
            // The fill covers the whole box, while the outline is shrunk by one pixel on the right
            // and bottom so that it keeps within the filled pixels.
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(op.Box.adjusted(0, 0, -1, -1));
            break;
        case TKind::Ellipse:
            painter.setBrush(op.Filled ? QBrush(op.Brush) : QBrush(Qt::NoBrush));
            painter.drawEllipse(op.Box);
            break;
        case TKind::Text: {
            if (op.Font != currentFont) {
                painter.setFont(QtFonts_[op.Font]);
                currentFont = op.Font;
            }
            // Each text's translate and rotate are undone afterwards, so transforms never build up
            // from one op to the next.
            const QTransform kept = painter.worldTransform();
            painter.translate(op.From);
            // The angle is negated because QPainter turns clockwise; the recorded angle turns the
            // text the other way.
            if (op.Angle != 0)
                painter.rotate(-op.Angle);
            if (op.Filled)
                painter.fillRect(op.Box, op.Brush);
            // drawText places the baseline at y, so shifting by the ascent puts From at the text's
            // top-left corner.
            painter.drawText(QPoint(0, ascents[op.Font]), op.Text);
            painter.setWorldTransform(kept);
            break;
        }
        }
    }
}

void TCallLog::ReplayOn(TCanvas& canvas) const {
    for (const TOp& op : Ops_) {
        canvas.SetPenColor(Pens_[op.Pen].color());
        // Lines carry no brush, so only shapes and texts send brush calls.
        if (op.Kind != TKind::Line) {
            canvas.SetBrushColor(op.Brush);
            canvas.SetBrushStyle(op.Filled ? TBrushStyle::Solid : TBrushStyle::Clear);
        }
        switch (op.Kind) {
        case TKind::Line:
            canvas.MoveTo(op.From.x(), op.From.y());
            canvas.LineTo(op.To.x(), op.To.y());
            break;
        case TKind::Rectangle:
            // The box turns back into corners: QRect(10, 20, 20, 30) gives (10, 20, 30, 50), the
            // arguments Rectangle first received.
            canvas.Rectangle(op.Box.left(), op.Box.top(), op.Box.left() + op.Box.width(),
                             op.Box.top() + op.Box.height());
            break;
        case TKind::Ellipse:
            // The +1 undoes the pixel that Ellipse took off.
            canvas.Ellipse(op.Box.left(), op.Box.top(), op.Box.left() + op.Box.width() + 1,
                           op.Box.top() + op.Box.height() + 1);
            break;
        case TKind::Text:
            // The font is reassigned only when it differs, so a run of texts in one font changes
            // it once.
            if (canvas.Font() != Fonts_[op.Font])
                canvas.FontAssign(Fonts_[op.Font]);
            // Every text, TextOut ones included, is replayed through RotatedTextOut with its
            // recorded angle.
            canvas.RotatedTextOut(op.Angle, op.From.x(), op.From.y(), op.Text);
            break;
        }
    }
}
