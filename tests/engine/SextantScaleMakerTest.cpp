// SPDX-License-Identifier: GPL-3.0-or-later
#include "TraceFixture.h"

#include "BitmapFont.h"
#include "engine/scale/Rounding.h"

#include <QFontDatabase>
#include <QTemporaryDir>

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

TScaleOptions Options(TInstrumentType type, bool mirror, int div, bool cd = false,
                      bool vernier = true) {
    TScaleOptions options;
    options.InstrumentType = type;
    options.MirrorSextant = mirror;
    options.DivPerDegree = div;
    options.CDSextant = cd;
    options.PaintVernier = vernier;
    return options;
}

QStringList Texts(const QList<QPair<int, QString>>& labels) {
    QStringList texts;
    for (const auto& label : labels)
        texts.append(label.second);
    return texts;
}

QList<int> Angles(const QList<QPair<int, QString>>& labels) {
    QList<int> angles;
    for (const auto& label : labels)
        angles.append(label.first);
    return angles;
}

QStringList Numbers(int from, int to, int step) {
    QStringList numbers;
    for (int n = from; step > 0 ? n <= to : n >= to; n += step)
        numbers.append(QString::number(n));
    return numbers;
}

// The lines drawn by the vernier: from its font size to the caption's.
QStringList VernierLines(const TTrace& trace) {
    // Finds the first line that sets the font to 6 or 8 points and takes the lines after it, up to
    // the next font size or brush style line. In the CD layout, a brush style line comes before
    // the disc outline.
    const int begin = trace.Lines.indexOf(QRegularExpression("^Font.Size [68]$"));
    int end = begin + 1;
    while (end < trace.Lines.size() && !trace.Lines[end].startsWith("Font.Size") &&
           !trace.Lines[end].startsWith("Brush.Style"))
        ++end;
    // The font size line itself is left out, so the result holds only the vernier's own drawing
    // calls.
    return trace.Lines.mid(begin + 1, end - begin - 1);
}

} // namespace

// Checks the fields of a maker built with no options applied. Canvas starts null, and the font is
// 6-point Arial, which the drawing restores as its last call.
TEST(SextantScaleMaker, NewMakerHasTheDocumentedDefaults) {
    const TSextantScaleMaker maker;
    EXPECT_EQ(maker.Margin, 0);
    EXPECT_EQ(maker.CenterRadius, 30);
    EXPECT_EQ(maker.Width, 300);
    EXPECT_EQ(maker.Height, 400);
    EXPECT_EQ(maker.DivPerDegree, 2);
    EXPECT_EQ(maker.GetPixelsPerCm(), 118);
    EXPECT_TRUE(maker.MirrorSextant);
    EXPECT_TRUE(maker.PaintVernier);
    EXPECT_FALSE(maker.CDSextant);
    EXPECT_EQ(maker.InstrumentType, 0);
    EXPECT_EQ(maker.Font.Name, "Arial");
    EXPECT_EQ(maker.Font.Size, 6);
    EXPECT_EQ(maker.Canvas, nullptr);
}

// Every call of this drawing is in golden/window-default.trace; here, what the calls mean.
TEST(SextantScaleMaker, WindowDefaultDrawsTheDocumentedParts) {
    // Empty TScaleOptions gives the window's default drawing. An empty Failure means no
    // EScaleError stopped it.
    const TTrace trace = TTrace::Of(TScaleOptions{});
    ASSERT_TRUE(trace.Failure.isEmpty()) << trace.Failure.toStdString();

    // At the left end of the reading range the radial line comes before the labelled tick.
    const int radial = trace.Lines.indexOf("MoveTo 275 64");
    ASSERT_GT(radial, 0);
    EXPECT_EQ(trace.Lines.mid(radial, 5),
              QStringList({"MoveTo 275 64", "LineTo 143 382", "MoveTo 146 375", "LineTo 143 382",
                           "LineTo 142 381"}));

    // The vernier starts at the right end, at drawing angle 22.5, its "A" turned to 22.
    const QStringList vernier = VernierLines(trace);
    // Three size changes: 8 for the vernier, 8 again for the caption, and 6 to restore the maker's
    // font. VernierLines starts after the first one.
    EXPECT_EQ(trace.Lines.filter(QRegularExpression("^Font.Size")),
              QStringList({"Font.Size 8", "Font.Size 8", "Font.Size 6"}));
    ASSERT_GE(vernier.size(), 4);
    EXPECT_EQ(vernier.mid(0, 2), QStringList({"MoveTo 409 388", "LineTo 407 382"}));
    // Index 3: after the first tick's MoveTo and LineTo and one more line, the vernier's first
    // label is its rotated "A".
    EXPECT_TRUE(vernier[3].startsWith("RotatedText 22 ")) << vernier[3].toStdString();
    EXPECT_TRUE(vernier[3].endsWith("\"A\""));

    // Caption centred below the centre at two thirds of the radius (344), restored size last.
    const int captionWidth = 43 * 5 * 8 / 6; // 43 characters at 8 points
    EXPECT_EQ(trace.Lines.mid(trace.Lines.size() - 4),
              QStringList({"Font.Size 8",
                           "TextWidth \"Astrolune Arc Scale - www.astrolune.example\" = " +
                               QString::number(captionWidth),
                           QString("TextOut %1 293 \"Astrolune Arc Scale - www.astrolune.example\"")
                               .arg(Round(275 - captionWidth / 2.0L)),
                           "Font.Size 6"}));
}

// The loop follows the accumulated angle: with 3 divisions some ranges lose their last nominal
// pass (the outermost tick of the right overrun).
TEST(SextantScaleMaker, PassesFollowTheAccumulatedAngle) {
    struct Case {
        const char* name;
        TScaleOptions options;
        int passes;
    };
    // Nominal passes are (overrun + reading range) * D, plus one when the end tick is reached.
    // Mirroring doubles the reading range: octant 45 to 90, sextant 60 to 120, quadrant 90 to 180.
    // For example, mirror quadrant D 4 gives 198 * 4 + 1 = 793. Which D 3 ranges keep the extra
    // pass shows only in the count: non-mirror sextant keeps it (235), mirror sextant does not
    // (414).
    const Case cases[] = {
        {"mirror octant, D 3", Options(2, true, 3), (18 + 90) * 3},
        {"mirror octant, D 2", Options(2, true, 2), (18 + 90) * 2 + 1},
        {"non-mirror quadrant, D 3", Options(1, false, 3), (18 + 90) * 3},
        {"mirror sextant, D 3", Options(0, true, 3), (18 + 120) * 3},
        {"non-mirror sextant, D 3", Options(0, false, 3), (18 + 60) * 3 + 1},
        {"non-mirror octant, D 3", Options(2, false, 3), (18 + 45) * 3 + 1},
        {"mirror quadrant, D 4", Options(1, true, 4), (18 + 180) * 4 + 1},
        {"mirror quadrant, D 1", Options(1, true, 1), (18 + 180) + 1},
        {"CD without mirror, D 3", Options(0, false, 3, true), (10 + 90) * 3},
        {"CD with mirror, D 3", Options(0, true, 3, true), (10 + 180) * 3 + 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TTrace::Of(c.options).MainPasses(), c.passes) << c.name;
}

TEST(SextantScaleMaker, MainLabelsAndTheirAngles) {
    struct Case {
        const char* name;
        TScaleOptions options;
        QStringList texts;
        QList<int> angles; // empty: not checked
    };
    // The vernier is off, so every rotated label comes from the main scale. Mirrored, 90 degrees
    // of reading spans about 45 of drawing, so labels 10 apart turn about 5 apart (-22, -18, ...).
    // Unmirrored, they turn 10 apart (-23, -13, ...). CD scales count upward from 0.
    const Case cases[] = {
        {"mirror octant, D 2",
         Options(2, true, 2, false, false),
         Numbers(90, 0, -10),
         {-22, -18, -12, -8, -2, 2, 8, 12, 18, 22}},
        {"mirror octant, D 3",
         Options(2, true, 3, false, false),
         Numbers(90, 0, -10),
         {-22, -17, -12, -7, -2, 3, 8, 13, 18, 23}},
        {"non-mirror octant, D 3",
         Options(2, false, 3, false, false),
         Numbers(45, -5, -10),
         {-23, -13, -3, 7, 17, 27}},
        {"mirror sextant", Options(0, true, 3, false, false), Numbers(120, 0, -10), {}},
        {"CD with mirror", Options(2, true, 1, true, false), Numbers(0, 180, 10), {}},
        {"CD without mirror", Options(2, false, 1, true, false), Numbers(0, 90, 10), {}},
    };
    // An empty angle list in a case skips the angle check, so only the label texts are compared.
    for (const Case& c : cases) {
        const auto labels = TTrace::Of(c.options).RotatedLabels();
        EXPECT_EQ(Texts(labels), c.texts) << c.name;
        if (!c.angles.isEmpty()) {
            EXPECT_EQ(Angles(labels), c.angles) << c.name;
        }
    }
}

TEST(SextantScaleMaker, VernierLabelsForEachDivision) {
    struct Case {
        int div;
        bool cd;
        QStringList labels;
    };
    // Vernier labels are 10 minutes apart, and with D divisions per degree the vernier covers 60 /
    // D minutes. D 3 gives "A", "10", "20". The CD layout lists them in the opposite order, and at
    // D 4 shows "15" and "5" with no "A".
    const Case cases[] = {
        {1, false, {"A", "10", "20", "30", "40", "50", "60"}},
        {2, false, {"A", "10", "20", "30"}},
        {3, false, {"A", "10", "20"}},
        {4, false, {"A", "10"}},
        {1, true, {"60", "50", "40", "30", "20", "10", "A"}},
        {2, true, {"30", "20", "10", "A"}},
        {3, true, {"20", "10", "A"}},
        {4, true, {"15", "5"}},
    };
    for (const Case& c : cases) {
        TTrace trace = TTrace::Of(Options(2, true, c.div, c.cd));
        const QStringList vernier = VernierLines(trace);
        // A trace holding only the vernier's lines, so RotatedLabels finds no main-scale labels in
        // it.
        TTrace only;
        only.Lines = vernier;
        EXPECT_EQ(Texts(only.RotatedLabels()), c.labels) << "D " << c.div << " CD " << c.cd;
        // One MoveTo per vernier tick, including both ends. For example, D 3 gives 60 / 3 + 1 =
        // 21.
        EXPECT_EQ(vernier.filter(QRegularExpression("^MoveTo")).size(), 60 / c.div + 1)
            << "D " << c.div << " CD " << c.cd;
    }
}

TEST(SextantScaleMaker, VernierOffLeavesTheFontSizeAloneUntilTheCaption) {
    // Without the vernier, the only size changes are the caption's 8 and the restored 6. The ten
    // labels are 90 down to 0.
    const TTrace trace = TTrace::Of(Options(2, true, 3, false, false));
    EXPECT_EQ(trace.Matching("^Font.Size"), QStringList({"Font.Size 8", "Font.Size 6"}));
    EXPECT_EQ(trace.RotatedLabels().size(), 10);
}

TEST(SextantScaleMaker, MirrorHalvesTheVernierArcOnPaper) {
    // The vernier's last tick lies 19/3 degrees of reading left of the right end.
    const auto lastVernierTick = [](bool mirror) {
        const QStringList vernier = VernierLines(TTrace::Of(Options(2, mirror, 3)));
        const QStringList ticks = vernier.filter(QRegularExpression("^LineTo"));
        const QStringList first = ticks.first().split(' '), last = ticks.last().split(' ');
        return first[1].toInt() - last[1].toInt();
    };
    const int mirrored = lastVernierTick(true), plain = lastVernierTick(false);
    EXPECT_GT(mirrored, 0);
    // Mirrored, a degree of reading takes half a degree of arc, so the same 19/3 degrees lie half
    // as far along. The tolerance of 2 allows for each end being rounded to whole pixels.
    EXPECT_NEAR(plain, 2 * mirrored, 2);
}

TEST(SextantScaleMaker, QuadrantFitsItsChordAndRunsIntoTheMargins) {
    // Chord radius 359.92 fits under the inner height; the right end lies at 529.5 in exact
    // arithmetic, which the extended evaluation puts at 529.
    const TTrace exact = TTrace::Of(Options(1, false, 2));
    // The right end's radial is drawn after the left end's, so the last match from the centre
    // picks it.
    const int radial = exact.Lines.lastIndexOf("MoveTo 275 64");
    ASSERT_GT(radial, 0);
    EXPECT_EQ(exact.Lines[radial + 1], "LineTo 529 318");

    const TTrace trace = TTrace::Of(Options(1, false, 2));
    // Scans every line end for the extremes. The ticks and labels reach past the left edge (-16)
    // and below the arc's bottom.
    int minX = INT_MAX, maxX = INT_MIN, maxY = INT_MIN;
    for (const QString& line : trace.Matching("^(MoveTo|LineTo) ")) {
        const QStringList words = line.split(' ');
        minX = std::min(minX, words[1].toInt());
        maxX = std::max(maxX, words[1].toInt());
        maxY = std::max(maxY, words[2].toInt());
    }
    EXPECT_EQ(minX, -16);
    EXPECT_EQ(maxX, 566);
    EXPECT_EQ(maxY, 424) << "bottom of the arc, below the cleared rectangle";
}

TEST(SextantScaleMaker, SextantRadiusEqualsTheInnerWidth) {
    // 1000 x 2000: margin 50, inner width 900, so the chord radius is 900 and the centre is at
    // (500, 500); the left end at -30 degrees lies 450 left of and 779.4 below the centre.
    const TTrace trace = TTrace::Of(Options(0, false, 2), 1000, 2000);
    // Tracing the numbers: x = 500 - 450 = 50, and y = 500 + 779.4 rounds to 1279.
    const int radial = trace.Lines.indexOf("MoveTo 500 500");
    ASSERT_GT(radial, 0);
    EXPECT_EQ(trace.Lines[radial + 1], "LineTo 50 1279");
}

TEST(SextantScaleMaker, A4PageAt600DpiSpansPastTheInnerWidth) {
    // A4 at 600 dpi is 4960 x 7016 pixels, and 236 pixels per cm is PixelsPerCmFromDpi(600). The
    // arc runs 329 pixels left of 0 and past the right edge.
    const TTrace trace = TTrace::Of(Options(0, false, 3), 4960, 7016, 236);
    int minX = INT_MAX, maxX = INT_MIN;
    for (const QString& line : trace.Matching("^(MoveTo|LineTo) ")) {
        minX = std::min(minX, line.split(' ')[1].toInt());
        maxX = std::max(maxX, line.split(' ')[1].toInt());
    }
    EXPECT_EQ(minX, -329);
    EXPECT_EQ(maxX, 5289);
}

TEST(SextantScaleMaker, CDLayoutHasItsRealSizeWhateverTheArea) {
    struct Area {
        int width, height, margin;
    };
    // Two very different areas at 38 pixels per cm. Every length below is in centimetres from the
    // centre, so only the area's size and margin move the centre.
    for (const Area area : {Area{551, 429, 21}, Area{2000, 3000, 100}}) {
        const TTrace trace = TTrace::Of(Options(2, true, 1, true), area.width, area.height, 38);
        const int cx = area.width / 2 - area.margin + area.margin;
        // The centre lies 6 cm (228 pixels) below the top margin.
        const int cy = 38 * 6 + area.margin;
        // Centre mark: radius Trunc(1.35 cm), disc outline: 6 cm, both about the centre.
        EXPECT_EQ(trace.NumbersOf("Ellipse "), QList<int>({cx - 51, cy - 51, cx + 51, cy + 51}));
        const QStringList ellipses = trace.Matching("^Ellipse ");
        ASSERT_EQ(ellipses.size(), 2);
        EXPECT_EQ(
            ellipses[1],
            QString("Ellipse %1 %2 %3 %4").arg(cx - 228).arg(cy - 228).arg(cx + 228).arg(cy + 228));
        const int clear = trace.Lines.indexOf("Brush.Style clear");
        EXPECT_EQ(trace.Lines[clear + 1], ellipses[1]) << "outline drawn with a clear brush";
        // Radial lines at both ends and on the centre line.
        EXPECT_EQ(trace.Matching(QString("^MoveTo %1 %2$").arg(cx).arg(cy)).size(), 3);
        // Caption inside the disc, 4 cm above the centre, at 7 points, then 8 and the saved 6.
        const QStringList tail = trace.Lines.mid(trace.Lines.size() - 5);
        EXPECT_EQ(tail[0], "Font.Size 7");
        EXPECT_TRUE(tail[2].startsWith("TextOut ")) << tail[2].toStdString();
        // 4 cm at 38 pixels per cm is 152 pixels above the centre.
        EXPECT_EQ(tail[2].split(' ')[2].toInt(), cy - 152);
        EXPECT_EQ(tail.mid(3), QStringList({"Font.Size 8", "Font.Size 6"}));
    }
}

TEST(SextantScaleMaker, FirstTickDrawsNoArcSegment) {
    const TTrace trace = TTrace::Of(TScaleOptions{});
    // (120, 368) is where the first tick starts in the default drawing.
    const int firstTick = trace.Lines.indexOf("MoveTo 120 368");
    // The line after the first tick's LineTo is a new MoveTo. No arc segment joins the first tick
    // to a previous point.
    EXPECT_EQ(trace.Lines[firstTick + 2], "MoveTo 120 369");
}

TEST(SextantScaleMaker, RefusedSettingsFailBeforeDrawing) {
    struct Case {
        const char* name;
        std::function<void(TSextantScaleMaker&)> set;
        const char* message;
    };
    // Instrument types 0 to 2 and divisions 1 to 60 are accepted. The CD layout checks the
    // instrument type as well.
    const Case cases[] = {
        {"instrument 3", [](TSextantScaleMaker& m) { m.InstrumentType = 3; },
         "Invalid instrument type"},
        {"instrument 255", [](TSextantScaleMaker& m) { m.InstrumentType = 255; },
         "Invalid instrument type"},
        {"instrument 3 in the CD layout",
         [](TSextantScaleMaker& m) {
             m.InstrumentType = 3;
             m.CDSextant = true;
         },
         "Invalid instrument type"},
        {"no divisions", [](TSextantScaleMaker& m) { m.DivPerDegree = 0; },
         "Invalid number of divisions per degree (use 1 to 60)"},
        {"negative divisions", [](TSextantScaleMaker& m) { m.DivPerDegree = -1; },
         "Invalid number of divisions per degree (use 1 to 60)"},
        {"61 divisions", [](TSextantScaleMaker& m) { m.DivPerDegree = 61; },
         "Invalid number of divisions per degree (use 1 to 60)"},
    };
    for (const Case& c : cases) {
        TSextantScaleMaker maker;
        c.set(maker);
        // Builds the trace from the maker itself, so the field set by the case reaches the drawing
        // as it stands.
        const TTrace trace = TTrace::Of(maker);
        EXPECT_EQ(trace.Failure, c.message) << c.name;
        // Only the font assignment is recorded, so the settings are checked after it and before
        // any drawing call.
        EXPECT_EQ(trace.Lines, QStringList({"Font.Assign \"Arial\" 6"})) << c.name;
    }
}

TEST(SextantScaleMaker, SizesBeyondThirtyTwoBitsFailWithAMessage) {
    struct Case {
        const char* name;
        std::function<void(TSextantScaleMaker&)> set;
    };
    // Each case pushes a size past what a 32-bit coordinate holds. Rounding such a value throws an
    // EScaleError that says "out of range".
    const Case cases[] = {
        {"huge margin",
         [](TSextantScaleMaker& m) {
             m.Width = INT_MAX;
             m.Margin = INT_MIN;
         }},
        {"huge CD resolution",
         [](TSextantScaleMaker& m) {
             m.CDSextant = true;
             m.PixelsPerCm = 1000000000;
         }},
        {"huge area",
         [](TSextantScaleMaker& m) {
             m.Width = INT_MAX;
             m.Height = INT_MAX;
         }},
    };
    for (const Case& c : cases) {
        TSextantScaleMaker maker;
        c.set(maker);
        const TTrace trace = TTrace::Of(maker);
        EXPECT_TRUE(trace.Failure.contains("out of range")) << c.name;
    }
}

TEST(SextantScaleMaker, DrawingChangesNoFieldAndRepeatsItself) {
    TSextantScaleMaker maker;
    // PrepareScaleMaker fills the fields for a 640 x 480 area at 38 pixels per cm. The
    // expectations below are the values it sets, unchanged after drawing twice.
    PrepareScaleMaker(maker, Options(1, true, 4, false), nullptr, 640, 480, 38);
    const TTrace first = TTrace::Of(maker);
    const TTrace second = TTrace::Of(maker);
    // Equal traces show the drawing keeps no state between calls that changes its output.
    EXPECT_EQ(first.Lines, second.Lines);
    EXPECT_EQ(maker.Width, 640);
    EXPECT_EQ(maker.Height, 480);
    EXPECT_EQ(maker.Margin, 24);
    EXPECT_EQ(maker.CenterRadius, 48);
    EXPECT_EQ(maker.InstrumentType, 1);
    EXPECT_EQ(maker.DivPerDegree, 4);
    EXPECT_EQ(maker.PixelsPerCm, 38);
    EXPECT_TRUE(maker.MirrorSextant);
    EXPECT_TRUE(maker.PaintVernier);
    EXPECT_FALSE(maker.CDSextant);
    EXPECT_EQ(maker.Font, TFont{});
}

TEST(DegreeTrigonometry, ExactAtTheAnglesTheScaleUses) {
    // Angles at multiples of 30 degrees give exact sines and cosines, so the scale's end points
    // land on exact pixels.
    EXPECT_EQ(SinDeg(0), 0.0);
    EXPECT_EQ(SinDeg(30), 0.5);
    EXPECT_EQ(SinDeg(90), 1.0);
    EXPECT_EQ(SinDeg(-30), -0.5);
    EXPECT_EQ(CosDeg(0), 1.0);
    EXPECT_EQ(CosDeg(60), 0.5);
    EXPECT_DOUBLE_EQ(SinDeg(45), CosDeg(45));
    // The drawing takes both from one call; they must be bit for bit the separate ones.
    for (int step = -7200; step <= 7200; step += 7) {
        const double angle = step / 60.0;
        double sin = 0, cos = 0;
        SinCosDeg(angle, sin, cos);
        EXPECT_EQ(sin, SinDeg(angle)) << angle;
        EXPECT_EQ(cos, CosDeg(angle)) << angle;
    }
}

TEST(Rounding, HalvesGoToTheEvenNeighbour) {
    const struct {
        long double value;
        std::int32_t rounded, truncated;
    } cases[] = {{2.5L, 2, 2}, {3.5L, 4, 3}, {-2.5L, -2, -2}, {-2.7L, -3, -2}, {0.49L, 0, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(Round(c.value), c.rounded) << static_cast<double>(c.value);
        EXPECT_EQ(Trunc(c.value), c.truncated) << static_cast<double>(c.value);
    }
    EXPECT_THROW(Round(3e9L), EScaleError);
    EXPECT_THROW(Round(std::numeric_limits<long double>::quiet_NaN()), EScaleError);
    EXPECT_THROW(Round(std::numeric_limits<long double>::infinity()), EScaleError);
    EXPECT_THROW(Round(-1e30L), EScaleError);
    // 2147483647.5 rounds to the even 2147483648, one past INT32_MAX, so it throws. -2147483648.5
    // rounds to the even INT32_MIN, which fits.
    EXPECT_THROW(Round(2147483647.5L), EScaleError);
    EXPECT_EQ(Round(-2147483648.5L), INT32_MIN);
    // Round must equal the unit's own rounding to the last bit of the long double, halves and
    // values a hair from them included.
    for (const long double whole : {0.0L, 1.0L, 7.0L, 1234567.0L, -98765.0L, 2147483646.0L}) {
        // 0x1p-40 shifts a value a hair either side of the half, where a Round that added 0.5 and
        // truncated would differ from rintl.
        for (const long double fraction : {0.5L, 0.5L + 0x1p-40L, 0.5L - 0x1p-40L, 0.25L, 0.999L}) {
            for (const long double value : {whole + fraction, -(whole + fraction)})
                EXPECT_EQ(Round(value), static_cast<std::int32_t>(std::rintl(value)))
                    << static_cast<double>(value);
        }
    }
    // 96 / 2.54 = 37.8 gives 38, so the conversion rounds rather than truncates. 600 / 2.54 =
    // 236.2 gives 236.
    EXPECT_EQ(PixelsPerCmFromDpi(96), 38);
    EXPECT_EQ(PixelsPerCmFromDpi(600), 236);
}

TEST(SextantScaleMaker, SetFontTakesTrueTypeFacesWhole) {
    TSextantScaleMaker maker;
    TFont chosen;
    chosen.Name = "Arial";
    chosen.Size = 14;
    chosen.Bold = true;
    chosen.Italic = true;
    chosen.Color = QColor("#336699");
    EXPECT_TRUE(IsTrueTypeFont(chosen));
    // SetFont takes all the fields of an accepted face, not just its name and size.
    maker.SetFont(chosen);
    EXPECT_EQ(maker.Font, chosen);
}

TEST(SextantScaleMaker, SetFontRefusesABitmapFace) {
    QTemporaryDir dir;
    // Loads a bitmap face from files in the temporary directory and returns its family name, which
    // is empty when the load failed.
    const QString family = LoadBitmapFont(dir.path());
    ASSERT_FALSE(family.isEmpty()) << "the bitmap fixture did not load";

    TFont bitmap;
    bitmap.Name = family;
    bitmap.Size = 12;
    EXPECT_FALSE(IsTrueTypeFont(bitmap));

    TSextantScaleMaker maker;
    const TFont before = maker.Font;
    // SetFont must throw EScaleError with this exact message, and must leave Font as it was before
    // the call.
    try {
        maker.SetFont(bitmap);
        ADD_FAILURE() << "a bitmap face was accepted";
    } catch (const EScaleError& e) {
        EXPECT_STREQ(e.what(), "Use only true type fonts");
    }
    EXPECT_EQ(maker.Font, before);
}
