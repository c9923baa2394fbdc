// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExporterRun.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Writes the file a case reads. The ASSERT returns from Write when the file cannot be opened. The
// QFile closes as it goes out of scope, so the text is on disk before the exporter is run on it.
void Write(const QString& path, const QByteArray& text) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// Command lines of both geometries, each of several settings.
const QList<QStringList> CommandLines = {
    {},
    {"--instrument", "sextant", "--mirror", "off", "--div", "2", "--width", "700", "--height",
     "500", "--margin", "12", "--center-radius", "40", "--font-size", "8", "--check-ruler", "on"},
    {"--instrument", "quadrant", "--vernier", "off", "--dpi", "150", "--font", "Liberation Serif"},
    {"--radius-mm", "160", "--instrument", "sextant"},
    {"--exact", "--instrument", "quadrant", "--arc-deg", "72", "--vernier-step", "30", "--paper",
     "Letter", "--orientation", "landscape", "--line-width-mm", "0.2", "--check-ruler", "off"},
    {"--exact", "--drum", "on", "--drum-diameter-mm", "55", "--drum-vernier", "0.1", "--scale-x",
     "1.004", "--scale-y", "0.998"},
    {"--exact", "--cd", "on", "--tile", "off"},
};

// A command line saved as a file draws, from the file alone, what the command line draws; the
// options given beside the file change its settings as they would the command line's.
TEST(ScaleFileExport, FileDrawsWhatItsCommandLineDraws) {
    // Every command line saves to the same path, so each pass overwrites the file the previous one
    // left.
    QTemporaryDir dir;
    for (const QStringList& options : CommandLines) {
        SCOPED_TRACE(qPrintable(options.join(' ')));
        const QString file = dir.filePath("scale.graduator");
        // The command line is given with only --save-scale and no output, so standard output stays
        // empty; the drawings come from the two runs below.
        const TRun saved = RunExporter(options + QStringList{"--save-scale", file});
        ASSERT_EQ(saved.ExitCode, 0) << qPrintable(saved.Err);
        EXPECT_TRUE(saved.Out.isEmpty()) << "a scale file alone draws nothing";
        const TRun direct = RunExporter(options);
        const TRun fromFile = RunExporter({"--scale", file});
        ASSERT_EQ(direct.ExitCode, 0) << qPrintable(direct.Err);
        ASSERT_EQ(fromFile.ExitCode, 0) << qPrintable(fromFile.Err);
        EXPECT_FALSE(direct.Out.isEmpty());
        // Standard output must match byte for byte. Standard error must match as well, so the file
        // must not add or drop any note the command line gives.
        EXPECT_TRUE(fromFile.Out == direct.Out);
        EXPECT_EQ(fromFile.Err, direct.Err);
        // An option given beside the file overrides the size the file holds. The drawing must
        // equal the command line with the same option appended, and differ from the unchanged
        // drawing, which shows the override reached the drawing.
        const TRun changed = RunExporter({"--scale", file, "--font-size", "11"});
        EXPECT_TRUE(changed.Out == RunExporter(options + QStringList{"--font-size", "11"}).Out);
        EXPECT_FALSE(changed.Out == direct.Out);
    }
}

// With an output the drawing and the file are both written; the file is the settings' JSON.
TEST(ScaleFileExport, SavesBesideADrawing) {
    QTemporaryDir dir;
    const QString file = dir.filePath("mine.graduator");
    const QString pdf = dir.filePath("mine.pdf");
    // A single run writes both the PDF and the scale file.
    const TRun run = RunExporter({"--radius-mm", "160", "--instrument", "sextant", "--format",
                                  "pdf", "-o", pdf, "--save-scale", file});
    ASSERT_EQ(run.ExitCode, 0) << qPrintable(run.Err);
    EXPECT_TRUE(Contents(pdf).startsWith("%PDF"));
    // Damaged or missing JSON gives an empty object here, so each field check below fails rather
    // than the test crashing.
    const QJsonObject json = QJsonDocument::fromJson(Contents(file)).object();
    EXPECT_EQ(json.value("format").toString(), "graduator-scale");
    EXPECT_EQ(json.value("version").toInt(), 1);
    EXPECT_EQ(json.value("instrument").toString(), "sextant");
    EXPECT_EQ(json.value("geometry").toString(), "made to measure");
    // The radius is stored as a number, not as the string given on the command line.
    EXPECT_EQ(json.value("radius mm").toDouble(), 160);
    // A trace asked for by its format goes to standard output as well.
    const TRun trace = RunExporter({"--format", "trace", "--save-scale", file});
    // The trace is written to standard output even though a scale file is saved in the same run.
    EXPECT_EQ(trace.ExitCode, 0);
    EXPECT_TRUE(trace.Out.startsWith("Font.Assign"));
}

// A file that cannot be used stops the exporter before it writes anything, naming the file.
TEST(ScaleFileExport, UnusableFilesAreRefusedNamingThem) {
    QTemporaryDir dir;
    const QString file = dir.filePath("bad.graduator");
    const QString png = dir.filePath("out.png");
    // Each case pairs the file's text with a fragment that standard error must contain. The first
    // is JSON cut off mid-key. The last two are well-formed values that the command line's own
    // range and span checks reject.
    const std::pair<QByteArray, const char*> cases[] = {
        {"{\"format\": \"graduator-scale\", \"version\": 1, \"div\"", " is damaged: "},
        {"{\"format\": \"svg\", \"version\": 1}", " is not a Graduator scale file"},
        {"{\"format\": \"graduator-scale\", \"version\": 7}", " is a scale file of version 7"},
        {"{\"format\": \"graduator-scale\", \"version\": 1, \"mirror\": 1}",
         "\"mirror\" must be true or false"},
        // Values of the right kind go through the command line's checks.
        {"{\"format\": \"graduator-scale\", \"version\": 1, \"divisions per degree\": 61}",
         "--div accepts a whole number from 1 to 60, not 61"},
        {"{\"format\": \"graduator-scale\", \"version\": 1, \"geometry\": \"made to measure\", "
         "\"mirror\": false, \"divisions per degree\": 1, \"vernier step seconds\": 20}",
         "spanning 179 degrees, longer than the 45 degrees the scale reads"},
    };
    // Every case rewrites the same file and asks for the same PNG. A PNG written by any case would
    // make the check that no PNG exists fail for every later case too.
    for (const auto& [text, message] : cases) {
        SCOPED_TRACE(text.constData());
        Write(file, text);
        const TRun run = RunExporter({"--scale", file, "--format", "png", "-o", png});
        // Exit code 2 is the refusal of an unusable file, and the missing PNG shows that nothing
        // was written before the refusal.
        EXPECT_EQ(run.ExitCode, 2);
        EXPECT_TRUE(run.Err.contains(QLatin1String(message))) << qPrintable(run.Err);
        EXPECT_FALSE(QFile::exists(png));
    }
    // A file that does not exist is refused with the same exit code, and the message names the
    // file's full path.
    const TRun missing = RunExporter({"--scale", dir.filePath("none.graduator")});
    EXPECT_EQ(missing.ExitCode, 2);
    EXPECT_TRUE(missing.Err.contains("Cannot read " + dir.filePath("none.graduator")));
}

// An unknown key is only a warning that names the file and the key. The exit code stays 0, and the
// drawing equals the command line built from the known keys alone.
TEST(ScaleFileExport, UnknownKeysAreNamedAndTheRestDrawn) {
    QTemporaryDir dir;
    const QString file = dir.filePath("mine.graduator");
    Write(file, "{\"format\": \"graduator-scale\", \"version\": 1, \"instrument\": \"sextant\", "
                "\"sparkle\": true}");
    const TRun run = RunExporter({"--scale", file});
    EXPECT_EQ(run.ExitCode, 0);
    EXPECT_TRUE(run.Err.contains(
        QStringLiteral("warning: %1: the setting \"sparkle\" is unknown and ignored").arg(file)))
        << qPrintable(run.Err);
    EXPECT_TRUE(run.Out == RunExporter({"--instrument", "sextant"}).Out);
}

// A made-to-measure file keeps its geometry: the pixel grid's options do not apply to it.
TEST(ScaleFileExport, OptionsBesideTheFileFollowItsGeometry) {
    QTemporaryDir dir;
    const QString file = dir.filePath("exact.graduator");
    // A radius in millimetres saves a made-to-measure scale, as SavesBesideADrawing checks for the
    // same option.
    ASSERT_EQ(RunExporter({"--radius-mm", "100", "--save-scale", file}).ExitCode, 0);
    const TRun width = RunExporter({"--scale", file, "--width", "300"});
    EXPECT_EQ(width.ExitCode, 2);
    EXPECT_TRUE(width.Err.contains("--width belongs to the classic pixel drawing"));
    // The checks of the file's settings include ones between options: the file has no drum, so a
    // drum vernier is refused.
    const TRun drum = RunExporter({"--scale", file, "--drum-vernier", "0.2"});
    EXPECT_EQ(drum.ExitCode, 2);
    EXPECT_TRUE(drum.Err.contains("--drum-vernier needs --drum on")) << qPrintable(drum.Err);
    const TRun unwritable =
        RunExporter({"--save-scale", dir.filePath("no/such/folder/s.graduator")});
    // A save path in a folder that does not exist fails with exit code 1, where the refused inputs
    // above give 2.
    EXPECT_EQ(unwritable.ExitCode, 1);
    EXPECT_TRUE(unwritable.Err.contains("Cannot write")) << qPrintable(unwritable.Err);
}

} // namespace
