// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/scale/Legibility.h"
#include "engine/page/ExactScale.h"
#include "engine/scale/ScaleSetup.h"
#include "engine/scale/SextantScaleMaker.h"

#include <QPageLayout>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Sets instrument type 0 and the given divisions per degree on a default TScaleOptions; every
// other field keeps the struct's own default.
TScaleOptions MirrorSextant(int divisions = 3) {
    TScaleOptions options;
    options.InstrumentType = 0;
    options.DivPerDegree = divisions;
    return options;
}

// The printable area of a portrait A4 page with the PDF's margins, in device pixels.
QRect A4Pixels(int dpi) {
    // Ten-point margins on every side, converted together with the sheet to whole pixels at the
    // given resolution: roughly 4790 by 6850 pixels at 600 dpi.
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
    // The error is in minutes of arc: it must be above the limit and within 0.1 of 1.9.
    EXPECT_GT(coarse, TLegibility::ClassicLimitMinutes);
    EXPECT_NEAR(coarse, 1.9, 0.1);
    const auto warning =
        TLegibility::ClassicWarning(MirrorSextant(), at600.width(), at600.height(), 600);
    ASSERT_TRUE(warning);
    // The message rounds the error to one decimal, so a value of 1.94 shows as 1.9 before the
    // prime sign.
    EXPECT_EQ(*warning, QStringLiteral("At 600 dpi the pixel grid moves vernier readings by up to "
                                       "%1\u2032. Use Made to measure for an exact scale.")
                            .arg(coarse, 0, 'f', 1));

    // Eight times the resolution on the same sheet must remove both the excess error and the
    // warning.
    const QRect at4800 = A4Pixels(4800);
    EXPECT_LT(
        TLegibility::ClassicReadingError(MirrorSextant(), at4800.width(), at4800.height(), 4800),
        TLegibility::ClassicLimitMinutes);
    EXPECT_FALSE(
        TLegibility::ClassicWarning(MirrorSextant(), at4800.width(), at4800.height(), 4800));
}

// An A0 sheet in millimetres, 841 by 1189, with a 5 mm margin on every side, leaving an 831 by
// 1179 printable rect.
const TPageFrame A0{QSizeF(841, 1189), QRectF(5, 5, 831, 1179)};

// One minute of reading along the arc, or one vernier step, against two printer dots and the
// line width.
TEST(ExactLegibility, WarnsWhenTheStepSpansFewerThanTwoDotsOrTheLineWidth) {
    struct TCase {
        double Radius;
        int Step;
        double LineWidth;
        int Dpi;
        bool Warns;
        const char* Says;
    };
    // A one-minute step at radius 600 gives 87.3 µm, about 2.06 dots of 42.3 µm at 600 dpi, so it
    // passes. Radius 170 gives 24.7 µm, or 0.58 dots, and warns, yet at 4800 dpi it spans 4.7
    // dots. A 100 µm line is longer than 87.3 µm, and a 10-second step gives only 14.5 µm.
    const TCase cases[] = {
        {170, 60, 0.01, 600, true, "two dots from a radius of"},
        {600, 60, 0.01, 600, false, ""},
        {600, 60, 0.1, 600, true, "shorter than the 100 \u00b5m line width"},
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
        // Half the arc length of one step: radius in millimetres times the step in radians,
        // halved.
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
        // The advised radius is the one at which a step spans exactly two dots. The current radius
        // cancels out, so every 60-second case at 600 dpi names about 582.1 mm.
        EXPECT_TRUE(warning->contains(
            QStringLiteral("radius of %1 mm").arg(c.Radius * 2 * dot / length, 0, 'f', 1)));
    }
}

// The CD's disc cannot grow: its advice is a finer printer (and finer lines), never a radius.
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
        // A fixed disc leaves only the resolution: the advised dpi is the smallest whole value at
        // which one step spans two dots of 25.4/dpi mm.
        EXPECT_TRUE(warning->contains(QStringLiteral("fixed size: print it at %1 dpi or more")
                                          .arg(std::ceil(2 * 25.4 / length))))
            << warning->toStdString();
        // The line-width advice must appear exactly when the given width is longer than the step.
        EXPECT_EQ(warning->contains("lines finer than"), lineWidth > length)
            << warning->toStdString();
    }
}

} // namespace
