// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/scale/Legibility.h"
#include "engine/page/ExactScale.h"
#include "engine/scale/ScaleSetup.h"
#include "engine/scale/SextantScaleMaker.h"

#include <QPageLayout>

#include <gtest/gtest.h>

#include <cmath>

namespace {

TScaleOptions MirrorSextant(int divisions = 3) {
    TScaleOptions options;
    options.InstrumentType = 0;
    options.DivPerDegree = divisions;
    return options;
}

// The printable area of a portrait A4 page with the PDF's margins, in device pixels.
QRect A4Pixels(int dpi) {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                       QPageLayout::Point)
        .paintRectPixels(dpi);
}

// Measured on the classic drawing: a 600-dpi printer moves a one-minute vernier's readings by
// far more than half a minute, a 4800-dpi one by less.
TEST(ClassicLegibility, PixelGridErrorOfTheSextantFallsWithTheResolution) {
    const QRect at600 = A4Pixels(600);
    const double coarse =
        TLegibility::ClassicReadingError(MirrorSextant(), at600.width(), at600.height(), 600);
    EXPECT_GT(coarse, TLegibility::ClassicLimitMinutes);
    EXPECT_NEAR(coarse, 1.9, 0.1);
    const auto warning =
        TLegibility::ClassicWarning(MirrorSextant(), at600.width(), at600.height(), 600);
    ASSERT_TRUE(warning);
    EXPECT_EQ(*warning, QStringLiteral("At 600 dpi the pixel grid moves vernier readings by up to "
                                       "%1\u2032. Use Made to measure for an exact scale.")
                            .arg(coarse, 0, 'f', 1));

    const QRect at4800 = A4Pixels(4800);
    EXPECT_LT(
        TLegibility::ClassicReadingError(MirrorSextant(), at4800.width(), at4800.height(), 4800),
        TLegibility::ClassicLimitMinutes);
    EXPECT_FALSE(
        TLegibility::ClassicWarning(MirrorSextant(), at4800.width(), at4800.height(), 4800));
}

const TPageFrame A0{QSizeF(841, 1189), QRectF(5, 5, 831, 1179)};

// One minute of reading along the arc, or one vernier step, against two printer dots, whatever
// the line width.
TEST(ExactLegibility, WarnsWhenTheStepSpansFewerThanTwoDots) {
    struct TCase {
        double Radius;
        int Step;
        double LineWidth;
        int Dpi;
        bool Warns;
        const char* Says;
    };
    const TCase cases[] = {
        {170, 60, 0.01, 600, true, "two dots from a radius of"},
        {600, 60, 0.01, 600, false, ""},
        {600, 60, 0.1, 600, false, ""},
        {600, 10, 0.01, 600, true, "one 10\u2033 step"},
        {170, 60, 0.01, 4800, false, ""},
    };
    for (const TCase& c : cases) {
        TSextantScaleMaker maker;
        ApplyScaleOptions(maker, MirrorSextant());
        TExactSettings settings;
        settings.RadiusMm = c.Radius;
        settings.LineWidthMm = c.LineWidth;
        settings.Design.VernierStepSeconds = c.Step;
        const TExactScale scale(maker, settings, A0);
        const double length = c.Radius * M_PI / 180 * c.Step / 3600 / 2;
        EXPECT_NEAR(TLegibility::ExactStepLength(scale, true), length, 1e-12);
        const auto warning = TLegibility::ExactWarning(scale, true, c.Dpi, c.LineWidth);
        ASSERT_EQ(bool(warning), c.Warns) << c.Radius << " mm at " << c.Dpi;
        if (!warning)
            continue;
        const double dot = 25.4 / c.Dpi;
        EXPECT_TRUE(warning->contains(QStringLiteral("%1 \u00b5m on paper, %2 dot")
                                          .arg(length * 1000, 0, 'f', 1)
                                          .arg(length / dot, 0, 'f', 2)))
            << warning->toStdString();
        EXPECT_TRUE(warning->contains(QString::fromUtf8(c.Says))) << warning->toStdString();
        EXPECT_TRUE(warning->contains(
            QStringLiteral("radius of %1 mm").arg(c.Radius * 2 * dot / length, 0, 'f', 1)));
        EXPECT_FALSE(warning->contains("line width")) << warning->toStdString();
    }
}

// Lines run together where the paper between two neighbouring ticks is less than three line
// widths: on a mirror sextant of three divisions the vernier's ticks are the nearest, a chord of
// (N - 1) / (N D) / 2 degrees at the arc apart. A fitted A4 sextant at 2400 dpi with the usual
// line is clear of every warning.
TEST(ExactLegibility, WarnsWhereLinesRunTogether) {
    const TPageFrame a4{QSizeF(210, 297), QRectF(3.53, 3.53, 202.94, 289.94)};
    for (const double lineWidth : {0.1, 0.12, 0.15, 0.3}) {
        TSextantScaleMaker maker;
        ApplyScaleOptions(maker, MirrorSextant());
        TExactSettings settings;
        settings.LineWidthMm = lineWidth;
        const TExactScale scale(maker, settings, a4);
        const TLegibility::TTickGap gap = TLegibility::NarrowestTickGap(scale, lineWidth);
        EXPECT_EQ(gap.Part, "the vernier");
        const double chord = 2 * scale.Radius() * std::sin(19.0 / 60 / 2 / 2 * M_PI / 180);
        EXPECT_NEAR(gap.SpacingMm, chord, 1e-9);
        EXPECT_NEAR(gap.WhiteMm, chord - lineWidth, 1e-9);
        const auto warning = TLegibility::ExactWarning(scale, true, 2400, lineWidth);
        const bool merge = 3 * lineWidth > chord - lineWidth;
        ASSERT_EQ(bool(warning), merge) << lineWidth << ": " << warning.value_or("").toStdString();
        if (warning) {
            EXPECT_TRUE(warning->contains(QStringLiteral("run together on the vernier")))
                << warning->toStdString();
            EXPECT_TRUE(warning->contains(
                QStringLiteral("lines of %1 \u00b5m or less").arg(std::floor(chord / 4 * 1000))))
                << warning->toStdString();
        }
    }
}

// The CD's disc has one size: a finer printer, or finer lines, not a larger radius.
TEST(ExactLegibility, CdIsAdvisedAFinerPrinterNotARadius) {
    TSextantScaleMaker maker;
    TScaleOptions options = MirrorSextant();
    options.CDSextant = true;
    ApplyScaleOptions(maker, options);
    const TExactScale scale(maker, {}, A0);
    const double length = TLegibility::ExactStepLength(scale, true);
    for (const double lineWidth : {0.1, 0.001}) {
        const auto warning = TLegibility::ExactWarning(scale, true, 600, lineWidth);
        ASSERT_TRUE(warning);
        EXPECT_FALSE(warning->contains("radius")) << warning->toStdString();
        EXPECT_TRUE(warning->contains(QStringLiteral("fixed size: print it at %1 dpi or more")
                                          .arg(std::ceil(2 * 25.4 / length))))
            << warning->toStdString();
        const TLegibility::TTickGap gap = TLegibility::NarrowestTickGap(scale, lineWidth);
        EXPECT_EQ(warning->contains("run together"), 3 * lineWidth > gap.WhiteMm)
            << warning->toStdString();
    }
}

// Vernier labels made smaller or fewer to fit their divisions are said on the same line.
TEST(ExactLegibility, SaysWhereTheVernierLabelsHadToGiveWay) {
    struct TCase {
        bool CD;
        int Instrument;
        std::optional<double> Radius;
        const char* Says;
    };
    const TCase cases[] = {
        {false, 0, 160, nullptr},
        {false, 1, 95.5, "its labels are 5 points instead of 8"},
        {true, 0, std::nullopt, "labelled every 20\u2032 instead of every 10\u2032, in 6 points"},
    };
    const TPageFrame a4{QSizeF(210, 297), QRectF(3.53, 3.53, 202.94, 289.94)};
    for (const TCase& c : cases) {
        TSextantScaleMaker maker;
        TScaleOptions options = MirrorSextant();
        options.InstrumentType = c.Instrument;
        options.CDSextant = c.CD;
        ApplyScaleOptions(maker, options);
        TExactSettings settings;
        settings.RadiusMm = c.Radius;
        settings.LineWidthMm = 0.01;
        const TExactScale scale(maker, settings, a4);
        const auto warning = TLegibility::ExactWarning(scale, true, 100000, 0.01);
        ASSERT_EQ(bool(warning), c.Says != nullptr) << warning.value_or("").toStdString();
        if (warning) {
            EXPECT_TRUE(warning->contains(QString::fromUtf8(c.Says))) << warning->toStdString();
            EXPECT_TRUE(warning->startsWith("The vernier's divisions are short for its labels"))
                << warning->toStdString();
        }
    }
}

} // namespace
