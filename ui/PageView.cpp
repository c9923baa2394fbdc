// SPDX-License-Identifier: GPL-3.0-or-later
#include "PageView.h"

#include <algorithm>

void TPageView::SetBox(const QSizeF& boxPixels) {
    if (boxPixels == Box_)
        return;
    Box_ = boxPixels;
    if (Fitted_)
        Fit();
}

void TPageView::SetPage(const QSizeF& pageMm) {
    if (pageMm == Page_)
        return;
    Page_ = pageMm;
    Fit();
}

double TPageView::FitPixelsPerMm() const {
    if (Page_.isEmpty() || Box_.isEmpty())
        return 1;
    return FitShare * std::min(Box_.width() / Page_.width(), Box_.height() / Page_.height());
}

void TPageView::Fit() {
    PixelsPerMm_ = FitPixelsPerMm();
    Origin_ = QPointF(Box_.width() - Page_.width() * PixelsPerMm_,
                      Box_.height() - Page_.height() * PixelsPerMm_) /
              2;
    Fitted_ = true;
}

void TPageView::ZoomAt(const QPointF& boxPoint, double factor) {
    const double lowest = std::min(FitPixelsPerMm(), MaximumPixelsPerMm);
    const double scale = std::clamp(PixelsPerMm_ * factor, lowest, MaximumPixelsPerMm);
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
