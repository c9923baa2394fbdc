// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/surfaces/ForwardingCanvas.h"

#include <QColor>
#include <QFont>
#include <QPen>
#include <QPoint>
#include <QRect>
#include <QString>

#include <vector>

class QPainter;

// The drawing of one scale reduced to plain painter operations: segments, boxes and texts
// with the metrics they had. Replaying it with QPainter is the baseline the engine is measured
// against — the same pixels' worth of work with no engine logic and no pixel rules.
//
// The log takes its fonts and metrics from a real canvas, so the texts have their true boxes;
// the shapes and texts are kept, not passed on.
class TCallLog : public TForwardingCanvas {
public:
    explicit TCallLog(TCanvas& metrics) : TForwardingCanvas(metrics) {}

    void SetPenColor(const QColor& color) override;
    void SetBrushColor(const QColor& color) override;
    void SetBrushStyle(TBrushStyle style) override;

    void Rectangle(double x1, double y1, double x2, double y2) override;
    void Ellipse(double x1, double y1, double x2, double y2) override;
    void MoveTo(double x, double y) override;
    void LineTo(double x, double y) override;
    void TextOut(double x, double y, const QString& text) override;
    void RotatedTextOut(double angleDegrees, double x, double y, const QString& text) override;

    // Straight QPainter calls, the baseline.
    void Replay(QPainter& painter) const;
    // The same calls through another canvas, which measures that canvas alone.
    void ReplayOn(TCanvas& canvas) const;
    std::size_t Size() const { return Ops_.size(); }

private:
    enum class TKind { Line, Rectangle, Ellipse, Text };
    struct TOp {
        TKind Kind = TKind::Line;
        QPoint From;
        QPoint To;
        QRect Box;
        int Angle = 0;
        QString Text;
        std::size_t Pen = 0;
        std::size_t Font = 0;
        bool Filled = false;
        QColor Brush;
    };

    TOp Shape(TKind kind, const QRect& box);

    void AddText(int angle, int x, int y, const QString& text);
    std::size_t PenIndex(const QColor& color);
    std::size_t FontIndex();

    std::vector<TOp> Ops_;
    std::vector<QPen> Pens_;
    std::vector<TFont> Fonts_;
    std::vector<QFont> QtFonts_;
    QColor PenColor_ = Qt::black;
    QColor BrushColor_ = Qt::white;
    bool Solid_ = true;
    QPoint Current_;
};
