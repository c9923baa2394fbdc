// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/scale/ScaleFile.h"
#include "engine/scale/ScaleChecks.h"
#include "engine/surfaces/NullCanvas.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <functional>
#include <random>

namespace {

// Descriptions that differ from the defaults in every setting a file keeps.
QList<TScaleDescription> VariedDescriptions() {
    QList<TScaleDescription> descriptions;
    // Index 0 is the unchanged default; the round-trip test exempts only that index from having to
    // differ from the defaults.
    descriptions << TScaleDescription{};
    // Each change set edits a fresh default description. One set would not do, since the drum, the
    // CD layout and the classic image fields each need settings of their own.
    const QList<std::function<void(TScaleDescription&)>> changes = {
        [](TScaleDescription& d) {
            d.Scale.InstrumentType = 0;
            d.Scale.MirrorSextant = false;
            d.Scale.DivPerDegree = 7;
            d.Scale.CheckRuler = true;
            // The image is brace-initialised in the order width, height, margin, centre radius.
            // The sampler uses the same order, with the last two left as std::nullopt.
            d.Image = {1200, 800, 12, 90};
            d.Dpi = 300;
        },
        [](TScaleDescription& d) {
            d.Scale.InstrumentType = 1;
            d.Scale.PaintVernier = false;
            d.Font = {QStringLiteral("DejaVu Serif"), 9, true, true, true, true,
                      QColor(10, 20, 30, 128)};
            d.Paper = QPageSize::Letter;
            d.Orientation = QPageLayout::Landscape;
        },
        [](TScaleDescription& d) {
            d.Geometry = TGeometry::MadeToMeasure;
            d.Scale.InstrumentType = 0;
            d.Exact.RadiusMm = 160.25;
            d.Exact.LineWidthMm = TExactSettings::HairlineWidthMm;
            d.Exact.TextMode = TTextMode::Stroke;
            d.Exact.CheckRuler = false;
            d.Exact.Tile = false;
            // Correction factors with four decimals check that fractional numbers read back
            // exactly equal after passing through the JSON text.
            d.Exact.Correction = {1.0039, 0.9976};
            d.Exact.Design.ArcDeg = 72;
            d.Exact.Design.VernierStepSeconds = 30;
            d.Paper = QPageSize::A3;
        },
        [](TScaleDescription& d) {
            d.Geometry = TGeometry::MadeToMeasure;
            // TDrumSettings takes the diameter first and the vernier count second. The refusal
            // cases confirm this: a first value of 5 is refused as the drum diameter, and a second
            // value of 7 as the drum vernier.
            d.Exact.Drum = TDrumSettings{55.5, 10};
            d.Exact.TextMode = TTextMode::Outline;
        },
        [](TScaleDescription& d) {
            d.Geometry = TGeometry::MadeToMeasure;
            d.Scale.CDSextant = true;
            d.Scale.InstrumentType = 200; // kept as a number for the drawing to refuse
        },
    };
    // Every change set starts from its own default description, so the sets never add up. Each
    // entry therefore differs from the defaults only in what its own lambda sets.
    for (const auto& change : changes) {
        TScaleDescription d;
        change(d);
        descriptions << d;
    }
    return descriptions;
}

// A description unset is the window at start: a classic mirror octant on A4 portrait.
TEST(ScaleDescription, DefaultsAreTheStartValues) {
    const TScaleDescription d;
    // Instrument numbers follow the names the file uses: 0 is written as "sextant" and "quadrant"
    // reads as 1 in the tests below, so 2 is the octant.
    EXPECT_EQ(d.Scale.InstrumentType, 2);
    EXPECT_TRUE(d.Scale.MirrorSextant && d.Scale.PaintVernier);
    EXPECT_EQ(d.Scale.DivPerDegree, 3);
    EXPECT_FALSE(d.Scale.CDSextant);
    EXPECT_EQ(d.Font.Name, QStringLiteral("Arial"));
    EXPECT_EQ(d.Font.Size, 6);
    EXPECT_EQ(d.Geometry, TGeometry::Classic);
    EXPECT_EQ(d.Paper, QPageSize::A4);
    EXPECT_EQ(d.Orientation, QPageLayout::Portrait);
}

// Each varied description is written to text and parsed back. The text is printed on failure so
// the key at fault can be seen.
TEST(ScaleFile, DescriptionsReadBackEqual) {
    const QList<TScaleDescription> descriptions = VariedDescriptions();
    for (int k = 0; k < descriptions.size(); ++k) {
        SCOPED_TRACE(k);
        const QByteArray text = ScaleFileText(descriptions[k]);
        // The file name is used only in warnings and error messages, as the later tests show; any
        // name fits here.
        const TScaleFileContents read = ReadScaleFileText(text, QStringLiteral("f.graduator"));
        EXPECT_TRUE(read.Description == descriptions[k]) << text.constData();
        // Text the program writes itself must read back without warnings, so the writer may only
        // emit keys the reader knows.
        EXPECT_TRUE(read.Warnings.isEmpty());
        // Each differs from the defaults, so that equality is not met by chance.
        if (k > 0) {
            EXPECT_FALSE(read.Description == TScaleDescription{});
        }
    }
}

// What a user sees and edits: the format first, then one plain key per setting.
TEST(ScaleFile, TextNamesItsFormatAndTheSettingsInWords) {
    TScaleDescription d;
    // A non-default instrument shows that the instrument is written as a word ("sextant") rather
    // than as its number.
    d.Scale.InstrumentType = 0;
    const QString text = QString::fromUtf8(ScaleFileText(d));
    // The exact prefix fixes the key order and the four-space indentation. Reordering the writer's
    // keys, or changing its indentation, breaks this test.
    EXPECT_TRUE(text.startsWith(QStringLiteral(
        "{\n    \"format\": \"graduator-scale\",\n    \"version\": 1,\n    \"instrument\": "
        "\"sextant\",\n")))
        << qPrintable(text);
    // Settings left at their defaults are still written out: divisions per degree 3 is the
    // default, and an unset radius is written as the word "fit".
    for (const char* line :
         {"\"divisions per degree\": 3,", "\"radius mm\": \"fit\",", "\"geometry\": \"classic\",",
          "\"paper\": \"A4\",", "\"orientation\": \"portrait\","})
        EXPECT_TRUE(text.contains(QLatin1String(line))) << line;
    // Beyond containing the expected lines, the whole text must parse as JSON.
    EXPECT_FALSE(QJsonDocument::fromJson(text.toUtf8()).isNull());
}

// Only the instrument is given, so every other setting must come out at its default. Keys are
// compared exactly: "mirror " with a trailing space does not count as "mirror".
TEST(ScaleFile, MissingKeysTakeTheDefaultsAndUnknownKeysAreNamed) {
    // As an editor that marks its UTF-8 may save it.
    const TScaleFileContents read =
        ReadScaleFileText("\xEF\xBB\xBF"
                          R"({"format": "graduator-scale", "version": 1, "instrument": "quadrant",
            "colour wheel": 3, "mirror ": false})",
                          QStringLiteral("mine.graduator"));
    TScaleDescription expected;
    expected.Scale.InstrumentType = 1;
    EXPECT_TRUE(read.Description == expected);
    // Unknown keys bring warnings, not errors. Each warning starts with the file name and quotes
    // the key exactly as written.
    EXPECT_EQ(read.Warnings,
              QStringList({QStringLiteral("mine.graduator: the setting \"colour wheel\" is "
                                          "unknown and ignored"),
                           QStringLiteral("mine.graduator: the setting \"mirror \" is unknown "
                                          "and ignored")}));
}

// Each file is refused with its name and what is wrong.
TEST(ScaleFile, DamagedForeignAndNewerFilesAreRefused) {
    // Each case pairs an input with a fragment that the error message must contain. The order
    // shows which refusal wins. Text that is not an object is refused before the format is looked
    // at, and the format before the version. A whole-number version above 1 is called newer, not
    // damaged.
    const std::pair<const char*, const char*> cases[] = {
        {"", "f.graduator is damaged: "},
        {"{\"format\": \"graduator-scale\", \"version\": 1,", "f.graduator is damaged: "},
        {"[1, 2]", "f.graduator is not a Graduator scale file: it holds no settings"},
        {"{\"version\": 1}", "its \"format\" is missing, not \"graduator-scale\""},
        {"{\"format\": \"inkscape\", \"version\": 1}", "its \"format\" is \"inkscape\""},
        {"{\"format\": \"graduator-scale\"}", "its \"version\" is missing"},
        {"{\"format\": \"graduator-scale\", \"version\": 1.5}", "its \"version\" is 1.5"},
        {"{\"format\": \"graduator-scale\", \"version\": 2}",
         "f.graduator is a scale file of version 2, newer than this Graduator reads"},
        {"{\"format\": \"graduator-scale\", \"version\": 1, \"mirror\": \"yes\"}",
         "f.graduator is damaged: \"mirror\" must be true or false, not \"yes\""},
        {"{\"format\": \"graduator-scale\", \"version\": 1, \"divisions per degree\": 2.5}",
         "\"divisions per degree\" must be a whole number, not 2.5"},
        {"{\"format\": \"graduator-scale\", \"version\": 1, \"divisions per degree\": 1e10}",
         "\"divisions per degree\" must be a whole number"},
        {"{\"format\": \"graduator-scale\", \"version\": 1, \"instrument\": \"astrolabe\"}",
         "\"instrument\" must be sextant, quadrant, octant or a number from 0 to 255"},
        {"{\"format\": \"graduator-scale\", \"version\": 1, \"instrument\": 256}",
         "\"instrument\""},
        {"{\"format\": \"graduator-scale\", \"version\": 1, \"radius mm\": \"big\"}",
         "\"radius mm\" must be a number or \"fit\", not \"big\""},
        {"{\"format\": \"graduator-scale\", \"version\": 1, \"paper\": \"napkin\"}", "\"paper\""},
        {"{\"format\": \"graduator-scale\", \"version\": 1, \"colour\": \"ink\"}", "\"colour\""},
        {"{\"format\": \"graduator-scale\", \"version\": 1, \"text\": \"braille\"}",
         "\"text\" must be text, outline or stroke"},
        {"{\"format\": \"graduator-scale\", \"version\": 1, \"font\": null}",
         "\"font\" must be a face name, not null"},
    };
    for (const auto& [text, message] : cases) {
        SCOPED_TRACE(text);
        // A read that returns counts as a failure. Only EScaleFileError is caught, so any other
        // exception type escapes and fails the test.
        try {
            ReadScaleFileText(text, QStringLiteral("f.graduator"));
            ADD_FAILURE() << "read";
        } catch (const EScaleFileError& e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QLatin1String(message))) << e.what();
        }
    }
}

TEST(ScaleFile, FileThatCannotBeReadIsNamed) {
    try {
        // The open fails on this path. The message must start with "Cannot read" followed by the
        // path exactly as given.
        ReadScaleFile(QStringLiteral("/nonexistent/s.graduator"));
        ADD_FAILURE() << "read";
    } catch (const EScaleFileError& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith("Cannot read /nonexistent/s.graduator"))
            << e.what();
    }
}

// Since the default geometry is Classic, the result stays classic unless the change itself sets
// another geometry.
TScaleDescription Classic(const std::function<void(TScaleDescription&)>& change) {
    TScaleDescription d;
    change(d);
    return d;
}

TScaleDescription MadeToMeasure(const std::function<void(TScaleDescription&)>& change) {
    // The geometry is set before the change runs, so a change can still override it.
    return Classic([&change](TScaleDescription& d) {
        d.Geometry = TGeometry::MadeToMeasure;
        change(d);
    });
}

// The reasons a description is refused, each naming the setting at fault.
TEST(ScaleChecks, RefusalsNameTheSettingAndWhy) {
    // Each case must produce exactly one refusal. Its description therefore departs from the
    // defaults only as far as that one refusal needs.
    const std::tuple<TScaleDescription, TSetting, const char*> cases[] = {
        {MadeToMeasure([](auto& d) {
             // The default instrument 2 without a mirror reads 45 degrees. A 20-second step at 1
             // division per degree gives 3600 / 20 / 1 = 180 vernier divisions, spanning 179
             // degrees.
             d.Scale.MirrorSextant = false;
             d.Scale.DivPerDegree = 1;
             d.Exact.Design.VernierStepSeconds = 20;
         }),
         TSetting::VernierStep,
         "the vernier of vernier step (seconds) 20 with divisions per degree 1 has 180 "
         "divisions spanning 179 degrees, longer than the 45 degrees the scale reads"},
        {MadeToMeasure([](auto& d) {
             // At the default 3 divisions per degree, a 6-second step gives 3600 / 6 / 3 = 200
             // divisions, spanning 199 / 3 = 66.33 degrees, beyond the 45 the scale reads.
             d.Scale.MirrorSextant = false;
             d.Exact.Design.VernierStepSeconds = 6;
         }),
         TSetting::VernierStep, "has 200 divisions spanning 66.3333333333 degrees"},
        {MadeToMeasure([](auto& d) {
             // 3600 / 20 = 180 steps per degree. 180 is not a multiple of 7, so the vernier would
             // need a fractional number of divisions.
             d.Scale.DivPerDegree = 7;
             d.Exact.Design.VernierStepSeconds = 20;
         }),
         TSetting::VernierStep, "180 / 7 divisions, not a whole number"},
        {MadeToMeasure([](auto& d) { d.Exact.Design.VernierStepSeconds = 45; }),
         TSetting::VernierStep, "accepts 60, 30, 20, 15, 10 or 6 seconds of arc, not 45"},
        {MadeToMeasure([](auto& d) { d.Exact.Design.ArcDeg = 72.25; }), TSetting::ArcSpan,
         "reads 0 to 144.5 degrees: the reading range must be whole degrees"},
        {MadeToMeasure([](auto& d) { d.Exact.Design.ArcDeg = 181; }), TSetting::ArcSpan,
         "accepts an arc in degrees from 10 to 180, not 181"},
        {MadeToMeasure([](auto& d) {
             // The CD layout has a fixed real size, so any radius given is refused. An unset
             // radius, which means fit, passes.
             d.Scale.CDSextant = true;
             d.Exact.RadiusMm = 100;
         }),
         TSetting::Radius, "does not apply to the CD layout: it is drawn at its real size"},
        {MadeToMeasure([](auto& d) {
             d.Scale.CDSextant = true;
             // A drum with its default settings is enough to be refused under the CD layout.
             d.Exact.Drum.emplace();
         }),
         TSetting::Drum, "drum does not apply to the CD layout"},
        {MadeToMeasure([](auto& d) {
             d.Exact.Drum.emplace();
             // The step, not the drum, is named as the setting at fault.
             d.Exact.Design.VernierStepSeconds = 30;
         }),
         TSetting::VernierStep, "does not apply with drum on"},
        {MadeToMeasure([](auto& d) {
             // A vernier count of 0 is accepted, as the drum plan test uses it, so only the
             // diameter of 5 is refused.
             d.Exact.Drum = TDrumSettings{5, 0};
         }),
         TSetting::DrumDiameter, "from 10 to 500, not 5"},
        {MadeToMeasure([](auto& d) {
             // The drum vernier count 7 is refused. The message gives the accepted readings in
             // minutes: 1/5 = 0.2 for a count of 5 and 1/10 = 0.1 for a count of 10.
             d.Exact.Drum = TDrumSettings{40, 7};
         }),
         TSetting::DrumVernier, "accepts 0.2 or 0.1 (minutes), not 7"},
        {MadeToMeasure([](auto& d) { d.Exact.RadiusMm = 9; }), TSetting::Radius,
         "a length in millimetres from 10 to 2000, not 9"},
        {MadeToMeasure([](auto& d) { d.Exact.LineWidthMm = 0.005; }), TSetting::LineWidth,
         "from 0.01 to 2"},
        {MadeToMeasure([](auto& d) { d.Exact.Correction.Y = 1.2; }), TSetting::CorrectionY,
         "probably scaled to fit"},
        {Classic([](auto& d) { d.Image.Margin = 300; }), TSetting::Margin,
         "margin 300 leaves no room to draw on 551 x 429 pixels"},
        {Classic([](auto& d) { d.Image.Margin = 200; }), TSetting::CentreRadius,
         "The default centre radius, 43"},
        {Classic([](auto& d) {
             d.Scale.CDSextant = true;
             // The CD layout has a real size, so at 1 dpi it fits in far too few pixels of the
             // default image.
             d.Dpi = 1;
         }),
         TSetting::Dpi, "resolution (dpi) 1 leaves no room to draw a CD sextant"},
        {Classic([](auto& d) { d.Scale.DivPerDegree = 0; }), TSetting::Divisions,
         "divisions per degree accepts a whole number from 1 to 60, not 0"},
        {Classic([](auto& d) { d.Font.Name = QStringLiteral(" "); }), TSetting::FontFace,
         "font needs a face name"},
    };
    for (const auto& [description, setting, reason] : cases) {
        SCOPED_TRACE(reason);
        const QList<TRefusal> refusals = ScaleRefusals(description, TDrawnOn::Image);
        // ASSERT rather than EXPECT stops the case before refusals[0] is read from an empty list.
        ASSERT_EQ(refusals.size(), 1);
        EXPECT_EQ(refusals[0].Setting, setting);
        EXPECT_TRUE(refusals[0].Reason.contains(QLatin1String(reason)))
            << qPrintable(refusals[0].Reason);
    }
}

// The start values, the presets and what the exporter draws today pass; a page ignores the
// image's size, the classic drawing the made-to-measure settings.
TEST(ScaleChecks, WhatCanBeDrawnPasses) {
    // The sixth varied description, with instrument 200, is left out because it exists for the
    // drawing to refuse.
    QList<TScaleDescription> fine = VariedDescriptions().mid(0, 5);
    // The division counts all divide 60, so each one gives a whole minute vernier at the default
    // step.
    for (const TInstrumentType instrument : {0, 1, 2})
        for (const bool mirror : {false, true})
            for (const int divisions : {1, 2, 3, 4, 6, 12, 60}) {
                TScaleDescription d = MadeToMeasure([&](auto& m) {
                    m.Scale.InstrumentType = instrument;
                    m.Scale.MirrorSextant = mirror;
                    m.Scale.DivPerDegree = divisions;
                });
                // A minute vernier of one division per degree spans 59 degrees.
                if (instrument != 2 || mirror || divisions != 1)
                    fine << d;
            }
    TScaleDescription page;
    // A margin this large would leave no room on an image, but a page does not use the image
    // fields.
    page.Image.Margin = 100000;
    TScaleDescription classic;
    // A 1 mm radius and a 7-second step would both be refused under made-to-measure geometry. The
    // classic default geometry does not read them.
    classic.Exact.RadiusMm = 1;
    classic.Exact.Design.VernierStepSeconds = 7;
    for (const TScaleDescription& d : fine)
        EXPECT_TRUE(ScaleRefusals(d, TDrawnOn::Image).isEmpty())
            << qPrintable(ScaleRefusals(d, TDrawnOn::Image).first().Reason);
    EXPECT_TRUE(ScaleRefusals(page, TDrawnOn::Page).isEmpty());
    EXPECT_TRUE(ScaleRefusals(classic, TDrawnOn::Image).isEmpty());
}

// Descriptions drawn at random from the values a window or a file may hold.
class TDescriptionSampler {
public:
    // A fixed seed gives the same sequence, and so the same test, on every run.
    explicit TDescriptionSampler(std::uint64_t seed) : Random_(seed) {}

    TScaleDescription Next() {
        TScaleDescription d;
        d.Scale.InstrumentType = static_cast<TInstrumentType>(Between(0, 2));
        d.Scale.MirrorSextant = Between(0, 1) == 1;
        d.Scale.PaintVernier = Between(0, 1) == 1;
        // The CD layout is chosen in one sample out of six.
        d.Scale.CDSextant = Between(0, 5) == 0;
        // One sample in three draws from 1 to 60, reaching counts that do not divide 60; the rest
        // stay small.
        d.Scale.DivPerDegree = Between(0, 2) == 0 ? Between(1, 60) : Between(1, 6);
        // Half the samples stay classic and return early with only image settings. The other half
        // fall through to made-to-measure.
        if (Between(0, 1) == 1) {
            d.Image = {Between(1, 3000), Between(1, 3000), std::nullopt, std::nullopt};
            if (Between(0, 1) == 1)
                d.Image.Margin = Between(0, 400);
            if (Between(0, 1) == 1)
                d.Image.CentreRadius = Between(0, 400);
            if (Between(0, 1) == 1)
                d.Dpi = Between(1, 1200);
            return d;
        }
        d.Geometry = TGeometry::MadeToMeasure;
        if (Between(0, 1) == 1)
            d.Exact.RadiusMm = Between(10, 400) + Between(0, 9) / 10.0;
        if (Between(0, 1) == 1)
            d.Exact.Design.ArcDeg = Between(10, 180) + (Between(0, 3) == 0 ? 0.5 : 0);
        // Indices 0 to 5 choose among the first six accepted vernier steps.
        d.Exact.Design.VernierStepSeconds = VernierSteps()[Between(0, 5)];
        if (Between(0, 5) == 0)
            d.Exact.Drum = TDrumSettings{double(Between(10, 120)), 5 * Between(0, 2)};
        return d;
    }

private:
    std::mt19937_64 Random_;

    int Between(int low, int high) {
        // uniform_int_distribution includes both bounds.
        return std::uniform_int_distribution<int>(low, high)(Random_);
    }
};

// What the checks let through the drawing draws: a gap in the checks shows as the engine's own
// refusal.
TEST(ScaleChecks, WhatTheyAcceptIsDrawn) {
    TDescriptionSampler sampler(20261217);
    // A4 in millimetres with a 5 mm border, leaving 200 by 287 mm to draw on.
    const TPageFrame a4{QSizeF(210, 297), QRectF(5, 5, 200, 287)};
    int drawn = 0;
    for (int k = 0; k < 300; ++k) {
        TScaleDescription d = sampler.Next();
        // Refused samples are skipped, since only what the checks accept has to draw.
        if (!ScaleRefusals(d, TDrawnOn::Image).isEmpty())
            continue;
        // The trace shows the sample as file text, so a failing case can be saved and reopened.
        SCOPED_TRACE(ScaleFileText(d).constData());
        TSextantScaleMaker maker;
        TNullCanvas canvas;
        if (d.MadeToMeasure()) {
            // Made-to-measure samples go through the page layout, fitted to the A4 frame, and draw
            // without needing a real surface.
            ApplyScaleOptions(maker, d.Scale);
            EXPECT_NO_THROW(TExactScale(maker, d.Exact, a4).Draw(canvas));
        } else {
            // Classic samples draw at their pixel size; a sample without a dpi is drawn at 96.
            PrepareScaleMaker(maker, d.Scale, &canvas, d.Image.Width, d.Image.Height,
                              PixelsPerCmFromDpi(d.Dpi.value_or(96)));
            // The in-force values stand in for an unset margin or centre radius with the values
            // the drawing will use.
            maker.Margin = d.Image.MarginInForce();
            maker.CenterRadius = d.Image.CentreRadiusInForce();
            EXPECT_NO_THROW(maker.DrawScale());
        }
        ++drawn;
    }
    // Enough of the sample passes for the property to mean something.
    EXPECT_GT(drawn, 100) << drawn;
}

// The checks do not name the settings themselves. The caller's function turns each TSetting into
// the name that is shown, here an option flag.
TEST(ScaleChecks, NamesComeFromTheCaller) {
    TScaleDescription d;
    d.Scale.DivPerDegree = 7;
    const auto option = [](TSetting setting) {
        return setting == TSetting::Divisions ? QStringLiteral("--div") : QStringLiteral("?");
    };
    // 7 does not divide 60, so the one-minute reading cannot be met. The whole message, including
    // its two-decimal figure, is compared.
    EXPECT_EQ(ScaleWarnings(d, option),
              QStringList(QStringLiteral("--div 7 does not divide 60: the vernier reads to 1.07 "
                                         "minutes, not to one minute")));
    // With made-to-measure geometry and an explicit 30-second step, the same 7 divisions bring no
    // warning.
    d.Geometry = TGeometry::MadeToMeasure;
    d.Exact.Design.VernierStepSeconds = 30;
    EXPECT_TRUE(ScaleWarnings(d, option).isEmpty());
}

} // namespace
