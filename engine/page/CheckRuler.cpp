// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/page/CheckRuler.h"

#include "engine/page/ExactScale.h"
#include "engine/scale/DrawingExtent.h"
#include "engine/surfaces/BoundsCanvas.h"
#include "engine/surfaces/Canvas.h"
#include "engine/surfaces/ScaledCanvas.h"

#include <QCoreApplication>

#include <utility>
#include <vector>

namespace {

// Tick lengths in millimetres: every millimetre, every five, every ten.
double TickLength(int millimetre) {
    if (millimetre % 10 == 0)
        return 4;
    if (millimetre % 5 == 0)
        return 3;
    return 2;
}

constexpr double LabelGapMm = 0.5;

} // namespace

TCheckRuler::TCheckRuler(QPointF origin, double length, QString note)
    : TCheckRuler(origin, length, length, std::move(note)) {}

TCheckRuler::TCheckRuler(QPointF origin, double horizontalLength, double verticalLength,
                         QString note)
    : Origin_(origin), Length_(horizontalLength), VerticalLength_(verticalLength),
      Note_(std::move(note)) {}

QString TCheckRuler::EndLabel(double length) const {
    QString label = QString::number(length) + QStringLiteral(" mm");
    if (!Note_.isEmpty())
        label += QStringLiteral(" — ") + Note_;
    return label;
}

void TCheckRuler::Draw(TCanvas& canvas) const {
    const int kept = canvas.FontSize();
    if (LabelPoints_ > 0)
        canvas.SetFontSize(LabelPoints_);
    canvas.SetLayer(TLayer::CheckRuler);
    DrawHorizontalBar(canvas);
    DrawVerticalBar(canvas);
    if (LabelPoints_ > 0)
        canvas.SetFontSize(kept);
}

TFont TCheckRuler::LabelFont(const TFont& font) const {
    TFont labels = font;
    if (LabelPoints_ > 0)
        labels.Size = LabelPoints_;
    return labels;
}

// Along the top, ticks upwards and the labels centred over the ten-millimetre ticks: outside
// the corner, so that they never meet the vertical bar's ticks and labels inside it.
void TCheckRuler::DrawHorizontalBar(TCanvas& canvas) const {
    const double x0 = Origin_.x(), y0 = Origin_.y();
    const int length = static_cast<int>(Length_);
    canvas.MoveTo(x0, y0);
    canvas.LineTo(x0 + Length_, y0);
    for (int mm = 0; mm <= length; ++mm) {
        canvas.MoveTo(x0 + mm, y0);
        canvas.LineTo(x0 + mm, y0 - TickLength(mm));
        if (mm % 10 != 0)
            continue;
        const QString label = mm == length ? EndLabel(Length_) : QString::number(mm);
        // The end label starts at its tick, so that the number stays over it.
        const double x = mm == length ? x0 + mm - canvas.TextWidth(QString::number(mm)) / 2
                                      : x0 + mm - canvas.TextWidth(label) / 2;
        canvas.TextOut(x, y0 - TickLength(mm) - LabelGapMm - canvas.TextHeight(label), label);
    }
}

// Down the left side, ticks to the right and the labels beside the ten-millimetre ticks; its
// zero is the horizontal bar's.
void TCheckRuler::DrawVerticalBar(TCanvas& canvas) const {
    const double x0 = Origin_.x(), y0 = Origin_.y();
    const int length = static_cast<int>(VerticalLength_);
    canvas.MoveTo(x0, y0);
    canvas.LineTo(x0, y0 + VerticalLength_);
    for (int mm = 1; mm <= length; ++mm) {
        canvas.MoveTo(x0, y0 + mm);
        canvas.LineTo(x0 + TickLength(mm), y0 + mm);
        if (mm % 10 != 0)
            continue;
        const QString label = mm == length ? EndLabel(VerticalLength_) : QString::number(mm);
        canvas.TextOut(x0 + TickLength(mm) + LabelGapMm, y0 + mm - canvas.TextHeight(label) / 2,
                       label);
    }
}

QRectF TCheckRuler::Extent(const TFont& font, const TPrinterCalibration& correction) const {
    const std::pair<QRectF, QRectF> bars = BarExtents(font, correction);
    return bars.first.united(bars.second);
}

// Each bar with its labels: the L they make leaves its inside free for the scale. Through a
// correction the bar is measured as it lands, then taken back out of the stretch.
std::pair<QRectF, QRectF> TCheckRuler::BarExtents(const TFont& font,
                                                  const TPrinterCalibration& correction) const {
    const auto measure = [&](void (TCheckRuler::*drawBar)(TCanvas&) const) {
        TBoundsCanvas bounds;
        bounds.FontAssign(LabelFont(font));
        if (correction.IsIdentity()) {
            (this->*drawBar)(bounds);
            return bounds.Bounds();
        }
        TScaledCanvas corrected(bounds, correction.X, correction.Y);
        (this->*drawBar)(corrected);
        const QRectF landed = bounds.Bounds();
        return QRectF(QPointF(landed.left() / correction.X, landed.top() / correction.Y),
                      QPointF(landed.right() / correction.X, landed.bottom() / correction.Y));
    };
    return {measure(&TCheckRuler::DrawHorizontalBar), measure(&TCheckRuler::DrawVerticalBar)};
}

namespace {

// Where a ruler's extent may stand in the room: pushed into each corner, or slid along each
// edge.
std::vector<QPointF> Corners(const QRectF& room, const QRectF& extent) {
    return {room.topLeft() - extent.topLeft(),
            QPointF(room.right() - extent.right(), room.top() - extent.top()),
            QPointF(room.left() - extent.left(), room.bottom() - extent.bottom()),
            room.bottomRight() - extent.bottomRight()};
}

std::vector<QPointF> AlongTheEdges(const QRectF& room, const QRectF& extent) {
    std::vector<QPointF> origins;
    const double left = room.left() - extent.left(), right = room.right() - extent.right();
    const double top = room.top() - extent.top(), bottom = room.bottom() - extent.bottom();
    for (double x = left; x <= right; x += TCheckRuler::SlideStepMm) {
        origins.emplace_back(x, top);
        origins.emplace_back(x, bottom);
    }
    for (double y = top; y <= bottom; y += TCheckRuler::SlideStepMm) {
        origins.emplace_back(left, y);
        origins.emplace_back(right, y);
    }
    return origins;
}

// The label sizes to try: the font's own first, then smaller ones.
std::vector<int> LabelSizes(int points) {
    std::vector<int> sizes{points};
    for (int smaller = points - 1; smaller >= TCheckRuler::MinimumLabelPoints; --smaller)
        sizes.push_back(smaller);
    return sizes;
}

} // namespace

std::optional<TCheckRuler> TCheckRuler::Place(const TDrawingExtent& drawing, const TPageFrame& page,
                                              const TFont& font, const QString& note,
                                              const TPrinterCalibration& correction) {
    const QRectF room = page.Printable.adjusted(TExactSettings::SpareMm, TExactSettings::SpareMm,
                                                -TExactSettings::SpareMm, -TExactSettings::SpareMm);
    using TOrigins = std::vector<QPointF> (*)(const QRectF&, const QRectF&);
    for (const TOrigins origins : {&Corners, &AlongTheEdges})
        for (const int points : LabelSizes(font.Size))
            for (const double length : {FullLengthMm, ShortLengthMm}) {
                TCheckRuler atOrigin({0, 0}, length, note);
                if (points != font.Size)
                    atOrigin.SetLabelPoints(points);
                // Named copies: a lambda may not capture a structured binding.
                const std::pair<QRectF, QRectF> bars = atOrigin.BarExtents(font, correction);
                const QRectF extent = bars.first.united(bars.second);
                const QRectF horizontal = bars.first;
                const QRectF vertical = bars.second;
                std::optional<TCheckRuler> best;
                double bestClearance = 0;
                for (const QPointF& origin : origins(room, extent)) {
                    if (!room.contains(extent.translated(origin)))
                        continue;
                    // The place with the most room: the widest band around the bars still clear.
                    const auto clear = [&](double band) {
                        for (const QRectF& bar : {horizontal, vertical})
                            if (drawing.Touches(
                                    bar.translated(origin).adjusted(-band, -band, band, band)))
                                return false;
                        return true;
                    };
                    double clearance = 0;
                    for (double band = ClearanceMm; band <= 64 && clear(band); band *= 2)
                        clearance = band;
                    if (clearance > bestClearance) {
                        bestClearance = clearance;
                        best = atOrigin;
                        best->Origin_ = origin;
                    }
                }
                if (best)
                    return best;
            }
    return std::nullopt;
}

QString TCheckRuler::NoRoomWarning() {
    return QCoreApplication::translate(
               "CheckRuler",
               "The check ruler has no room beside the scale, even at 50 mm with %1-point labels: "
               "it is left out. Choose a larger paper, landscape or a smaller radius to have it.")
        .arg(MinimumLabelPoints);
}
