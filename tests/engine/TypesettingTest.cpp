// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/page/CalibrationPage.h"
#include "engine/page/ExactScale.h"
#include "engine/scale/DrawingExtent.h"
#include "engine/scale/Legibility.h"
#include "engine/scale/ScaleSetup.h"
#include "engine/scale/SextantScaleMaker.h"
#include "engine/surfaces/BoundsCanvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

namespace {

// The exported PDF's pages: the paper with Qt's 10-point margins.
TPageFrame PdfPage(double width, double height) {
    // Ten points in millimetres, at 25.4 mm per inch and 72 points per inch, so about 3.53 mm. On
    // A4 the printable rectangle is then about 202.94 by 289.94 mm.
    const double margin = 25.4 * 10 / 72;
    // The frame pairs the whole paper with a printable rectangle inset by the same margin on all
    // four sides.
    return {QSizeF(width, height), QRectF(margin, margin, width - 2 * margin, height - 2 * margin)};
}
// A4 is also the page a TCase falls back to when a row in Cases names no paper.
const TPageFrame A4 = PdfPage(210, 297);
const TPageFrame Letter = PdfPage(215.9, 279.4);
const TPageFrame A3 = PdfPage(297, 420);

// One row of the parameterised suite. Name both labels the generated test and is what gtest prints
// for the parameter.
struct TCase {
    std::string Name;
    TScaleOptions Options;
    TExactSettings Settings;
    TPageFrame Page = A4;

    // Without this, gtest would print a failing parameter as raw bytes; with it, only the case's
    // name is shown.
    friend std::ostream& operator<<(std::ostream& out, const TCase& c) { return out << c.Name; }
};

// Only these four options are set; every other field keeps its TScaleOptions default.
TScaleOptions Instrument(TInstrumentType type, bool mirror = true, int divisions = 3,
                         bool cd = false) {
    TScaleOptions options;
    options.InstrumentType = type;
    options.MirrorSextant = mirror;
    options.DivPerDegree = divisions;
    options.CDSextant = cd;
    return options;
}

// An empty optional leaves RadiusMm unset, as in the rows that pass {} for the radius.
TExactSettings At(std::optional<double> radius) {
    TExactSettings settings;
    settings.RadiusMm = radius;
    return settings;
}

// The vernier rows pass an arc of 0 and vary only the step in seconds.
TExactSettings Designed(std::optional<double> radius, double arcDeg, int stepSeconds) {
    TExactSettings settings = At(radius);
    settings.Design.ArcDeg = arcDeg;
    settings.Design.VernierStepSeconds = stepSeconds;
    return settings;
}

// Every drum row built here allows the drum a page of its own, so the clash check also covers a
// drum moved off the scale's page.
TExactSettings WithDrum(std::optional<double> radius, double diameter, int vernier) {
    TExactSettings settings = At(radius);
    settings.Drum = TDrumSettings{diameter, vernier};
    settings.DrumMayTakeItsOwnPage = true;
    return settings;
}

// X and Y are taken in that order as the printer correction's two factors.
TExactSettings Corrected(std::optional<double> radius, double x, double y) {
    TExactSettings settings = At(radius);
    settings.Correction = {x, y};
    return settings;
}

// Leaves the radius unset and changes only how labels are inked and how wide lines are.
TExactSettings InMode(TTextMode mode, double lineWidth) {
    TExactSettings settings;
    settings.TextMode = mode;
    settings.LineWidthMm = lineWidth;
    return settings;
}

// Combines the layout, the vernier piece and the cut lines with a radius, as the band and piece
// rows need.
TExactSettings Workshop(std::optional<double> radius, TScaleLayout layout, TVernierPiece piece,
                        bool cutLines) {
    TExactSettings settings = At(radius);
    settings.Layout = layout;
    settings.VernierPiece = piece;
    settings.CutLines = cutLines;
    return settings;
}

// The three instrument types as plain values of TInstrumentType, used by Instrument() and the
// tables below.
const TInstrumentType Sextant = 0, Quadrant = 1, Octant = 2;

// Each row becomes one test. A row without a fourth field prints on A4. The rows cover radii from
// 10 to 700 mm, drums from 10 to 120 mm, four papers, corrections, layouts and text modes.
const TCase Cases[] = {
    {"fitted sextant", Instrument(Sextant), {}},
    {"fitted quadrant, 4 divisions", Instrument(Quadrant, true, 4), {}},
    {"fitted octant, 2 divisions", Instrument(Octant, true, 2), {}},
    {"fitted plain sextant, 1 division", Instrument(Sextant, false, 1), {}},
    {"plain quadrant, 6 divisions", Instrument(Quadrant, false, 6), {}},
    {"quadrant at 95.5 mm", Instrument(Quadrant), At(95.5)},
    {"sextant at 45 mm", Instrument(Sextant), At(45)},
    {"octant at 60 mm, 4 divisions", Instrument(Octant, true, 4), At(60)},
    {"sextant at 40 mm", Instrument(Sextant), At(40)},
    {"sextant at 30 mm", Instrument(Sextant), At(30)},
    {"sextant at 20 mm", Instrument(Sextant), At(20)},
    {"sextant at 12 mm", Instrument(Sextant), At(12)},
    {"sextant at 10 mm", Instrument(Sextant), At(10)},
    {"quadrant at 20 mm", Instrument(Quadrant), At(20)},
    {"octant at 15 mm, 2 divisions", Instrument(Octant, true, 2), At(15)},
    {"plain quadrant at 25 mm, 6 divisions", Instrument(Quadrant, false, 6), At(25)},
    {"CD, 1 division", Instrument(Sextant, true, 1, true), {}},
    {"CD, 2 divisions", Instrument(Sextant, true, 2, true), {}},
    {"CD, 3 divisions", Instrument(Sextant, true, 3, true), {}},
    {"CD, 4 divisions", Instrument(Sextant, true, 4, true), {}},
    {"arc of 10 degrees at 300 mm", Instrument(Sextant), Designed(300, 10, 60)},
    {"arc of 72 degrees", Instrument(Sextant), Designed({}, 72, 60)},
    {"plain arc of 150 degrees", Instrument(Sextant, false), Designed({}, 150, 60)},
    {"arc of 180 degrees", Instrument(Sextant), Designed({}, 180, 60)},
    {"plain arc of 180 degrees", Instrument(Sextant, false, 2), Designed({}, 180, 60)},
    {"30-second vernier", Instrument(Sextant, true, 2), Designed({}, 0, 30)},
    {"20-second vernier", Instrument(Sextant, true, 3), Designed({}, 0, 20)},
    {"15-second vernier at 120 mm", Instrument(Quadrant, true, 4), Designed(120, 0, 15)},
    {"10-second vernier", Instrument(Sextant, true, 6), Designed({}, 0, 10)},
    {"6-second vernier", Instrument(Sextant, true, 6), Designed({}, 0, 6)},
    {"20-second vernier at 150 mm", Instrument(Octant, true, 3), Designed(150, 0, 20)},
    {"drum", Instrument(Sextant), WithDrum({}, 40, 0)},
    {"drum with its 0.2' vernier", Instrument(Sextant), WithDrum(150, 40, 5)},
    {"drum with its 0.1' vernier", Instrument(Quadrant), WithDrum({}, 60, 10)},
    {"drum on a page of its own", Instrument(Sextant), WithDrum(190, 120, 10)},
    {"drum of 30 mm, vernier 0", Instrument(Sextant), WithDrum(150, 30, 0)},
    {"drum of 30 mm, vernier 5", Instrument(Sextant), WithDrum(150, 30, 5)},
    {"drum of 30 mm, vernier 10", Instrument(Sextant), WithDrum(150, 30, 10)},
    {"drum of 20 mm, vernier 0", Instrument(Sextant), WithDrum(150, 20, 0)},
    {"drum of 20 mm, vernier 5", Instrument(Sextant), WithDrum(150, 20, 5)},
    {"drum of 20 mm, vernier 10", Instrument(Sextant), WithDrum(150, 20, 10)},
    {"drum of 10 mm, vernier 0", Instrument(Sextant), WithDrum(150, 10, 0)},
    {"drum of 10 mm, vernier 5", Instrument(Sextant), WithDrum(150, 10, 5)},
    {"drum of 10 mm, vernier 10", Instrument(Sextant), WithDrum(150, 10, 10)},
    {"quadrant at 400 mm", Instrument(Quadrant), At(400)},
    {"octant at 400 mm", Instrument(Octant), At(400)},
    {"octant at 700 mm", Instrument(Octant), At(700)},
    {"sextant at 400 mm on Letter", Instrument(Sextant), At(400), Letter},
    {"sextant at 300 mm on A3", Instrument(Sextant), At(300), A3},
    {"quadrant at 500 mm on A3", Instrument(Quadrant, true, 4), At(500), A3},
    {"corrected sextant", Instrument(Sextant), Corrected({}, 1.004, 0.998)},
    {"corrected octant at 400 mm", Instrument(Octant), Corrected(400, 0.95, 1.05)},
    {"the band alone", Instrument(Sextant),
     Workshop({}, TScaleLayout::Band, TVernierPiece::Off, true)},
    {"the band and its vernier piece at 300 mm", Instrument(Octant),
     Workshop(300, TScaleLayout::Band, TVernierPiece::On, true)},
    {"the vernier as a piece of its own", Instrument(Quadrant),
     Workshop({}, TScaleLayout::WholePage, TVernierPiece::Only, false)},
    {"outlined labels", Instrument(Sextant), InMode(TTextMode::Outline, 0.1)},
    {"engraved labels, 0.3 mm lines", Instrument(Quadrant), InMode(TTextMode::Stroke, 0.3)},
};

// The fixture adds nothing; it exists only so TEST_P can take a TCase.
class Typesetting : public ::testing::TestWithParam<TCase> {};

// No label's glyphs come within a tenth of its size of any other ink, and no register mark,
// page label, caption or check-ruler label within 1 mm of the ink of another part: read from
// the very drawing every page prints.
TEST_P(Typesetting, NothingTouchesAnything) {
    const TCase& c = GetParam();
    TSextantScaleMaker maker;
    // The maker must be configured before TExactScale is built from it, since the scale is built
    // from the maker's state.
    ApplyScaleOptions(maker, c.Options);
    const TExactScale scale(maker, c.Settings, c.Page);
    // Each clash is reported as its own non-fatal failure, so a case shows all its clashes rather
    // than stopping at the first.
    for (const QString& clash : scale.Clashes())
        ADD_FAILURE() << clash.toStdString();
}

// gtest accepts only letters, digits and underscores in parameter names, so every other character
// becomes '_'. For example, "CD, 1 division" becomes "CD__1_division". The names must stay
// distinct after this mapping, or gtest rejects the suite.
INSTANTIATE_TEST_SUITE_P(Settings, Typesetting, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<TCase>& info) {
                             std::string name;
                             for (const char c : info.param.Name)
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

// Where the divisions are short for the labels, the main scale's and the drum vernier's labels
// take a smaller size, down to 4 points, and then fewer of them (the scale's ends, the drum's
// 1' always among them), and the legibility line says so.
TEST(Typesetting, ShortDivisionsTakeSmallerLabelsThenFewer) {
    // This local TCase hides the suite's TCase. An empty Drum means the row checks the main
    // scale's labels.
    struct TCase {
        double Radius;
        std::optional<double> Drum;
        bool Shrunk, Thinned;
    };
    // The expectations read as follows. A radius of 60 mm keeps full-size labels, 40 mm shrinks
    // them, and 20 and 10 mm shrink and also thin them. On the 150 mm drum rows, a 60 mm drum
    // needs neither, 40 mm shrinks, and 20 and 10 mm thin without shrinking.
    const TCase cases[] = {
        {60, {}, false, false}, {40, {}, true, false},   {20, {}, true, true},
        {10, {}, true, true},   {150, 60, false, false}, {150, 40, true, false},
        {150, 20, false, true}, {150, 10, false, true},
    };
    for (const TCase& c : cases) {
        // Both traces tag every failure with its row; a drum of 0 marks a main-scale row.
        SCOPED_TRACE(c.Radius);
        SCOPED_TRACE(c.Drum.value_or(0));
        TSextantScaleMaker maker;
        ApplyScaleOptions(maker, Instrument(Sextant));
        // The drum rows all use the 5-division drum vernier.
        const TExactScale scale(maker, c.Drum ? WithDrum(c.Radius, *c.Drum, 5) : At(c.Radius), A4);
        EXPECT_TRUE(scale.Clashes().empty());
        const TLabelling& labels =
            c.Drum ? scale.Drum()->Plan().VernierLabels : scale.Plan().MainLabels;
        EXPECT_EQ(labels.Shrunk(), c.Shrunk);
        EXPECT_EQ(labels.Thinned(), c.Thinned);
        // Shrinking never goes below the minimum size, whether or not the labels are then thinned.
        EXPECT_GE(labels.Points, TLabelling::MinimumPoints);
        std::vector<QString> texts;
        for (const TPlannedTick& tick :
             c.Drum ? scale.Drum()->Plan().VernierTicks : scale.Plan().MainTicks)
            if (tick.Label) {
                texts.push_back(tick.Label->Text);
                // Drum labels such as "1'" are not integers, so the multiple-of-Every check runs
                // only on the main scale.
                if (!c.Drum) {
                    // "120" is exempt because it stays as the scale's end whatever Every is.
                    EXPECT_TRUE(tick.Label->Text.toInt() % labels.Every == 0 ||
                                tick.Label->Text == "120")
                        << tick.Label->Text.toStdString();
                }
            }
        // An ASSERT inside this loop returns from the whole test, so the remaining rows are
        // skipped after a failure.
        ASSERT_FALSE(texts.empty());
        // A thinned drum vernier keeps only its 1' label.
        if (c.Drum && c.Thinned) {
            EXPECT_EQ(texts, std::vector<QString>{"1'"});
        }
        if (!c.Drum) {
            // Plan order runs from the 120 end down to 0, so the two ends sit first and last.
            EXPECT_EQ(texts.front(), "120");
            EXPECT_EQ(texts.back(), "0");
        }
        const std::optional<QString> warning = TLegibility::ExactWarning(scale, true, 2400, 0.1);
        const QString said = c.Drum ? "The drum's vernier divisions are short for its labels"
                                    : "The scale's divisions are short for its labels";
        // An absent warning counts as empty text. The phrase must appear exactly when the labels
        // were shrunk or thinned.
        EXPECT_EQ(warning.value_or(QString()).contains(said), c.Shrunk || c.Thinned)
            << warning.value_or(QString()).toStdString();
    }
}

// The rule measures the white between inks: a line's edge (it ends flat), a circle's ring, a
// text's glyph box. A text of 6 points asks 0.212 mm, free-standing ink 1 mm from other parts.
TEST(Typesetting, TheRuleMeasuresTheWhiteBetweenInks) {
    // Six points is about 2.117 mm, so a tenth of it is about 0.2117 mm. The label rows at 0.213
    // and 0.211 sit on either side of that.
    const double sixPoints = 6 * 25.4 / 72;
    const QRectF glyphs(0, 0, 2, 1.5); // in the text's frame, its corner on the origin
    struct TCase {
        const char* Name;
        double LineGap; // from the glyph box's left edge to the line's edge
        bool Free;      // the text stands free, in a part of its own
        double Turn;    // of the text about its corner
        bool Clash;
    };
    // Free text asks 1 mm instead, which the caption rows at 1.001 and 0.99 straddle. At a gap of
    // 0.213, a turn of +30 about the corner must clear the line and a turn of -30 must reach it.
    const TCase cases[] = {
        {"a label just clear", 0.213, false, 0, false},
        {"a label too near", 0.211, false, 0, true},
        {"a label on the line", -0.5, false, 0, true},
        {"a caption 1 mm clear", 1.001, true, 0, false},
        {"a caption too near", 0.99, true, 0, true},
        {"a label turned away", 0.213, false, 30, false},
        {"a label turned onto it", 0.213, false, -30, true},
    };
    for (const TCase& c : cases) {
        TDrawingExtent ink;
        // Half of the 0.2 mm width is the extra 0.1 that the line's x takes off, which puts its
        // right edge at -LineGap.
        ink.SetLineWidth(0.2);
        // A vertical line whose right edge stands LineGap left of the text's corner.
        ink.AddLine({-c.LineGap - 0.1, -5}, {-c.LineGap - 0.1, 5});
        // A part of its own with Free clearance switches the text from the tenth-of-size rule to
        // the 1 mm rule.
        if (c.Free)
            ink.BeginPart(1, TInkClearance::Free, QStringLiteral("caption"));
        ink.AddText(c.Turn, {0, 0}, 2, 2, glyphs, sixPoints, QStringLiteral("10"));
        EXPECT_EQ(!ink.Clashes().empty(), c.Clash) << c.Name;
    }

    // A circle's ring keeps the rule as a line does, from either side: the text's box reaches
    // from 3 mm to its far corner's distance from the centre.
    const double far = std::hypot(5.0, 1.0);
    for (const auto& [radius, clash] : {std::pair{3.0 - 0.05 - 0.25, false},
                                        {2.8, true},
                                        {far + 0.05 + 0.25, false},
                                        {far + 0.2, true}}) {
        TDrawingExtent ink;
        ink.SetLineWidth(0.1);
        ink.AddEllipse({-radius, -radius}, {radius, radius});
        ink.AddText(0, {3, -1}, 2, 2, QRectF(0, 0, 2, 2), sixPoints, QStringLiteral("0"));
        EXPECT_EQ(!ink.Clashes().empty(), clash) << radius;
    }

    // A line broken about a text: its pieces keep the text's gap, as if their ends were round.
    TDrawingExtent labels;
    labels.AddText(0, {-1, 4}, 2, 2, QRectF(0, 0, 2, 2), sixPoints, QStringLiteral("0"));
    // The text's gap of about 0.2117 plus half the 0.1 mm line, about 0.2617 in all, as a round
    // end would reach.
    const double reach = 0.1 * sixPoints + 0.05;
    // The box, placed at (-1, 4), spans y from 4 to 6 across x = 0, so the line splits at about
    // 3.738 and 6.262.
    const std::vector<QLineF> pieces = labels.ClearPieces(QLineF(0, 0, 0, 10), 0.1);
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[0].p1(), QPointF(0, 0));
    EXPECT_NEAR(pieces[0].p2().y(), 4 - reach, 1e-9);
    EXPECT_NEAR(pieces[1].p1().y(), 6 + reach, 1e-9);
    EXPECT_EQ(pieces[1].p2(), QPointF(0, 10));
    // At x = 5 the line passes 4 mm right of the box's edge at x = 1, so it stays whole.
    EXPECT_EQ(labels.ClearPieces(QLineF(5, 0, 5, 10), 0.1).size(), 1u) << "nothing in its way";
}

// The calibration page's bars meet clean, and its instructions keep clear of them, on every
// paper.
TEST(Typesetting, CalibrationPageKeepsItsCornerClean) {
    // Besides A4, Letter and A3, both orientations of the 105 by 148 mm paper are checked, so the
    // corner must also fit small and landscape pages.
    for (const TPageFrame& page : {A4, Letter, A3, PdfPage(148, 105), PdfPage(105, 148)}) {
        TBoundsCanvas drawn;
        // The bounds canvas records what the page draws, and its extent then yields the clashes
        // among that ink.
        TCalibrationPage(page).Draw(drawn);
        for (const QString& clash : drawn.Extent().Clashes())
            ADD_FAILURE() << page.Paper.width() << " x " << page.Paper.height() << ": "
                          << clash.toStdString();
    }
}

} // namespace
