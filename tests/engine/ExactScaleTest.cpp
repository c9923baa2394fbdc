// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/page/ExactScale.h"
#include "FixedMetricsCanvas.h"
#include "engine/page/CalibrationPage.h"
#include "engine/scale/DrawingExtent.h"
#include "engine/scale/ExactPlacement.h"
#include "engine/scale/ScaleSetup.h"
#include "engine/scale/SextantScaleMaker.h"
#include "engine/surfaces/BoundsCanvas.h"
#include "engine/surfaces/ExactCanvas.h"
#include "engine/surfaces/RecordingCanvas.h"

#include <QLineF>
#include <QRegularExpression>
#include <QTextStream>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Absolute tolerance, in degrees for angles and millimetres for lengths, for the checks where the
// exact plane should match a formula up to floating-point error only.
constexpr double Tolerance = 1e-9;

// Keeps every line, circle and text of a drawing with the part it belongs to; its text metrics
// are the fixed ones scaled by a factor, so that a drawing scaled by that factor scales whole.
class TLayerRecorder : public FixedMetricsCanvas {
public:
    // One segment, running from the pen position before a LineTo to that LineTo's point, tagged
    // with the layer that was current when it was drawn.
    struct TLine {
        TLayer Layer;
        QPointF From, To;
    };
    // Angle holds the turn passed to RotatedTextOut, or 0 for a plain TextOut.
    struct TText {
        TLayer Layer;
        double Angle;
        QPointF Origin;
        QString Text;
    };

    // A factor of 1 keeps FixedMetricsCanvas's own text sizes. DrawnExactly passes 10 alongside a
    // tenfold radius so that text grows in step with the drawing.
    explicit TLayerRecorder(double metricsScale = 1) : MetricsScale(metricsScale) {}

    // All three lists keep drawing order. The tests rely on it: index k of one drawing is paired
    // with index k of another drawn with the same settings, and ticks are matched to their index.
    std::vector<TLine> Lines;
    // The box spanned by the two corners as passed to Ellipse, kept as given.
    std::vector<std::pair<TLayer, QRectF>> Ellipses;
    std::vector<TText> Texts;

    // SetLayer only records the layer. Every later line, ellipse and text is tagged with it until
    // the next call.
    void SetLayer(TLayer layer) override { Layer = layer; }
    // Draws nothing; it only sets the start of the next LineTo.
    void MoveTo(double x, double y) override { Current = {x, y}; }
    // The segment is recorded and the pen moves to its end, so a chain of LineTo calls gives
    // consecutive segments that share endpoints.
    void LineTo(double x, double y) override {
        Lines.push_back({Layer, Current, {x, y}});
        Current = {x, y};
    }
    void Ellipse(double x1, double y1, double x2, double y2) override {
        Ellipses.push_back({Layer, QRectF(QPointF(x1, y1), QPointF(x2, y2))});
    }
    void TextOut(double x, double y, const QString& text) override {
        Texts.push_back({Layer, 0, {x, y}, text});
    }
    void RotatedTextOut(double angle, double x, double y, const QString& text) override {
        Texts.push_back({Layer, angle, {x, y}, text});
    }
    // Both metrics are scaled, so the layout spaces labels as if the text had grown with the
    // drawing, which the tenfold test needs.
    double TextWidth(const QString& text) override {
        return MetricsScale * FixedMetricsCanvas::TextWidth(text);
    }
    double TextHeight(const QString& text) override {
        return MetricsScale * FixedMetricsCanvas::TextHeight(text);
    }

    // The result keeps the recorded order of the lines, not the order of the layers asked for. A
    // layer listed twice yields each of its lines twice.
    std::vector<TLine> LinesOf(std::initializer_list<TLayer> layers) const {
        std::vector<TLine> found;
        for (const TLine& line : Lines)
            for (const TLayer layer : layers)
                if (line.Layer == layer)
                    found.push_back(line);
        return found;
    }

private:
    double MetricsScale;
    // Anything drawn before the first SetLayer is tagged Background.
    TLayer Layer = TLayer::Background;
    // Defaults to (0, 0), so a LineTo before any MoveTo starts at the origin.
    QPointF Current;
};

// One test configuration. Instrument indexes HalfArcOf's table, and Divisions is D, the divisions
// per degree of reading. Vernier defaults to on, so a three-value brace initialiser draws a
// vernier.
struct TSetting {
    TInstrumentType Instrument;
    bool Mirror;
    int Divisions;
    bool Vernier = true;

    // Lets a setting be streamed after a failing expectation, for example "instrument 0 mirror D 3
    // vernier".
    friend std::ostream& operator<<(std::ostream& out, const TSetting& s) {
        return out << "instrument " << int(s.Instrument) << (s.Mirror ? " mirror" : "") << " D "
                   << s.Divisions << (s.Vernier ? " vernier" : "");
    }
};

// Maps a test setting onto the maker's options. cd defaults to false, and only the CD tests set
// it.
TScaleOptions OptionsOf(const TSetting& setting, bool cd = false) {
    TScaleOptions options;
    options.InstrumentType = setting.Instrument;
    options.MirrorSextant = setting.Mirror;
    options.DivPerDegree = setting.Divisions;
    options.PaintVernier = setting.Vernier;
    options.CDSextant = cd;
    return options;
}

// Half the arc in drawing degrees for instrument indices 0, 1 and 2. Callers double it for a
// mirror instrument to get the reading half-span: index 0 with a mirror gives H = 60.
double HalfArcOf(TInstrumentType instrument) {
    const double halfArcs[] = {30, 45, 22.5};
    return halfArcs[instrument];
}

// The drawing angle of a point about the centre: 0 straight down, positive to the right.
double AngleAbout(const QPointF& centre, const QPointF& point) {
    // Passing (dx, dy) to atan2, rather than (dy, dx), measures from the +y axis, which points
    // down the page. A point one unit right of and one below the centre gives 45.
    return std::atan2(point.x() - centre.x(), point.y() - centre.y()) * 180 / M_PI;
}

// The exact plane without the typesetting that keeps labels clear of other ink, which goes by
// the texts' true sizes in millimetres and so does not scale with the drawing.
class TUntypesetPlacement : public TExactPlacement {
public:
    using TExactPlacement::TExactPlacement;
    // With no clearance width, labels are placed without being pushed clear of ink by their
    // millimetre size. That push would not grow with a tenfold drawing and would break the scaling
    // test.
    std::optional<double> ClearanceLineWidth() const override { return std::nullopt; }
};

// Draws the scale into a fresh recorder in an exact plane of the given radius and centre, with
// text metrics scaled by metricsScale. Only the tenfold test passes typeset = false.
TLayerRecorder DrawnExactly(const TScaleOptions& options, double radius, QPointF centre,
                            double metricsScale = 1, bool typeset = true) {
    TSextantScaleMaker maker;
    ApplyScaleOptions(maker, options);
    TLayerRecorder recorder(metricsScale);
    maker.Canvas = &recorder;
    if (typeset)
        maker.DrawScale(TExactPlacement(radius, centre.x(), centre.y(), options.CDSextant));
    else
        maker.DrawScale(TUntypesetPlacement(radius, centre.x(), centre.y(), options.CDSextant));
    return recorder;
}

// Parameterised over TSetting; INSTANTIATE_TEST_SUITE_P below supplies the values.
class ExactGeometry : public ::testing::TestWithParam<TSetting> {};

// Rounding cannot fake this: ten times the radius and ten times the text puts every point ten
// times as far from the centre, at the same angle.
TEST_P(ExactGeometry, TenTimesTheLengthsGiveTenTimesEveryCoordinate) {
    const TScaleOptions options = OptionsOf(GetParam());
    // Both drawings are centred on the origin, so scaling the coordinates by ten is the same as
    // scaling about the centre.
    const TLayerRecorder small = DrawnExactly(options, 37.5, {0, 0}, 1, false);
    const TLayerRecorder large = DrawnExactly(options, 375, {0, 0}, 10, false);
    // The counts must agree before lines and texts can be paired by index.
    ASSERT_EQ(small.Lines.size(), large.Lines.size());
    ASSERT_EQ(small.Texts.size(), large.Texts.size());
    for (std::size_t k = 0; k < small.Lines.size(); ++k) {
        // The tolerance is relative to the larger radius: 1e-9 of 375 mm.
        EXPECT_NEAR(large.Lines[k].From.x(), 10 * small.Lines[k].From.x(), 1e-9 * 375) << k;
        EXPECT_NEAR(large.Lines[k].From.y(), 10 * small.Lines[k].From.y(), 1e-9 * 375) << k;
        EXPECT_NEAR(large.Lines[k].To.x(), 10 * small.Lines[k].To.x(), 1e-9 * 375) << k;
        EXPECT_NEAR(large.Lines[k].To.y(), 10 * small.Lines[k].To.y(), 1e-9 * 375) << k;
    }
    for (std::size_t k = 0; k < small.Texts.size(); ++k) {
        EXPECT_NEAR(large.Texts[k].Origin.x(), 10 * small.Texts[k].Origin.x(), 1e-9 * 375);
        EXPECT_NEAR(large.Texts[k].Origin.y(), 10 * small.Texts[k].Origin.y(), 1e-9 * 375);
        // Scaling the lengths must leave every turn of the text unchanged.
        EXPECT_DOUBLE_EQ(large.Texts[k].Angle, small.Texts[k].Angle);
    }
}

// Main tick k at -(E + H) + k/D, vernier tick j at H - j (N - 1)/(N D), the last tick of the
// overrun included whatever D is; every label turned by its tick's exact angle.
TEST_P(ExactGeometry, TickAnglesFollowTheirIndex) {
    const TSetting setting = GetParam();
    // An off-origin centre, so that AngleAbout has to subtract it correctly.
    const QPointF centre(80, -40);
    const TLayerRecorder drawing = DrawnExactly(OptionsOf(setting), 160, centre);
    // E is the overrun in reading degrees beyond each end of the arc. N = 60 / D is integer
    // division, and every D instantiated below divides 60.
    const int D = setting.Divisions, E = 9, N = 60 / D;
    // H is in reading degrees. For {0, true, 3}, H = 60 and there are 2 * 69 * 3 + 1 = 415 main
    // ticks.
    const double H = HalfArcOf(setting.Instrument) * (setting.Mirror ? 2 : 1);
    // Maps a reading to its drawing angle by halving it on a mirror instrument.
    const auto drawingAngle = [&](double reading) {
        return setting.Mirror ? reading / 2 : reading;
    };

    const auto ticks = drawing.LinesOf(
        {TLayer::TicksMinor, TLayer::TicksDegree, TLayer::TicksFive, TLayer::TicksTen});
    // lround absorbs any inexactness in the product. For {2, false, 2}, H = 22.5 gives 2 * 31.5 *
    // 2 + 1 = 127 ticks.
    ASSERT_EQ(ticks.size(), std::size_t(std::lround(2 * (E + H) * D) + 1));
    for (std::size_t k = 0; k < ticks.size(); ++k) {
        // For {0, true, 3}, tick 0 reads -69 and so lies at -34.5 drawing degrees; each further
        // tick adds 1/3 of a reading degree.
        const double expected = drawingAngle(-(E + H) + double(k) / D);
        EXPECT_NEAR(AngleAbout(centre, ticks[k].From), expected, Tolerance) << "main tick " << k;
        EXPECT_NEAR(AngleAbout(centre, ticks[k].To), expected, Tolerance) << "main tick " << k;
        // Only the outer end, To, of each main tick must lie on the 160 mm circle.
        EXPECT_NEAR(QLineF(centre, ticks[k].To).length(), 160, Tolerance);
    }
    const auto vernier = drawing.LinesOf({TLayer::VernierTicks});
    // There are N + 1 vernier ticks, j = 0 to N. The last lies (N - 1) / D reading degrees below
    // H: for D = 3 that is 20 divisions over 19 main divisions. A setting with Vernier off must
    // draw none.
    ASSERT_EQ(vernier.size(), setting.Vernier ? std::size_t(N + 1) : 0u);
    for (std::size_t j = 0; j < vernier.size(); ++j)
        EXPECT_NEAR(AngleAbout(centre, vernier[j].To),
                    drawingAngle(H - double(j) * (N - 1) / (double(N) * D)), Tolerance)
            << "vernier tick " << j;
    const auto arc = drawing.LinesOf({TLayer::Arc});
    // The arc is drawn as straight chords from tick to tick, so there is one chord fewer than
    // there are ticks.
    EXPECT_EQ(arc.size(), ticks.size() - 1) << "one chord between each two ticks";
    // Each main label turned by the exact angle of its ten-degree tick, not a whole degree.
    const auto tens = drawing.LinesOf({TLayer::TicksTen});
    // Each label's turn must equal the drawing angle of some ten-degree tick. nearest starts at
    // 360, above any possible difference.
    for (const auto& text : drawing.Texts) {
        if (text.Layer != TLayer::Labels)
            continue;
        double nearest = 360;
        for (const auto& tick : tens)
            nearest = std::min(nearest, std::abs(text.Angle - AngleAbout(centre, tick.To)));
        EXPECT_LT(nearest, Tolerance) << "label " << text.Text.toStdString();
    }
}

// Covers all three instrument indices and both mirror states, with D of 1, 2, 3, 4 and 6 so that N
// stays whole, plus one setting without a vernier.
INSTANTIATE_TEST_SUITE_P(Settings, ExactGeometry,
                         ::testing::Values(TSetting{0, true, 3}, TSetting{1, false, 3},
                                           TSetting{2, true, 3}, TSetting{2, false, 2},
                                           TSetting{0, false, 1}, TSetting{1, true, 4},
                                           TSetting{0, true, 6, false}));

// The CD layout at DiscRadiusMm, centred on an A4 sheet. Exactly two ellipses are expected: first
// a 27 mm mark, then the 120 mm Disc, with ten-degree ticks reaching 60 mm.
TEST(ExactGeometry, CdLayoutKeepsItsRealSize) {
    const QPointF centre(105, 148.5);
    const TLayerRecorder drawing =
        DrawnExactly(OptionsOf({0, true, 1}, true), TExactPlacement::DiscRadiusMm, centre);
    ASSERT_EQ(drawing.Ellipses.size(), 2u);
    const QRectF mark = drawing.Ellipses.front().second;
    const QRectF disc = drawing.Ellipses.back().second;
    EXPECT_EQ(drawing.Ellipses.back().first, TLayer::Disc);
    EXPECT_NEAR(disc.width(), 120, Tolerance);
    EXPECT_NEAR(disc.height(), 120, Tolerance);
    EXPECT_NEAR(mark.width(), 27, Tolerance);
    EXPECT_NEAR(disc.center().x(), centre.x(), Tolerance);
    EXPECT_NEAR(mark.center().y(), centre.y(), Tolerance);
    for (const auto& tick : drawing.LinesOf({TLayer::TicksTen}))
        EXPECT_NEAR(QLineF(centre, tick.To).length(), 60, Tolerance);
}

// Ink on white only: the exact drawing sets one line width and never fills.
TEST(ExactGeometry, DrawsNoFilledShapeAndOneLineWidth) {
    TSextantScaleMaker maker;
    FixedMetricsCanvas metrics;
    QString trace;
    QTextStream out(&trace);
    // Writes one trace line per canvas call into the string. The checks below read that text,
    // including six-decimal millimetre coordinates.
    TRecordingCanvas recorder(metrics, out, TTraceUnits::Millimetres);
    maker.Canvas = &recorder;
    // The fifth argument sets the line width to 0.25 mm, which the trace must show exactly once.
    maker.DrawScale(TExactPlacement(100, 105, 20, false, 0.25));
    // Without the flush, QTextStream's buffer may not have reached the string before it is
    // searched.
    out.flush();
    EXPECT_FALSE(trace.contains("Brush.Color")) << "a brush colour makes the brush solid";
    EXPECT_FALSE(trace.contains("Rectangle"));
    EXPECT_EQ(trace.count("Pen.Width"), 1);
    EXPECT_TRUE(trace.contains("Pen.Width 0.250000\n"));
    // The clear brush must be chosen before the first Ellipse, so no circle is drawn filled.
    EXPECT_TRUE(trace.indexOf("Brush.Style clear") < trace.indexOf("Ellipse"));
    EXPECT_TRUE(
        QRegularExpression("\nMoveTo -?\\d+\\.\\d{6} -?\\d+\\.\\d{6}\n").match(trace).hasMatch());
}

// A 210 x 297 mm sheet with 3.5 mm unprintable on every side, leaving a 203 x 290 mm printable
// area.
const TPageFrame A4{QSizeF(210, 297), QRectF(3.5, 3.5, 203, 290)};

// The largest radius whose whole drawing keeps 5 mm free inside the printable area, centred.
TEST(ExactLayout, FitToPageFillsThePrintableAreaLessTheSpare) {
    for (const TSetting& setting :
         {TSetting{0, true, 3}, TSetting{1, false, 2}, TSetting{2, true, 1}}) {
        TSextantScaleMaker maker;
        ApplyScaleOptions(maker, OptionsOf(setting));
        // Empty settings mean no radius is asked for, so the layout fits one to the page.
        const TExactScale scale(maker, {}, A4);
        // The room is the printable area less the 5 mm spare on every side.
        const QRectF room = A4.Printable.adjusted(5, 5, -5, -5);
        const QRectF bounds = scale.Bounds();
        EXPECT_GE(bounds.left(), room.left() - 1e-6) << setting;
        EXPECT_LE(bounds.right(), room.right() + 1e-6) << setting;
        EXPECT_GE(bounds.top(), room.top() - 1e-6) << setting;
        EXPECT_LE(bounds.bottom(), room.bottom() + 1e-6) << setting;
        // The fit must be tight in at least one direction; otherwise the radius could still grow.
        EXPECT_TRUE(std::abs(bounds.width() - room.width()) < 1e-4 ||
                    std::abs(bounds.height() - room.height()) < 1e-4)
            << setting << ": a larger radius would still fit";
        // The drawing's bounds are centred on the printable area, not on the paper.
        EXPECT_NEAR(bounds.center().x(), A4.Printable.center().x(), 1e-9);
        EXPECT_NEAR(bounds.center().y(), A4.Printable.center().y(), 1e-9);
    }
}

// The fit finds the largest radius that fits wherever it lies: against the largest radius on a
// page larger than any scale, and down to a page about as small as the caption allows.
TEST(ExactLayout, FitToPageFindsTheLargestRadiusThatFits) {
    // CheckRuler is switched off only for the smallest page.
    struct TCase {
        const char* Name;
        TPageFrame Page;
        bool CheckRuler;
    };
    for (const TCase& c :
         {TCase{"a 5 m page", {QSizeF(5000, 5000), QRectF(5, 5, 4990, 4990)}, true},
          TCase{"A4", A4, true}, TCase{"A6", {QSizeF(105, 148), QRectF(3.5, 3.5, 98, 141)}, true},
          TCase{"A6 landscape", {QSizeF(148, 105), QRectF(3.5, 3.5, 141, 98)}, true},
          TCase{"9 x 12 cm without the ruler",
                {QSizeF(90, 120), QRectF(3.5, 3.5, 83, 113)},
                false}}) {
        SCOPED_TRACE(c.Name);
        TSextantScaleMaker maker;
        ApplyScaleOptions(maker, OptionsOf({0, true, 3}));
        TExactSettings settings;
        settings.CheckRuler = c.CheckRuler;
        const TExactScale fitted(maker, settings, c.Page);
        // A fit that reached the maximum radius has no larger radius to test.
        if (fitted.Radius() == TExactSettings::MaximumRadiusMm)
            continue;
        // A radius 1e-6 mm above the fitted one must be refused, or the search stopped short. With
        // Tile off, an oversized radius is refused rather than spread over pages.
        settings.RadiusMm = fitted.Radius() + 1e-6;
        settings.Tile = false;
        EXPECT_THROW(TExactScale(maker, settings, c.Page), EScaleError)
            << "radius " << fitted.Radius() << " is not the largest that fits";
    }
    TSextantScaleMaker maker;
    ApplyScaleOptions(maker, OptionsOf({0, true, 3}));
    // The 5 m page reaches the maximum radius, so the skip in the loop above is exercised.
    EXPECT_EQ(TExactScale(maker, {}, {QSizeF(5000, 5000), QRectF(5, 5, 4990, 4990)}).Radius(),
              TExactSettings::MaximumRadiusMm);
}

TEST(ExactLayout, RadiusThatDoesNotFitNamesTheSizeItNeeds) {
    TSextantScaleMaker maker;
    ApplyScaleOptions(maker, OptionsOf({0, true, 3}));
    TExactSettings settings;
    // 400 mm is far too large for A4, so this layout must throw.
    settings.RadiusMm = 400;
    settings.Tile = false;
    try {
        TExactScale(maker, settings, A4);
        FAIL() << "a 400 mm sextant does not fit A4";
    } catch (const EScaleError& e) {
        const QString message = QString::fromUtf8(e.what());
        // The message gives the requested radius to one decimal and the printable size it had.
        EXPECT_TRUE(message.contains("radius 400.0 mm needs")) << message.toStdString();
        EXPECT_TRUE(message.contains("203.0 x 290.0 mm")) << message.toStdString();
        EXPECT_TRUE(message.contains("larger paper, landscape or a smaller radius"));
    }
    settings.RadiusMm = 100;
    const TExactScale fits(maker, settings, A4);
    // A radius that fits is kept exactly, not rounded to a fitted value.
    EXPECT_EQ(fits.Radius(), 100);
    // Laying out must not set the maker's canvas.
    EXPECT_EQ(maker.Canvas, nullptr) << "laying out leaves the maker's canvas alone";
}

// Where even the smallest radius does not fit, whether asked for or looked for, a smaller
// radius is not offered as the way out.
TEST(ExactLayout, NothingFitsOffersNoSmallerRadius) {
    TSextantScaleMaker maker;
    ApplyScaleOptions(maker, OptionsOf({0, true, 3}));
    // A 15 x 15 mm printable area, too small for the smallest radius.
    const TPageFrame tiny{QSizeF(22, 22), QRectF(3.5, 3.5, 15, 15)};
    // Both with no radius and with 10 mm asked for, the message names 10.0 mm, the smallest
    // radius. The advice offers smaller labels instead of a smaller radius.
    for (const std::optional<double> radius : {std::optional<double>(), std::optional(10.0)}) {
        SCOPED_TRACE(radius ? "radius 10 mm" : "no radius");
        TExactSettings settings;
        settings.RadiusMm = radius;
        settings.Tile = false;
        try {
            TExactScale(maker, settings, tiny);
            FAIL() << "a sextant does not fit 15 x 15 mm";
        } catch (const EScaleError& e) {
            const QString message = QString::fromUtf8(e.what());
            EXPECT_TRUE(message.contains("radius 10.0 mm needs")) << e.what();
            EXPECT_TRUE(message.contains("larger paper, landscape or smaller labels")) << e.what();
        }
    }
    // Nor where the pages it would take are too many, at the smallest radius or the CD's own.
    const TPageFrame narrow{QSizeF(18, 18), QRectF(3.5, 3.5, 11, 11)};
    for (const bool cd : {false, true}) {
        SCOPED_TRACE(cd ? "the CD" : "radius 10 mm");
        TSextantScaleMaker drawn;
        ApplyScaleOptions(drawn, OptionsOf({0, true, 3}, cd));
        TExactSettings settings;
        // The CD keeps its own radius, so only the sextant case sets 10 mm.
        if (!cd)
            settings.RadiusMm = 10;
        try {
            TExactScale(drawn, settings, narrow);
            FAIL() << "the scale would take more pages than are printed";
        } catch (const EScaleError& e) {
            const QString message = QString::fromUtf8(e.what());
            EXPECT_TRUE(message.contains("at most 64 pages are printed: choose a larger paper"))
                << e.what();
            EXPECT_FALSE(message.contains("smaller radius")) << e.what();
        }
    }
}

} // namespace

namespace {

// The check ruler: two bars of exactly 100 mm meeting at their zero, in a corner of the room,
// and no line of the scale running through either bar.
TEST(CheckRuler, StandsClearOfTheScaleWithBarsOfAHundredMillimetres) {
    for (const TSetting& setting : {TSetting{0, true, 3}, TSetting{1, false, 2}}) {
        TSextantScaleMaker maker;
        ApplyScaleOptions(maker, OptionsOf(setting));
        const TExactScale scale(maker, {}, A4);
        // On A4 the full 100 mm ruler fits.
        ASSERT_TRUE(scale.CheckRuler()) << setting;
        EXPECT_EQ(scale.CheckRuler()->Length(), 100);

        TLayerRecorder drawing;
        scale.Draw(drawing);
        const auto bars = drawing.LinesOf({TLayer::CheckRuler});
        // The first ruler line is taken as the horizontal bar. The vertical bar is the first later
        // ruler line longer than 99 mm, which skips the shorter ruler lines.
        ASSERT_GE(bars.size(), 2u);
        EXPECT_NEAR(QLineF(bars[0].From, bars[0].To).length(), 100, 1e-9);
        EXPECT_EQ(bars[0].From.y(), bars[0].To.y()) << "the first bar is horizontal";
        const auto vertical = std::find_if(bars.begin() + 1, bars.end(), [](const auto& line) {
            return QLineF(line.From, line.To).length() > 99;
        });
        ASSERT_NE(vertical, bars.end());
        EXPECT_NEAR(vertical->To.y() - vertical->From.y(), 100, 1e-9);
        // Exact equality: both bars must start at the same zero point.
        EXPECT_EQ(vertical->From, bars[0].From) << "the bars meet at their zero";

        // Every line of the scale is sampled at steps of 1/2000 of its length, and no sample may
        // fall inside either bar's extent as measured with the maker's font.
        const auto [horizontalBar, verticalBar] = scale.CheckRuler()->BarExtents(maker.Font);
        for (const auto& line : drawing.Lines) {
            if (line.Layer == TLayer::CheckRuler)
                continue;
            for (double t = 0; t <= 1; t += 1.0 / 2000) {
                const QPointF point = line.From + t * (line.To - line.From);
                EXPECT_FALSE(horizontalBar.contains(point) || verticalBar.contains(point))
                    << setting << ": the scale runs through the ruler";
            }
        }
    }
}

// On A6 a 40 mm radius leaves room only for a 50 mm ruler. Turning the ruler off gives none at
// all.
TEST(CheckRuler, ShortRulerWhereTheFullOneHasNoRoomAndNoneWhenOff) {
    TSextantScaleMaker maker;
    ApplyScaleOptions(maker, OptionsOf({0, true, 3}));
    const TPageFrame a6{QSizeF(105, 148), QRectF(3.5, 3.5, 98, 141)};
    TExactSettings settings;
    settings.RadiusMm = 40;
    const TExactScale small(maker, settings, a6);
    ASSERT_TRUE(small.CheckRuler());
    EXPECT_EQ(small.CheckRuler()->Length(), 50);
    settings.CheckRuler = false;
    EXPECT_FALSE(TExactScale(maker, settings, a6).CheckRuler());
}

// With a printer's correction and 8-point labels no corner of A4 has room for the ruler at
// the font's size: it shrinks its labels or slides along an edge rather than vanish, still
// clear of the scale; on a page with no room at all it says so.
TEST(CheckRuler, ShrinksOrSlidesBeforeItGivesUpAndThenSaysSo) {
    TSextantScaleMaker maker;
    ApplyScaleOptions(maker, OptionsOf({0, true, 3}));
    // Eight-point DejaVu Serif labels with a printer correction, on a printable area matching a
    // 3.53 mm margin.
    TFont font = maker.Font;
    font.Name = QStringLiteral("DejaVu Serif");
    font.Size = 8;
    maker.SetFont(font);
    TExactSettings settings;
    settings.RadiusMm = 160;
    settings.Correction = {1.0039, 0.9976};
    const TPageFrame pdfA4{QSizeF(210, 297), QRectF(3.53, 3.53, 202.94, 289.94)};
    const TExactScale scale(maker, settings, pdfA4);
    ASSERT_TRUE(scale.CheckRuler());
    // A ruler that shrinks or slides raises no warning.
    EXPECT_FALSE(scale.CheckRulerWarning());
    const int points = scale.CheckRuler()->LabelPoints();
    // The ruler's label points drop below the font's 8 but no lower than MinimumLabelPoints.
    EXPECT_TRUE(points >= TCheckRuler::MinimumLabelPoints && points < 8) << points;
    TExactCanvas metrics;
    TDrawingExtent drawing;
    // The plan's extent is built with exact metrics in the scale's placement, and neither bar may
    // touch it.
    scale.Plan().AddTo(drawing, metrics, scale.Placement());
    const auto [horizontal, vertical] = scale.CheckRuler()->BarExtents(maker.Font);
    EXPECT_FALSE(drawing.Touches(horizontal));
    EXPECT_FALSE(drawing.Touches(vertical));

    const TPageFrame a7Landscape{QSizeF(105, 74), QRectF(3.53, 3.53, 97.94, 66.94)};
    // On landscape A7 with a fitted radius there is no room for any ruler. The warning then says
    // so, but only when a ruler was asked for.
    const TExactScale cramped(maker, {}, a7Landscape);
    EXPECT_FALSE(cramped.CheckRuler());
    EXPECT_EQ(cramped.CheckRulerWarning(), TCheckRuler::NoRoomWarning());
    TExactSettings without;
    without.CheckRuler = false;
    EXPECT_FALSE(TExactScale(maker, without, a7Landscape).CheckRulerWarning())
        << "no ruler asked for, nothing to say";
}

} // namespace

namespace {

// An instrument beyond the presets, laid out on A4 and drawn in page millimetres.
struct TDesigned {
    // The recorded drawing together with the centre and radius the layout chose, so that angles
    // can be measured about the true centre.
    TLayerRecorder Drawing;
    QPointF Centre;
    double Radius;
};

// Lays out and draws on a 420 x 594 mm page with 5 mm margins, large enough for every radius used
// by the design tests.
TDesigned DrawnDesign(const TSetting& setting, const TExactSettings& settings) {
    TSextantScaleMaker maker;
    ApplyScaleOptions(maker, OptionsOf(setting));
    const TExactScale scale(maker, settings, TPageFrame{QSizeF(420, 594), QRectF(5, 5, 410, 584)});
    TDesigned designed{TLayerRecorder(), {scale.CentreX(), scale.CentreY()}, scale.Radius()};
    scale.Draw(designed.Drawing);
    return designed;
}

// The four main-tick layers, in the same set used by TickAnglesFollowTheirIndex.
std::vector<TLayerRecorder::TLine> MainTicksOf(const TLayerRecorder& drawing) {
    return drawing.LinesOf(
        {TLayer::TicksMinor, TLayer::TicksDegree, TLayer::TicksFive, TLayer::TicksTen});
}

// An arc of its own span: ticks from -(E + H) to E + H by 1/D, the last one drawn, and the long
// ticks and labels on whole tens of the reading whatever the span.
TEST(InstrumentDesign, ArcSpanFollowsTheTickAngleFormula) {
    struct TCase {
        double Arc;
        TSetting Setting;
    };
    // For an arc of 12.5 on {1, true, 1}: H = 12.5 and 2 * 21.5 * 1 + 1 = 44 ticks. For 33 on {0,
    // false, 6}: H = 16.5 and 307 ticks.
    for (const TCase& c :
         {TCase{72, {0, true, 3}}, TCase{70, {2, false, 2}}, TCase{12.5, {1, true, 1}},
          TCase{180, {0, false, 4}}, TCase{33, {0, false, 6}}}) {
        TExactSettings settings;
        settings.RadiusMm = 100;
        settings.CheckRuler = false;
        settings.Design.ArcDeg = c.Arc;
        const TDesigned designed = DrawnDesign(c.Setting, settings);
        // The arc is given in drawing degrees and doubled into reading degrees for a mirror
        // instrument.
        const double m = c.Setting.Mirror ? 2 : 1, H = c.Arc / 2 * m, E = 9;
        const int D = c.Setting.Divisions;
        const auto ticks = MainTicksOf(designed.Drawing);
        ASSERT_EQ(ticks.size(), std::size_t(std::lround(2 * (E + H) * D) + 1)) << c.Arc;
        // The first and last ticks lie at minus and plus (E + H) / m drawing degrees.
        EXPECT_NEAR(AngleAbout(designed.Centre, ticks.front().To), -(E + H) / m, Tolerance);
        EXPECT_NEAR(AngleAbout(designed.Centre, ticks.back().To), (E + H) / m, Tolerance);
        EXPECT_NEAR(QLineF(designed.Centre, ticks.back().To).length(), 100, Tolerance);
        QStringList labels;
        for (const auto& text : designed.Drawing.Texts)
            if (text.Layer == TLayer::Labels)
                labels << text.Text;
        // Whatever the span, a label "0" must appear, and every label must be a whole ten.
        EXPECT_TRUE(labels.contains("0")) << c.Arc << ": " << labels.join(' ').toStdString();
        for (const QString& label : labels)
            EXPECT_EQ(label.toInt() % 10, 0) << c.Arc << ": " << label.toStdString();
    }
}

// N = (3600 / step) / D vernier divisions spanning exactly N - 1 main divisions.
TEST(InstrumentDesign, VernierStepGivesItsDivisionsOverOneMainDivisionLess) {
    struct TCase {
        int Step;
        TSetting Setting;
        int N;
    };
    // N follows (3600 / step) / D. A 30 s step with D = 3 gives 120 / 3 = 40, and a 6 s step with
    // D = 10 gives 600 / 10 = 60.
    for (const TCase& c :
         {TCase{30, {0, true, 3}, 40}, TCase{20, {2, false, 2}, 90}, TCase{15, {1, true, 4}, 60},
          TCase{10, {0, true, 6}, 60}, TCase{6, {0, false, 10}, 60}, TCase{60, {0, true, 3}, 20}}) {
        TExactSettings settings;
        settings.RadiusMm = 200;
        settings.CheckRuler = false;
        settings.Design.VernierStepSeconds = c.Step;
        const TDesigned designed = DrawnDesign(c.Setting, settings);
        const double m = c.Setting.Mirror ? 2 : 1;
        const int D = c.Setting.Divisions;
        const auto vernier = designed.Drawing.LinesOf({TLayer::VernierTicks});
        ASSERT_EQ(vernier.size(), std::size_t(c.N + 1)) << c.Step;
        // The span is taken front minus back in drawing degrees, then times m in reading degrees.
        // For a 30 s step and D = 3 it is 39 / 3 = 13.
        const double span = AngleAbout(designed.Centre, vernier.front().To) -
                            AngleAbout(designed.Centre, vernier.back().To);
        EXPECT_NEAR(span * m, double(c.N - 1) / D, Tolerance) << c.Step;
        // Vernier labels must count minutes and never exceed 60.
        EXPECT_EQ(designed.Drawing.Texts.end(),
                  std::find_if(designed.Drawing.Texts.begin(), designed.Drawing.Texts.end(),
                               [](const auto& text) {
                                   return text.Layer == TLayer::VernierLabels &&
                                          text.Text.toInt() > 60;
                               }))
            << "vernier labels count minutes, not steps";
    }
    TExactSettings settings;
    settings.RadiusMm = 200;
    settings.Design.VernierStepSeconds = 20;
    // A 20 s step gives 180 divisions per degree, and 180 / 7 is not whole, so the layout must
    // throw.
    EXPECT_THROW(DrawnDesign({0, true, 7}, settings), EScaleError) << "180 / 7 is not whole";
}

// The drum: 60 ticks 6 degrees apart ending on its circle, the index below it, a fixed vernier
// of n divisions (n - 1)/n of a drum division apart; the arc in whole degrees, no vernier on it.
TEST(InstrumentDesign, DrumHasSixtyTicksAndItsVernier) {
    for (const int n : {0, 5, 10}) {
        TExactSettings settings;
        settings.RadiusMm = 150;
        settings.CheckRuler = false;
        // A 32 mm drum, so its ticks end 16 mm from its centre, with n vernier divisions; n = 0
        // draws no vernier.
        settings.Drum = TDrumSettings{32, n};
        const TDesigned designed = DrawnDesign({0, true, 3}, settings);
        const auto& drawing = designed.Drawing;
        // With a drum the arc has no minor ticks and no vernier. The main ticks fall on whole
        // degrees: 2 * (9 + 60) + 1 = 139 for the mirror sextant, although D is 3.
        EXPECT_TRUE(drawing.LinesOf({TLayer::TicksMinor, TLayer::VernierTicks}).empty());
        EXPECT_EQ(MainTicksOf(drawing).size(), std::size_t(2 * (9 + 60) + 1));

        const auto circle =
            std::find_if(drawing.Ellipses.begin(), drawing.Ellipses.end(),
                         [](const auto& e) { return e.first == TLayer::DrumTicks; });
        ASSERT_NE(circle, drawing.Ellipses.end());
        EXPECT_NEAR(circle->second.width(), 32, Tolerance);
        // The drum is measured about its own circle's centre, not the arc's.
        const QPointF centre = circle->second.center();
        const auto ticks = drawing.LinesOf({TLayer::DrumTicks});
        ASSERT_EQ(ticks.size(), 61u) << "60 ticks and the index mark";
        for (int k = 0; k < 60; ++k) {
            EXPECT_NEAR(QLineF(centre, ticks[k].To).length(), 16, Tolerance);
            // Drum tick k lies at -6k drawing degrees, brought into range by remainder, so tick 10
            // sits at -60.
            EXPECT_NEAR(std::remainder(AngleAbout(centre, ticks[k].To) + 6.0 * k, 360), 0,
                        Tolerance)
                << "drum tick " << k;
        }
        // The 61st drum line is the index, straight down.
        EXPECT_NEAR(AngleAbout(centre, ticks[60].To), 0, Tolerance) << "the index below";
        const auto vernier = drawing.LinesOf({TLayer::DrumVernier});
        ASSERT_EQ(vernier.size(), std::size_t(n));
        for (int j = 0; j < n; ++j)
            EXPECT_NEAR(AngleAbout(centre, vernier[j].From), -(j + 1) * 6.0 * (n - 1) / n,
                        Tolerance);
        // No drum label may stand further than the drum's 16 mm radius from its centre.
        EXPECT_EQ(drawing.Texts.end(),
                  std::find_if(drawing.Texts.begin(), drawing.Texts.end(),
                               [&](const auto& text) {
                                   return text.Layer == TLayer::DrumLabels &&
                                          QLineF(centre, text.Origin).length() > 16;
                               }))
            << "the drum's labels stand inside it";
        // The drum circle grown by 4 mm on each side must hold no endpoint of the arc, the
        // ten-degree ticks or the radials.
        const QRectF drum = circle->second.adjusted(-4, -4, 4, 4);
        for (const auto& line : drawing.LinesOf({TLayer::Arc, TLayer::TicksTen, TLayer::Radials}))
            EXPECT_FALSE(drum.contains(line.From) || drum.contains(line.To)) << "beside the arc";
    }
}

// A printer's correction multiplies the whole page about its origin: the CD disc's outline
// becomes 120·fx by 120·fy, every line lands where the uncorrected one would, times the
// factors (but for the radials' breaks about the labels, which keep their size), and the
// ruler's label says what correction is in force.
TEST(PrinterCorrection, ScalesThePageAboutItsOrigin) {
    TSextantScaleMaker maker;
    // The CD layout on A4, corrected by 1.004 across and 0.998 down.
    ApplyScaleOptions(maker, OptionsOf({0, true, 1}, true));
    TExactSettings settings;
    settings.Correction = {1.004, 0.998};
    const TExactScale corrected(maker, settings, A4);
    TLayerRecorder drawn;
    corrected.Draw(drawn);

    // Returns the first Disc ellipse, or an empty rectangle if there is none.
    const auto disc = [](const TLayerRecorder& recorder) {
        for (const auto& [layer, box] : recorder.Ellipses)
            if (layer == TLayer::Disc)
                return box;
        return QRectF();
    };
    EXPECT_NEAR(disc(drawn).width(), 120 * 1.004, Tolerance);
    EXPECT_NEAR(disc(drawn).height(), 120 * 0.998, Tolerance);
    // Scaling is about the page origin, not the disc's centre. The uncorrected left edge CentreX -
    // 60 is multiplied by 1.004.
    EXPECT_NEAR(disc(drawn).left(), (corrected.CentreX() - 60) * 1.004, Tolerance);
    EXPECT_NEAR(disc(drawn).top(), (corrected.CentreY() - 60) * 0.998, Tolerance);
    // The radials are left out: they break about the labels, which keep their size.
    const auto scaleLines = [](const TLayerRecorder& recorder) {
        return recorder.LinesOf(
            {TLayer::TicksMinor, TLayer::TicksFive, TLayer::TicksTen, TLayer::VernierTicks});
    };
    // The same scale uncorrected, about the centre the corrected layout chose.
    const auto before = scaleLines(DrawnExactly(OptionsOf({0, true, 1}, true), corrected.Radius(),
                                                {corrected.CentreX(), corrected.CentreY()}));
    const auto after = scaleLines(drawn);
    ASSERT_EQ(before.size(), after.size());
    for (std::size_t k = 0; k < before.size(); ++k) {
        // Only the To ends are compared, one by one in drawing order.
        EXPECT_NEAR(after[k].To.x(), before[k].To.x() * 1.004, Tolerance);
        EXPECT_NEAR(after[k].To.y(), before[k].To.y() * 0.998, Tolerance);
    }

    ASSERT_TRUE(corrected.CheckRuler());
    const auto bars = drawn.LinesOf({TLayer::CheckRuler});
    const double length = corrected.CheckRuler()->Length();
    // The first bar is drawn Length * 1.004 long, so that it prints at its true length after the
    // printer's distortion.
    EXPECT_NEAR(bars[0].To.x() - bars[0].From.x(), length * 1.004, Tolerance)
        << "true millimetres once the printer has shrunk them";
    const QString label =
        QString::number(length) + " mm — corrected for this printer: x 100.40 %, y 99.80 %";
    const bool labelled = std::any_of(drawn.Texts.begin(), drawn.Texts.end(),
                                      [&](const auto& text) { return text.Text == label; });
    EXPECT_TRUE(labelled);
}

// The room a corrected drawing keeps: the printable area less the spare, both as printed.
QRectF CorrectedRoom(const QRectF& printable, const TPrinterCalibration& correction) {
    // The spare is scaled per axis by the correction and shrunk by 1e-6 as tolerance. With X =
    // 1.1, the left edge moves in by 1.1 times the spare, less 1e-6.
    const double x = TExactSettings::SpareMm * correction.X;
    const double y = TExactSettings::SpareMm * correction.Y;
    return printable.adjusted(x - 1e-6, y - 1e-6, 1e-6 - x, 1e-6 - y);
}

// Formats left, top, right and bottom for failure messages.
std::string Corners(const QRectF& r) {
    return QStringLiteral("%1 %2 %3 %4")
        .arg(r.left())
        .arg(r.top())
        .arg(r.right())
        .arg(r.bottom())
        .toStdString();
}

// The correction stretches the drawing but not its texts: laid out on the page, fitted or at a
// radius of several pages, every line and text cell as drawn (the drum's own page too) still
// keeps its spare inside the printable area as printed, however large the labels; and each
// printed page shows exactly its printable area of the sheet, its neighbours sharing the
// overlap as corrected.
TEST(PrinterCorrection, CorrectedDrawingStaysOnThePage) {
    // An A0 sheet, big enough for a layout with 1000-point labels.
    const TPageFrame A0{QSizeF(841, 1189), QRectF(3.5, 3.5, 834, 1182)};
    const TSetting sextant{0, true, 3}, octant{2, true, 3};
    struct TCase {
        TPrinterCalibration Correction;
        int FontSize;
        TPageFrame Page;
        std::optional<double> Radius;
        std::optional<TDrumSettings> Drum;
        TSetting Instrument;
    };
    // The cases cover corrections at the accepted limits 0.9 and 1.1, labels from 6 to 1000
    // points, a 400 mm radius that must tile on A4, and an octant with a 120 mm drum of 10
    // divisions.
    const TCase cases[] = {
        {{1.1, 0.9}, 6, A4, {}, {}, sextant},
        {{0.9, 1.1}, 6, A4, {}, {}, sextant},
        {{0.9345, 0.9345}, 40, A4, {}, {}, sextant},
        {{1.1, 0.9}, 24, A4, {}, {}, sextant},
        {{0.9, 1.1}, 24, A4, {}, {}, sextant},
        {{0.9345, 0.9345}, 1000, A0, {}, {}, sextant},
        {{0.92, 0.95}, 30, A4, 400, {}, sextant},
        {{0.93, 0.91}, 16, A4, 190, TDrumSettings{120, 10}, octant},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(QStringLiteral("x %1, y %2, %3 pt, radius %4")
                         .arg(c.Correction.X)
                         .arg(c.Correction.Y)
                         .arg(c.FontSize)
                         .arg(c.Radius.value_or(0))
                         .toStdString());
        TSextantScaleMaker maker;
        ApplyScaleOptions(maker, OptionsOf(c.Instrument));
        TFont font = maker.Font;
        font.Size = c.FontSize;
        maker.SetFont(font);
        TExactSettings settings;
        settings.Correction = c.Correction;
        settings.RadiusMm = c.Radius;
        settings.Drum = c.Drum;
        // Lets the drum move to a page of its own; the drum case asserts that it did.
        settings.DrumMayTakeItsOwnPage = true;
        const TExactScale scale(maker, settings, c.Page);
        if (c.Drum) {
            ASSERT_TRUE(scale.DrumOnItsOwnPage());
        }

        TBoundsCanvas drawn;
        scale.Draw(drawn);
        // The printable area of the whole sheet as printed, which for a tiled layout spans every
        // tile.
        const QRectF sheet = scale.PrintedSheet().Printable;
        EXPECT_TRUE(CorrectedRoom(sheet, c.Correction).contains(drawn.Bounds()))
            << Corners(drawn.Bounds()) << " on " << Corners(sheet);
        if (scale.DrumOnItsOwnPage()) {
            TBoundsCanvas drum;
            // The drum's own page is checked against a single page's printable area.
            scale.DrawDrumPage(drum);
            EXPECT_TRUE(CorrectedRoom(c.Page.Printable, c.Correction).contains(drum.Bounds()))
                << Corners(drum.Bounds());
        }

        const TTileLayout& tiles = scale.Tiles();
        // Only the 400 mm radius tiles.
        EXPECT_EQ(tiles.Tiled(), c.Radius == 400.0);
        for (int row = 0; row < tiles.Rows(); ++row)
            for (int column = 0; column < tiles.Columns(); ++column) {
                // Each printed tile, moved onto its page, must cover exactly the page's printable
                // area.
                const QRectF shown = scale.PrintedTile(row, column)
                                         .translated(scale.PrintedSheetToPage(row, column));
                EXPECT_NEAR(shown.left(), c.Page.Printable.left(), 1e-9);
                EXPECT_NEAR(shown.top(), c.Page.Printable.top(), 1e-9);
                EXPECT_NEAR(shown.right(), c.Page.Printable.right(), 1e-9);
                EXPECT_NEAR(shown.bottom(), c.Page.Printable.bottom(), 1e-9);
                // Across each column boundary, neighbouring tiles overlap by OverlapMm scaled by
                // the X correction.
                if (column > 0) {
                    EXPECT_NEAR(scale.PrintedTile(row, column - 1).right() -
                                    scale.PrintedTile(row, column).left(),
                                TTileLayout::OverlapMm * c.Correction.X, 1e-9);
                }
            }
    }
}

TEST(PrinterCorrection, RefusesAPageScaledToFit) {
    struct TCase {
        TPrinterCalibration Calibration;
        bool Refused;
    };
    // Factors from 0.9 to 1.1 on both axes are accepted, just outside that range is refused, and
    // an infinite or NaN factor is refused.
    const TCase cases[] = {
        {{1, 1}, false},       {{0.9, 1.1}, false},  {{0.8999, 1}, true}, {{1, 1.1001}, true},
        {{0.96, 0.96}, false}, {{1 / 0.0, 1}, true}, {{1, NAN}, true},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(!c.Calibration.Refusal().isEmpty(), c.Refused)
            << c.Calibration.X << " " << c.Calibration.Y;
    // A measured pair differing by more than a tenth (180 against 160), with the other pair
    // matching (250 and 250), is taken for a page scaled to fit.
    EXPECT_TRUE(TPrinterCalibration::FromMeasured(180, 160, 250, 250)
                    .Refusal()
                    .contains("the page was probably scaled to fit: print at 100 %"));
}

// The calibration page's bars: 180 and 250 mm on A4 whatever the printer's margins, shorter
// on smaller paper, whole centimetres, inside the printable area with their labels, meeting at
// their zero.
TEST(CalibrationPage, BarsFitThePaper) {
    struct TCase {
        TPageFrame Page;
        double Across, Down;
    };
    // A4 gives 180 and 250 mm whether its margin is 10 or 3.5 mm. The 74 x 105 mm case checks no
    // lengths, only that the lengths are whole centimetres and that the drawing fits.
    const TCase cases[] = {
        {{QSizeF(210, 297), QRectF(10, 10, 190, 277)}, 180, 250},
        {A4, 180, 250},
        {{QSizeF(297, 210), QRectF(10, 10, 277, 190)}, 260, 160},
        {{QSizeF(148, 210), QRectF(10, 10, 128, 190)}, 110, 160},
        {{QSizeF(215.9, 279.4), QRectF(6.35, 6.35, 203.2, 266.7)}, 180, 230},
        {{QSizeF(74, 105), QRectF(10, 10, 54, 85)}, 0, 0},
    };
    for (const TCase& c : cases) {
        const TCalibrationPage page(c.Page);
        if (c.Across > 0) {
            EXPECT_EQ(page.HorizontalLength(), c.Across) << c.Page.Paper.width();
            EXPECT_EQ(page.VerticalLength(), c.Down) << c.Page.Paper.width();
        }
        // Both lengths must be whole centimetres, in every case.
        EXPECT_EQ(std::fmod(page.HorizontalLength(), 10), 0);
        EXPECT_EQ(std::fmod(page.VerticalLength(), 10), 0);

        TLayerRecorder drawn;
        page.Draw(drawn);
        const auto bars = drawn.LinesOf({TLayer::CheckRuler});
        ASSERT_FALSE(bars.empty());
        // The first ruler line is the horizontal bar. The vertical bar is the first vertical ruler
        // line longer than 5 mm, so shorter lines are skipped.
        EXPECT_NEAR(QLineF(bars[0].From, bars[0].To).dx(), page.HorizontalLength(), Tolerance);
        const auto vertical = std::find_if(bars.begin(), bars.end(), [](const auto& line) {
            return line.From.x() == line.To.x() && QLineF(line.From, line.To).length() > 5;
        });
        ASSERT_NE(vertical, bars.end());
        EXPECT_NEAR(vertical->To.y() - vertical->From.y(), page.VerticalLength(), Tolerance);
        // Both bars start at the same zero point.
        EXPECT_EQ(vertical->From, bars[0].From);

        // The bounds include the labels, and are checked against the printable area only where
        // lengths are given.
        TBoundsCanvas bounds;
        page.Draw(bounds);
        if (c.Across > 0) {
            EXPECT_TRUE(c.Page.Printable.contains(bounds.Bounds())) << c.Page.Paper.width();
        }
    }
}

} // namespace
