// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/surfaces/PainterCanvas.h"

#include <QPaintEngine>
#include <QPainter>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

// The classic drawing hands over whole pixels only.
int Pixel(double value) {
    return static_cast<int>(value);
}

int Sign(std::int64_t value) {
    return value > 0 ? 1 : (value < 0 ? -1 : 0);
}

QRect SpanRect(int xa, int xb, int ya, int yb) {
    return QRect(QPoint(std::min(xa, xb), std::min(ya, yb)),
                 QPoint(std::max(xa, xb), std::max(ya, yb)));
}

// A box given by two corners, right and bottom edges excluded, as a rectangle of whole pixels.
QRect BoxOf(int x1, int y1, int x2, int y2) {
    return QRect(std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1), std::abs(y2 - y1));
}

// The image a painter draws on, when the canvas may set line pixels in it itself: an image of
// whole bytes per pixel, painted with plain opaque ink, no clipping and no view transform.
QImage* WritableImage(QPainter* painter) {
    if (painter == nullptr || !painter->isActive() || painter->device() == nullptr ||
        painter->device()->devType() != QInternal::Image || painter->hasClipping() ||
        painter->viewTransformEnabled() || painter->opacity() != 1.0 ||
        painter->compositionMode() != QPainter::CompositionMode_SourceOver)
        return nullptr;
    auto* image = static_cast<QImage*>(painter->device());
    return image->depth() == 8 || image->depth() == 32 ? image : nullptr;
}

} // namespace

TPainterCanvas::TPainterCanvas(QPainter* painter) {
    TextPen_ = QPen(Font_.Color);
    SetPainter(painter);
}

void TPainterCanvas::SetPainter(QPainter* painter) {
    Painter_ = painter;
    Raster_ = painter != nullptr && painter->isActive() && painter->paintEngine() != nullptr &&
              painter->paintEngine()->type() == QPaintEngine::Raster;
    const QColor penColor = LinePen_.color();
    // Raster lines are drawn with both end pixels and the end one clipped away (see
    // RasterLine); vector lines end exactly at their end point.
    LinePen_ =
        QPen(penColor, 1, Qt::SolidLine, Raster_ ? Qt::SquareCap : Qt::FlatCap, Qt::MiterJoin);
    // Metrics depend on the device only through its resolution; between paints the canvas
    // keeps those of its last device.
    if (painter != nullptr && painter->device() != nullptr) {
        const QPair<int, int> dpi(painter->device()->logicalDpiX(),
                                  painter->device()->logicalDpiY());
        if (dpi != SizedFontsDpi_) {
            SizedFonts_.clear();
            SizedFontsDpi_ = dpi;
        }
    }
    FontApplied_ = false;
    if (Raster_)
        Painter_->setRenderHint(QPainter::Antialiasing, false);
    Image_ = WritableImage(painter);
    ImageBits_ = Image_ != nullptr ? Image_->bits() : nullptr;
    InkKnown_ = false;
}

void TPainterCanvas::FontAssign(const TFont& font) {
    const bool sameFace = font.Name == Font_.Name && font.Bold == Font_.Bold &&
                          font.Italic == Font_.Italic && font.Underline == Font_.Underline &&
                          font.StrikeOut == Font_.StrikeOut;
    if (!sameFace)
        SizedFonts_.clear();
    Font_ = font;
    TextPen_ = QPen(Font_.Color);
    FontApplied_ = false;
}

void TPainterCanvas::SetFontSize(int points) {
    if (points == Font_.Size)
        return;
    Font_.Size = points;
    FontApplied_ = false;
}

// Metrics at the device's own resolution; without a device, the screen's.
TPainterCanvas::TSizedFont& TPainterCanvas::SizedFont() {
    auto found = SizedFonts_.find(Font_.Size);
    if (found == SizedFonts_.end()) {
        const QFont font = Font_.toQFont();
        const QFontMetrics metrics = Painter_ != nullptr && Painter_->device() != nullptr
                                         ? QFontMetrics(font, Painter_->device())
                                         : QFontMetrics(font);
        found = SizedFonts_
                    .emplace(Font_.Size,
                             TSizedFont{font, metrics, metrics.height(), metrics.ascent(), {}})
                    .first;
    }
    return found->second;
}

void TPainterCanvas::UsePen(const QPen& pen) {
    Painter_->setPen(pen);
}

void TPainterCanvas::UseFont() {
    if (FontApplied_)
        return;
    Painter_->setFont(SizedFont().Font);
    FontApplied_ = true;
}

void TPainterCanvas::SetPenColor(const QColor& color) {
    LinePen_.setColor(color);
}

void TPainterCanvas::SetBrushColor(const QColor& color) {
    BrushColor_ = color;
    BrushStyle_ = TBrushStyle::Solid;
}

void TPainterCanvas::SetBrushStyle(TBrushStyle style) {
    BrushStyle_ = style;
}

void TPainterCanvas::Rectangle(double x1, double y1, double x2, double y2) {
    if (Painter_ == nullptr)
        return;
    const QRect box = BoxOf(Pixel(x1), Pixel(y1), Pixel(x2), Pixel(y2));
    if (box.isEmpty())
        return;
    const bool solid = BrushStyle_ == TBrushStyle::Solid;
    if (!Raster_) {
        UsePen(LinePen_);
        Painter_->setBrush(solid ? QBrush(BrushColor_) : QBrush(Qt::NoBrush));
        Painter_->drawRect(QRectF(box));
        return;
    }
    // Filling whole-pixel rectangles is exact and the fastest path of the raster engine.
    if (solid)
        Painter_->fillRect(box, BrushColor_);
    const QColor pen = LinePen_.color();
    Painter_->fillRect(QRect(box.left(), box.top(), box.width(), 1), pen);
    Painter_->fillRect(QRect(box.left(), box.bottom(), box.width(), 1), pen);
    Painter_->fillRect(QRect(box.left(), box.top(), 1, box.height()), pen);
    Painter_->fillRect(QRect(box.right(), box.top(), 1, box.height()), pen);
}

void TPainterCanvas::Ellipse(double x1, double y1, double x2, double y2) {
    if (Painter_ == nullptr)
        return;
    const QRect box = BoxOf(Pixel(x1), Pixel(y1), Pixel(x2), Pixel(y2));
    if (box.isEmpty())
        return;
    UsePen(LinePen_);
    Painter_->setBrush(BrushStyle_ == TBrushStyle::Solid ? QBrush(BrushColor_)
                                                         : QBrush(Qt::NoBrush));
    if (Raster_) {
        // An aliased outline of a w x h rectangle covers w + 1 by h + 1 pixels.
        Painter_->drawEllipse(QRect(box.left(), box.top(), box.width() - 1, box.height() - 1));
    } else {
        Painter_->drawEllipse(QRectF(box));
    }
}

void TPainterCanvas::MoveTo(double x, double y) {
    Current_ = QPoint(Pixel(x), Pixel(y));
}

void TPainterCanvas::LineTo(double x, double y) {
    const QPoint from = Current_;
    Current_ = QPoint(Pixel(x), Pixel(y));
    if (Painter_ == nullptr || from == Current_)
        return;
    UsePen(LinePen_);
    if (Raster_)
        RasterLine(from, Current_);
    else
        Painter_->drawLine(QLineF(from, Current_));
}

// The pixels of the segment from one point towards another, the end pixel left out: one pixel
// per step along the major axis, on the minor axis the pixel nearest the exact line (halves
// upwards, so a segment has the same pixels in both directions).
void TPainterCanvas::LinePixels(const QPoint& from, const QPoint& to) {
    const int dx = to.x() - from.x();
    const int dy = to.y() - from.y();
    const bool xMajor = std::abs(dx) >= std::abs(dy);
    const int steps = std::max(std::abs(dx), std::abs(dy));
    const int majorStep = Sign(xMajor ? dx : dy);
    const std::int64_t minorDelta = xMajor ? dy : dx;
    // minor(k) = minor0 + floor((2 k minorDelta + steps) / (2 steps)), kept as quotient and
    // remainder so that each step costs an addition.
    const std::int64_t divisor = 2 * std::int64_t(steps);
    const std::int64_t increment = 2 * minorDelta;
    std::int64_t remainder = steps;
    int minor = xMajor ? from.y() : from.x();
    int major = xMajor ? from.x() : from.y();
    Pixels_.resize(steps);
    for (int k = 0; k < steps; ++k) {
        Pixels_[k] = xMajor ? QPoint(major, minor) : QPoint(minor, major);
        major += majorStep;
        remainder += increment;
        if (remainder >= divisor) {
            remainder -= divisor;
            ++minor;
        } else if (remainder < 0) {
            remainder += divisor;
            --minor;
        }
    }
}

// Qt paints both end pixels of an aliased line, and a flat cap drops the far end in Qt's own
// drawing order rather than ours, so the pixels are chosen here and painted as points. Under
// a turning or scaling transform points would leave gaps, and a segment far longer than the
// device would cost a point per pixel off it; there the whole line is drawn and the row or
// column of its end pixel clipped away.
void TPainterCanvas::RasterLine(const QPoint& from, const QPoint& to) {
    const QPaintDevice* device = Painter_->device();
    const QSize picture =
        PictureSize_.isEmpty() ? QSize(device->width(), device->height()) : PictureSize_;
    const std::int64_t steps = std::max(std::abs(std::int64_t(to.x()) - from.x()),
                                        std::abs(std::int64_t(to.y()) - from.y()));
    const bool fitsDevice = steps <= 2 * (std::int64_t(picture.width()) + picture.height());
    if (fitsDevice && Painter_->worldTransform().type() <= QTransform::TxTranslate) {
        LinePixels(from, to);
        if (!WritePixels())
            Painter_->drawPoints(Pixels_.data(), static_cast<int>(Pixels_.size()));
        return;
    }
    const std::int64_t dx = std::int64_t(to.x()) - from.x();
    const std::int64_t dy = std::int64_t(to.y()) - from.y();
    const QRect keep = std::abs(dx) >= std::abs(dy)
                           ? SpanRect(from.x(), to.x() - Sign(dx), from.y(), to.y())
                           : SpanRect(from.x(), to.x(), from.y(), to.y() - Sign(dy));
    Painter_->save();
    Painter_->setClipRect(keep, Qt::IntersectClip);
    Painter_->drawLine(from, to);
    Painter_->restore();
}

// Sets the line's pixels straight in the image, which spares a raster-engine call per line (most
// of a repaint's time). The first pixel of a pen colour is painted by Qt, so that the value
// stored is the device's own value of that colour in every format; the others copy its bytes.
bool TPainterCanvas::WritePixels() {
    const QTransform& transform = Painter_->worldTransform();
    const QColor& pen = LinePen_.color();
    if (Image_ == nullptr || pen.alpha() != 255 || transform.dx() != int(transform.dx()) ||
        transform.dy() != int(transform.dy()))
        return false;
    const QPoint offset(int(transform.dx()), int(transform.dy()));
    const QRect bounds = Image_->rect();
    const int bytes = Image_->depth() / 8;
    const qsizetype stride = Image_->bytesPerLine();
    if (InkKnown_ && InkColor_ != pen)
        InkKnown_ = false;
    for (const QPoint& pixel : Pixels_) {
        const QPoint at = pixel + offset;
        if (!bounds.contains(at))
            continue;
        uchar* target = ImageBits_ + at.y() * stride + at.x() * bytes;
        if (!InkKnown_) {
            Painter_->drawPoints(&pixel, 1);
            std::memcpy(Ink_, target, std::size_t(bytes));
            InkColor_ = pen;
            InkKnown_ = true;
        } else if (bytes == 4) {
            std::memcpy(target, Ink_, 4);
        } else {
            *target = Ink_[0];
        }
    }
    return true;
}

void TPainterCanvas::TextOut(double x, double y, const QString& text) {
    if (Painter_ != nullptr)
        DrawTextCell(Pixel(x), Pixel(y), text);
    Current_ = QPoint(Pixel(x) + WholeTextWidth(text), Pixel(y));
}

void TPainterCanvas::RotatedTextOut(double angleDegrees, double x, double y, const QString& text) {
    if (Painter_ != nullptr) {
        if (angleDegrees == 0) {
            DrawTextCell(Pixel(x), Pixel(y), text);
        } else {
            const QTransform kept = Painter_->worldTransform();
            Painter_->translate(Pixel(x), Pixel(y));
            Painter_->rotate(-Pixel(angleDegrees)); // Qt turns clockwise on screen
            DrawTextCell(0, 0, text);
            Painter_->setWorldTransform(kept);
        }
    }
    Current_ = QPoint(Pixel(x) + WholeTextWidth(text), Pixel(y));
}

// The text cell with its top-left corner at (x, y), on its opaque box while the brush is solid.
void TPainterCanvas::DrawTextCell(int x, int y, const QString& text) {
    const TSizedFont& sized = SizedFont();
    if (BrushStyle_ == TBrushStyle::Solid)
        Painter_->fillRect(QRect(x, y, WholeTextWidth(text), sized.Height), BrushColor_);
    UseFont();
    UsePen(TextPen_);
    Painter_->drawText(QPoint(x, y + sized.Ascent), text);
}

double TPainterCanvas::TextWidth(const QString& text) {
    return WholeTextWidth(text);
}

int TPainterCanvas::WholeTextWidth(const QString& text) {
    TSizedFont& sized = SizedFont();
    const auto known = sized.Widths.constFind(text);
    if (known != sized.Widths.cend())
        return *known;
    return *sized.Widths.insert(text, sized.Metrics.horizontalAdvance(text));
}

double TPainterCanvas::TextHeight(const QString&) {
    return SizedFont().Height;
}
