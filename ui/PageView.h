// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointF>
#include <QSizeF>
#include <QTransform>

// How a page in millimetres sits in a view box in pixels: fitted whole and centred, or zoomed
// and panned by the user. Nothing here knows about widgets, so it is tested on its own.
class TPageView {
public:
    // Room left around the fitted page, as a share of the box.
    static constexpr double FitShare = 0.95;
    // The deepest zoom shows a dot of a 2400-dpi printer as one pixel, so that a 1200-dpi dot
    // spans two.
    static constexpr double MaximumPixelsPerMm = 2400 / 25.4;

    // The box and the page; a fitted view (and one whose page changed size) fits again.
    void SetBox(const QSizeF& boxPixels);
    void SetPage(const QSizeF& pageMm);

    void Fit();
    bool Fitted() const { return Fitted_; }

    // Scales by factor about the box point, which keeps showing the same page point; the scale
    // stays between the fitted one and MaximumPixelsPerMm.
    void ZoomAt(const QPointF& boxPoint, double factor);
    void PanBy(const QPointF& boxPixels);
    // Zooms about the middle of the box, as the keyboard and the zoom buttons do.
    void ZoomBy(double factor);
    // One millimetre of paper as one millimetre of the screen, of screenPixelsPerMm (the
    // screen's physical resolution in the box's pixels), about the middle of the box.
    void ShowActualSize(double screenPixelsPerMm);
    // The zoom as a share of the actual size, in per cent, as the zoom figure shows it.
    double ZoomPercent(double screenPixelsPerMm) const;

    double PixelsPerMm() const { return PixelsPerMm_; }
    // Page millimetres to box pixels.
    QTransform Transform() const;
    QPointF ToBox(const QPointF& pageMm) const;
    QPointF ToPage(const QPointF& boxPoint) const;

private:
    QSizeF Box_;
    QSizeF Page_;
    double PixelsPerMm_ = 1;
    QPointF Origin_; // where the page's top-left corner is in the box
    bool Fitted_ = true;

    double FitPixelsPerMm() const;
    void ScaleAbout(const QPointF& boxPoint, double pixelsPerMm, double lowest);
};
