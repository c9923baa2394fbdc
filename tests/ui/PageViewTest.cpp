// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/PageView.h"

#include <QRectF>

#include <gtest/gtest.h>

namespace {

// A4 in millimetres, portrait.
constexpr QSizeF A4(210, 297);
// 1200 dots per inch over 25.4 mm per inch is about 47.24 pixels per mm, the scale at which one
// printed dot covers one screen pixel.
constexpr double PixelsPerMmAt1200Dpi = 1200 / 25.4;

void ExpectNear(const QPointF& actual, const QPointF& expected, const char* what) {
    EXPECT_NEAR(actual.x(), expected.x(), 1e-9) << what;
    EXPECT_NEAR(actual.y(), expected.y(), 1e-9) << what;
}

// The box is set before the page, and the page then fits inside it.
TPageView FittedView(const QSizeF& box, const QSizeF& page) {
    TPageView view;
    view.SetBox(box);
    view.SetPage(page);
    return view;
}

QRectF PageInBox(const TPageView& view, const QSizeF& page) {
    return view.Transform().mapRect(QRectF(QPointF(0, 0), page));
}

} // namespace

// Case by case: a 551x429 box (ratio 1.28) holds portrait A4 (0.707) by height, and landscape A4
// (1.414) by width. A 300x900 box (0.333) holds portrait A4 by width, and a 2000x100 box (20)
// holds landscape A4 by height.
TEST(PageViewTest, FitsThePageWholeAndCentredWhicheverSideRules) {
    struct TCase {
        QSizeF Box;
        QSizeF Page;
        bool WidthRules;
    };
    const TCase cases[] = {
        {{551, 429}, A4, false},
        {{551, 429}, A4.transposed(), true},
        {{300, 900}, A4, true},
        {{2000, 100}, A4.transposed(), false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Box.width() << "x" << c.Box.height());
        const TPageView view = FittedView(c.Box, c.Page);
        EXPECT_TRUE(view.Fitted());
        const QRectF shown = PageInBox(view, c.Page);
        EXPECT_TRUE(QRectF(QPointF(0, 0), c.Box).contains(shown));
        ExpectNear(shown.center(), QPointF(c.Box.width(), c.Box.height()) / 2, "centre");
        // The fitted page fills FitShare of the side that rules. For example, in the 551x429 box
        // with portrait A4, the shown height is FitShare times 429.
        const double ruling =
            c.WidthRules ? shown.width() / c.Box.width() : shown.height() / c.Box.height();
        EXPECT_NEAR(ruling, TPageView::FitShare, 1e-12);
        EXPECT_NEAR(shown.width() / shown.height(), c.Page.width() / c.Page.height(), 1e-12);
    }
}

TEST(PageViewTest, ZoomKeepsThePageUnderTheCursorFixed) {
    // The cursors are the box centre, both of its corners and an off-centre point.
    const QPointF cursors[] = {{275.5, 214.5}, {0, 0}, {551, 429}, {37.25, 400}};
    // In, out, and steps that the limits cut short.
    const double factors[] = {1.25, 3, 0.8, 1e6, 1e-6};
    for (const QPointF& cursor : cursors) {
        TPageView view = FittedView({551, 429}, A4);
        // Each factor acts on the same view in turn, so 1e6 runs into the maximum and 1e-6 into
        // the fitted scale. The page point under the cursor must stay put even when a limit cuts
        // the step short.
        for (const double factor : factors) {
            SCOPED_TRACE(testing::Message() << cursor.x() << "," << cursor.y() << " x" << factor);
            const QPointF under = view.ToPage(cursor);
            view.ZoomAt(cursor, factor);
            ExpectNear(view.ToPage(cursor), under, "page point under the cursor");
            ExpectNear(view.Transform().map(under), cursor, "through the transform");
        }
    }
}

// Zooming out below the fitted scale is held at the fitted scale. A hundred steps of 1.25 (about
// 4.9e9 in all) stop at MaximumPixelsPerMm.
TEST(PageViewTest, ZoomStopsBetweenTheWholePageAndPrintResolution) {
    TPageView view = FittedView({551, 429}, A4);
    const double fitted = view.PixelsPerMm();
    view.ZoomAt({100, 100}, 0.5);
    EXPECT_DOUBLE_EQ(view.PixelsPerMm(), fitted);
    for (int notch = 0; notch < 100; ++notch)
        view.ZoomAt({100, 100}, 1.25);
    EXPECT_DOUBLE_EQ(view.PixelsPerMm(), TPageView::MaximumPixelsPerMm);
    EXPECT_GE(view.PixelsPerMm(), PixelsPerMmAt1200Dpi) << "a 1200-dpi dot must reach a pixel";
    EXPECT_FALSE(view.Fitted());
}

TEST(PageViewTest, PanMovesThePageAndFitUndoesZoomAndPan) {
    TPageView view = FittedView({551, 429}, A4);
    const QTransform fitted = view.Transform();
    view.ZoomAt({200, 150}, 4);
    // ToBox maps page millimetres to box pixels, so panning moves the page origin by exactly the
    // pan offset.
    const QPointF corner = view.ToBox({0, 0});
    view.PanBy({-30.5, 12});
    ExpectNear(view.ToBox({0, 0}), corner + QPointF(-30.5, 12), "panned corner");
    EXPECT_FALSE(view.Fitted());
    view.Fit();
    EXPECT_TRUE(view.Fitted());
    EXPECT_EQ(view.Transform(), fitted);
}

// A resize refits only a view that is still fitted. Setting the same page keeps the zoom, and a
// different page size always refits.
TEST(PageViewTest, ABoxChangeRefitsOnlyAFittedViewAndANewPageAlwaysFits) {
    TPageView view = FittedView({551, 429}, A4);
    view.SetBox({800, 600});
    EXPECT_EQ(view.Transform(), FittedView({800, 600}, A4).Transform());

    view.ZoomAt({10, 10}, 2);
    const QTransform zoomed = view.Transform();
    view.SetBox({300, 300});
    EXPECT_EQ(view.Transform(), zoomed) << "the user's zoom survives a resize";
    view.SetPage(A4);
    EXPECT_EQ(view.Transform(), zoomed) << "the same page keeps it too";

    view.SetPage(A4.transposed());
    EXPECT_TRUE(view.Fitted());
    EXPECT_EQ(view.Transform(), FittedView({300, 300}, A4.transposed()).Transform());
}

TEST(PageViewTest, ActualSizeShowsAMillimetreAsAMillimetreOfTheScreen) {
    // A 96-dpi screen and a 200-dpi one, below and above the fitted scale.
    for (const double screenPixelsPerMm : {96 / 25.4, 200 / 25.4}) {
        SCOPED_TRACE(screenPixelsPerMm);
        TPageView view = FittedView({551, 429}, A4);
        const QPointF middle(551 / 2.0, 429 / 2.0);
        const QPointF underMiddle = view.ToPage(middle);
        view.ShowActualSize(screenPixelsPerMm);
        // At actual size, 100 mm of page spans 100 times screenPixelsPerMm box pixels. On a 96-dpi
        // screen that is about 377.95 pixels.
        EXPECT_NEAR(view.ToBox(QPointF(100, 0)).x() - view.ToBox(QPointF(0, 0)).x(),
                    100 * screenPixelsPerMm, 1e-9);
        EXPECT_NEAR(view.ZoomPercent(screenPixelsPerMm), 100, 1e-9);
        ExpectNear(view.ToPage(middle), underMiddle, "the middle stays");
        // ZoomBy doubles the scale about the box middle, since the page point under the middle
        // does not move.
        view.ZoomBy(2);
        EXPECT_NEAR(view.ZoomPercent(screenPixelsPerMm), 200, 1e-9);
        ExpectNear(view.ToPage(middle), underMiddle, "the middle stays");
    }
}
