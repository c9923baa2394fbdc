// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/PageView.h"

#include <algorithm>

void TPageView::SetBox(const QSizeF& boxPixels) {
    // An unchanged box keeps the zoom and the pan.
    if (boxPixels == Box_)
        return;
    Box_ = boxPixels;
    // A zoomed or panned view keeps its scale and origin when the box resizes; only a fitted view
    // fits again.
    if (Fitted_)
        Fit();
}

void TPageView::SetPage(const QSizeF& pageMm) {
    if (pageMm == Page_)
        return;
    Page_ = pageMm;
    // A page of a new size always fits again, so any zoom is lost.
    Fit();
}

double TPageView::FitPixelsPerMm() const {
    // An empty page or box gives 1, which avoids dividing by zero.
    if (Page_.isEmpty() || Box_.isEmpty())
        return 1;
    // A box of 800×600 and a page of 210×297 give min(3.81, 2.02) × 0.95 ≈ 1.92 px/mm.
    return FitShare * std::min(Box_.width() / Page_.width(), Box_.height() / Page_.height());
}

void TPageView::Fit() {
    PixelsPerMm_ = FitPixelsPerMm();
    // The room left over is split evenly on both sides, which centres the page.
    Origin_ = QPointF(Box_.width() - Page_.width() * PixelsPerMm_,
                      Box_.height() - Page_.height() * PixelsPerMm_) /
              2;
    Fitted_ = true;
}

void TPageView::ZoomAt(const QPointF& boxPoint, double factor) {
    // The lowest scale is the fitted one, but never above the maximum, as when a tiny page fills a
    // large box.
    ScaleAbout(boxPoint, PixelsPerMm_ * factor, std::min(FitPixelsPerMm(), MaximumPixelsPerMm));
}

void TPageView::ZoomBy(double factor) {
    ZoomAt(QPointF(Box_.width(), Box_.height()) / 2, factor);
}

// The actual size may be smaller than the fitted page on a large screen: it is shown all the
// same.
void TPageView::ShowActualSize(double screenPixelsPerMm) {
    ScaleAbout(QPointF(Box_.width(), Box_.height()) / 2, screenPixelsPerMm,
               std::min({FitPixelsPerMm(), MaximumPixelsPerMm, screenPixelsPerMm}));
}

double TPageView::ZoomPercent(double screenPixelsPerMm) const {
    // 1.92 px/mm on a screen of 3.78 px/mm shows about 51 %.
    return 100 * PixelsPerMm_ / screenPixelsPerMm;
}

void TPageView::ScaleAbout(const QPointF& boxPoint, double pixelsPerMm, double lowest) {
    const double scale = std::clamp(pixelsPerMm, lowest, MaximumPixelsPerMm);
    // The page point under boxPoint is found at the old scale; the new origin then puts that same
    // point back under boxPoint.
    const QPointF pagePoint = ToPage(boxPoint);
    PixelsPerMm_ = scale;
    Origin_ = boxPoint - pagePoint * scale;
    Fitted_ = false;
}

void TPageView::PanBy(const QPointF& boxPixels) {
    Origin_ += boxPixels;
    Fitted_ = false;
}

QTransform TPageView::Transform() const {
    return QTransform(PixelsPerMm_, 0, 0, PixelsPerMm_, Origin_.x(), Origin_.y());
}

QPointF TPageView::ToBox(const QPointF& pageMm) const {
    return Origin_ + pageMm * PixelsPerMm_;
}

QPointF TPageView::ToPage(const QPointF& boxPoint) const {
    return (boxPoint - Origin_) / PixelsPerMm_;
}
