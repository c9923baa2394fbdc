// SPDX-License-Identifier: GPL-3.0-or-later
// The plan's ticks against their index formulas, the classic plan against the exact one, the
// plan's extent against the drawing it walks, and how often an export draws the scale.

#include "engine/scale/ScalePlan.h"
#include "FixedMetricsCanvas.h"
#include "engine/page/Drum.h"
#include "engine/page/ExactScale.h"
#include "engine/scale/ClassicPlacement.h"
#include "engine/scale/DrawingExtent.h"
#include "engine/scale/ExactPlacement.h"
#include "engine/scale/ScaleSetup.h"
#include "engine/scale/SextantScaleMaker.h"
#include "engine/surfaces/BoundsCanvas.h"
#include "engine/surfaces/ScaledCanvas.h"

#include <QLineF>

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

namespace {

constexpr double Tolerance = 1e-9;

// One scale: the instrument and its options, and what a made-to-measure design changes.
struct TPlanCase {
    TInstrumentType Instrument;
    bool Mirror;
    int Divisions;
    bool CD = false;
    double ArcDeg = 0;
    int StepSeconds = 60;

    friend std::ostream& operator<<(std::ostream& out, const TPlanCase& c) {
        return out << "instrument " << int(c.Instrument) << (c.Mirror ? " mirror" : "") << " D "
                   << c.Divisions << (c.CD ? " CD" : "") << " arc " << c.ArcDeg << " step "
                   << c.StepSeconds;
    }
};

void Prepare(TSextantScaleMaker& maker, const TPlanCase& c) {
    TScaleOptions options;
    options.InstrumentType = c.Instrument;
    options.MirrorSextant = c.Mirror;
    options.DivPerDegree = c.Divisions;
    options.CDSextant = c.CD;
    ApplyScaleOptions(maker, options);
}

TArcDesign DesignOf(const TPlanCase& c) {
    TArcDesign design;
    design.ArcDeg = c.ArcDeg;
    design.VernierStepSeconds = c.StepSeconds;
    return design;
}

// Texts measured with the fixed metrics times a factor.
// Fixed metrics whose glyphs, as a font's, leave the cell's top and bottom blank, so that a
// label standing on its tick's end keeps clear of it.
class TGlyphMetricsCanvas : public FixedMetricsCanvas {
public:
    QRectF TextInkBox(const QString& text) override {
        const double height = TextHeight(text);
        return QRectF(0, 0.2 * height, TextWidth(text), 0.6 * height);
    }
};

TScalePlan ExactPlan(const TPlanCase& c, double radius, QPointF centre, double metricsScale = 1) {
    TSextantScaleMaker maker;
    Prepare(maker, c);
    TGlyphMetricsCanvas fixed;
    TScaledCanvas metrics(fixed, 1 / metricsScale, 1 / metricsScale);
    return TScalePlan::Make(maker,
                            TExactPlacement(radius, centre.x(), centre.y(), c.CD,
                                            TExactPlacement::DefaultLineWidthMm, TTextMode::Text,
                                            DesignOf(c)),
                            metrics);
}

double HalfArcOf(const TPlanCase& c) {
    if (c.CD)
        return 45;
    if (c.ArcDeg > 0)
        return c.ArcDeg / 2;
    const double halfArcs[] = {30, 45, 22.5};
    return halfArcs[c.Instrument];
}

// The drawing angle of a point about the centre: 0 straight down, positive to the right.
double AngleAbout(const QPointF& centre, const QPointF& point) {
    return std::atan2(point.x() - centre.x(), point.y() - centre.y()) * 180 / M_PI;
}

const TPlanCase PlanCases[] = {
    {0, true, 3},
    {1, false, 3},
    {2, true, 3},
    {2, false, 2},
    {0, false, 1},
    {1, true, 4},
    {0, true, 6},
    {2, true, 1, true},
    {0, true, 3, false, 72},
    {2, false, 2, false, 70},
    {1, true, 1, false, 12.5},
    {0, false, 4, false, 180},
    {0, true, 3, false, 0, 30},
    {2, false, 2, false, 0, 20},
    {0, true, 6, false, 0, 10},
    {0, false, 10, false, 0, 6},
};

// Main tick k at -(E + H) + k/D, labelled with its reading every ten degrees; vernier tick j at
// H - j (N - 1)/(N D), N = 3600 / step / D; every end on its radius at its drawing angle.
TEST(ScalePlan, TicksFollowTheirIndexFormulas) {
    const QPointF centre(80, -40);
    const double radius = 160;
    for (const TPlanCase& c : PlanCases) {
        // Texts of about a real font's size, a millimetre a figure, which the labels' usual
        // spacing holds without giving way.
        const TScalePlan plan = ExactPlan(c, radius, centre, 0.2);
        const double m = c.Mirror ? 2 : 1, H = HalfArcOf(c) * m, E = c.CD ? 5 : 9;
        const double R = c.CD ? TExactPlacement::DiscRadiusMm : radius;
        const int D = c.Divisions, N = 3600 / c.StepSeconds / D;
        ASSERT_EQ(plan.MainTicks.size(), std::size_t(std::lround(2 * (E + H) * D) + 1)) << c;
        for (std::size_t k = 0; k < plan.MainTicks.size(); ++k) {
            const TPlannedTick& tick = plan.MainTicks[k];
            const double reading = -(E + H) + double(k) / D;
            EXPECT_EQ(tick.Index, int(k) - int(E) * D) << c;
            EXPECT_NEAR(tick.ReadingAngle, reading, Tolerance) << c << " main tick " << k;
            EXPECT_NEAR(tick.DrawingAngle, reading / m, Tolerance) << c;
            EXPECT_NEAR(AngleAbout(centre, tick.Outer), reading / m, Tolerance) << c;
            EXPECT_NEAR(AngleAbout(centre, tick.Inner), reading / m, Tolerance) << c;
            EXPECT_NEAR(QLineF(centre, tick.Outer).length(), R, Tolerance) << c;
            EXPECT_NEAR(QLineF(centre, tick.Inner).length(), tick.InnerRadius, Tolerance) << c;
            EXPECT_LT(tick.InnerRadius, tick.OuterRadius);
            EXPECT_EQ(tick.Class == TTickClass::Subdivision, k % D != 0) << c;
            // The reading the label names: from the scale's far end, or the CD's own count.
            const long degree = std::lround(double(k) / D - E);
            EXPECT_EQ(tick.Label.has_value(), tick.Class == TTickClass::TenDegrees) << c;
            if (tick.Label) {
                EXPECT_EQ(tick.Label->Text.toLong(), c.CD ? degree : std::lround(2 * H) - degree)
                    << c;
                // An arc of its own span is labelled on whole tens of its reading.
                if (c.ArcDeg > 0) {
                    EXPECT_EQ(tick.Label->Text.toLong() % 10, 0) << c;
                }
            }
        }
        ASSERT_EQ(plan.VernierTicks.size(), std::size_t(N + 1)) << c;
        for (int j = 0; j <= N; ++j) {
            const TPlannedTick& tick = plan.VernierTicks[j];
            const double reading = H - double(j) * (N - 1) / (double(N) * D);
            EXPECT_NEAR(tick.ReadingAngle, reading, Tolerance) << c << " vernier tick " << j;
            EXPECT_NEAR(AngleAbout(centre, tick.Inner), reading / m, Tolerance) << c;
            EXPECT_NEAR(QLineF(centre, tick.Inner).length(), R, Tolerance) << c;
            EXPECT_GT(tick.OuterRadius, R);
        }
        EXPECT_EQ(plan.Disc.has_value(), c.CD);
    }
}

// The drum: tick k at -6k degrees, the index at 0, vernier tick j at -6 j (n - 1)/n, every
// label on a ten-minute tick or a labelled vernier tick.
TEST(ScalePlan, DrumTicksFollowTheirIndexFormulas) {
    for (const int n : {0, 5, 10}) {
        const QPointF centre(30, 70);
        const TDrum drum(TDrumSettings{32, n}, centre);
        const TDrumPlan& plan = drum.Plan();
        ASSERT_EQ(plan.Ticks.size(), 61u);
        for (int k = 0; k < 60; ++k) {
            const TPlannedTick& tick = plan.Ticks[k];
            EXPECT_EQ(tick.Index, k);
            EXPECT_NEAR(std::remainder(tick.DrawingAngle + 6.0 * k, 360), 0, Tolerance);
            EXPECT_NEAR(std::remainder(AngleAbout(centre, tick.Outer) + 6.0 * k, 360), 0,
                        Tolerance);
            EXPECT_NEAR(QLineF(centre, tick.Outer).length(), 16, Tolerance);
            EXPECT_EQ(tick.Label.has_value(), k % 10 == 0) << k;
            EXPECT_EQ(tick.Class == TTickClass::DrumTenMinutes, k % 10 == 0) << k;
        }
        EXPECT_EQ(plan.Ticks.back().Class, TTickClass::DrumIndex);
        EXPECT_NEAR(AngleAbout(centre, plan.Ticks.back().Outer), 0, Tolerance);
        ASSERT_EQ(plan.VernierTicks.size(), std::size_t(n));
        for (int j = 1; j <= n; ++j) {
            const TPlannedTick& tick = plan.VernierTicks[j - 1];
            EXPECT_NEAR(tick.DrawingAngle, -j * 6.0 * (n - 1) / n, Tolerance);
            EXPECT_NEAR(AngleAbout(centre, tick.Inner), -j * 6.0 * (n - 1) / n, Tolerance);
            EXPECT_NEAR(tick.ReadingAngle, double(j) / n, Tolerance);
        }
    }
}

// Ten times the radius puts every planned point ten times as far from the centre, and a label
// measured ten times as large ten times as far too.
TEST(ScalePlan, TenTimesTheLengthsGiveTenTimesEveryCoordinate) {
    for (const TPlanCase& c : PlanCases) {
        if (c.CD)
            continue;
        const TScalePlan small = ExactPlan(c, 37.5, {0, 0});
        const TScalePlan large = ExactPlan(c, 375, {0, 0}, 10);
        const TExactPlacement placement(1, 0, 0, false);
        for (const auto& [smallTicks, largeTicks] :
             {std::pair{&small.MainTicks, &large.MainTicks},
              std::pair{&small.VernierTicks, &large.VernierTicks}}) {
            ASSERT_EQ(smallTicks->size(), largeTicks->size()) << c;
            for (std::size_t k = 0; k < smallTicks->size(); ++k) {
                const TPlannedTick &a = (*smallTicks)[k], &b = (*largeTicks)[k];
                EXPECT_NEAR(QLineF(10 * a.Outer, b.Outer).length(), 0, 375 * Tolerance) << c;
                EXPECT_NEAR(QLineF(10 * a.Inner, b.Inner).length(), 0, 375 * Tolerance) << c;
                ASSERT_EQ(a.Label.has_value(), b.Label.has_value()) << c;
                if (a.Label) {
                    EXPECT_NEAR(QLineF(10 * a.Label->Origin(2.5, 7, placement),
                                       b.Label->Origin(25, 70, placement))
                                    .length(),
                                0, 375 * Tolerance)
                        << c;
                }
            }
        }
    }
}

// The classic plan is the exact plan of its own radius and centre, every point rounded to a
// whole pixel (the accumulated angles move none by more than the rounding).
TEST(ScalePlan, ClassicPlanIsTheExactOneOnWholePixels) {
    for (const TPlanCase& c :
         {TPlanCase{2, true, 3}, TPlanCase{0, false, 2}, TPlanCase{1, true, 4}}) {
        TSextantScaleMaker maker;
        Prepare(maker, c);
        maker.Width = 4960;
        maker.Height = 7016;
        maker.Margin = 248;
        maker.CenterRadius = 496;
        maker.PixelsPerCm = 236;
        FixedMetricsCanvas metrics;
        const TScalePlan classic = TScalePlan::Make(maker, TClassicPlacement(maker), metrics);
        const TScalePlan exact = TScalePlan::Make(
            maker,
            TExactPlacement(classic.Arc.Radius, classic.Arc.CentreX, classic.Arc.CentreY, c.CD),
            metrics);
        const auto near = [&](const QPointF& pixel, const QPointF& point) {
            return std::abs(pixel.x() - point.x()) <= 0.5 + 1e-6 &&
                   std::abs(pixel.y() - point.y()) <= 0.5 + 1e-6 &&
                   pixel.x() == std::rint(pixel.x()) && pixel.y() == std::rint(pixel.y());
        };
        ASSERT_LE(classic.MainTicks.size(), exact.MainTicks.size()) << c;
        ASSERT_GE(classic.MainTicks.size() + 1, exact.MainTicks.size()) << c;
        for (std::size_t k = 0; k < classic.MainTicks.size(); ++k) {
            EXPECT_TRUE(near(classic.MainTicks[k].Outer, exact.MainTicks[k].Outer)) << c << k;
            EXPECT_TRUE(near(classic.MainTicks[k].Inner, exact.MainTicks[k].Inner)) << c << k;
        }
        ASSERT_EQ(classic.VernierTicks.size(), exact.VernierTicks.size()) << c;
        for (std::size_t j = 0; j < classic.VernierTicks.size(); ++j)
            EXPECT_TRUE(near(classic.VernierTicks[j].Inner, exact.VernierTicks[j].Inner)) << c;
    }
}

// What the plan says it covers is what its drawing covers, texts measured alike.
TEST(ScalePlan, ExtentIsWhatTheDrawingCovers) {
    for (const TPlanCase& c : PlanCases) {
        TSextantScaleMaker maker;
        Prepare(maker, c);
        const TExactPlacement placement(120, 100, 50, c.CD, TExactPlacement::DefaultLineWidthMm,
                                        TTextMode::Text, DesignOf(c));
        TExactCanvas metrics;
        const TScalePlan plan = TScalePlan::Make(maker, placement, metrics);
        TDrawingExtent extent;
        plan.AddTo(extent, metrics, placement);
        TBoundsCanvas drawn;
        plan.Draw(drawn, placement);
        const QRectF a = extent.Bounds(), b = drawn.Bounds();
        EXPECT_NEAR(a.left(), b.left(), Tolerance) << c;
        EXPECT_NEAR(a.top(), b.top(), Tolerance) << c;
        EXPECT_NEAR(a.right(), b.right(), Tolerance) << c;
        EXPECT_NEAR(a.bottom(), b.bottom(), Tolerance) << c;
    }
    TExactCanvas metrics;
    metrics.FontAssign(TFont());
    const TDrum drum(TDrumSettings{40, 10}, {20, 30});
    TDrawingExtent extent;
    drum.AddTo(extent, metrics);
    TBoundsCanvas drawn;
    drawn.FontAssign(TFont());
    drum.Draw(drawn);
    EXPECT_NEAR(QLineF(extent.Bounds().topLeft(), drawn.Bounds().topLeft()).length(), 0, Tolerance);
    EXPECT_NEAR(QLineF(extent.Bounds().bottomRight(), drawn.Bounds().bottomRight()).length(), 0,
                Tolerance);
}

// Laying a scale out on its page reads plans and draws nothing; each page printed then draws
// the plan once.
TEST(ScalePlan, AnExportDrawsTheScaleOncePerPage) {
    struct TCase {
        std::optional<double> Radius;
        int Pages;
    };
    const TPageFrame a4{QSizeF(210, 297), QRectF(3.5, 3.5, 203, 290)};
    for (const TCase& c : {TCase{std::nullopt, 1}, TCase{400, 6}}) {
        TSextantScaleMaker maker;
        Prepare(maker, {0, true, 3});
        TExactSettings settings;
        settings.RadiusMm = c.Radius;
        const long drawnBefore = TScalePlan::Drawings();
        const TExactScale scale(maker, settings, a4);
        EXPECT_EQ(TScalePlan::Drawings(), drawnBefore) << "the layout draws nothing";
        ASSERT_EQ(scale.Tiles().Pages(), c.Pages);
        for (int row = 0; row < scale.Tiles().Rows(); ++row)
            for (int column = 0; column < scale.Tiles().Columns(); ++column) {
                FixedMetricsCanvas page;
                scale.DrawTile(page, row, column);
            }
        EXPECT_EQ(TScalePlan::Drawings() - drawnBefore, c.Pages);
    }
}

} // namespace
