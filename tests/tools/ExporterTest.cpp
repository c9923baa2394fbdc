// SPDX-License-Identifier: GPL-3.0-or-later
#include "BitmapFont.h"
#include "ExporterRun.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontInfo>
#include <QImage>
#include <QPageSize>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtEndian>

#include "PrintMeasure.h"

#include <gtest/gtest.h>

#include <cstring>

#include <dirent.h>
#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

struct TBadArgument {
    QStringList Arguments;
    const char* Named; // the option the message must name, or a part of the message
};

// Command lines a user, a script or a fuzzer might give: each is refused before anything is
// drawn or written, with a message that names the option.
TEST(Exporter, RefusesBadArgumentsNamingTheOption) {
    const TBadArgument cases[] = {
        {{"--format", "jpeg"}, "--format"},
        {{"--format", ""}, "--format"},
        {{"--format", "png"}, "-o"},
        {{"--format", "svg", "-o", ""}, "-o"},
        {{"--format", "pdf"}, "-o"},
        {{"--instrument", "astrolabe"}, "--instrument"},
        {{"--instrument", "256"}, "--instrument"},
        {{"--instrument", ""}, "--instrument"},
        {{"--mirror", "yes"}, "--mirror"},
        {{"--vernier", "1"}, "--vernier"},
        {{"--cd", "true"}, "--cd"},
        {{"--div", "0"}, "--div"},
        {{"--div", "61"}, "--div"},
        {{"--div", "3.5"}, "--div"},
        {{"--div", "99999999999"}, "--div"},
        {{"--div", "-99999999999"}, "--div"},
        {{"--width", "0"}, "--width"},
        {{"--width", "4294967297"}, "--width"}, // 1 once cut to 32 bits
        {{"--width", "20001"}, "--width"},
        {{"--height", "-4"}, "--height"},
        {{"--height", "-99999999999"}, "--height"},
        {{"--dpi", "many"}, "--dpi"},
        {{"--dpi", "0"}, "--dpi"},
        {{"--dpi", "0x60"}, "--dpi"},
        {{"--margin", "-1"}, "--margin"},
        {{"--margin", "99999999999"}, "--margin"},
        {{"--center-radius", "x"}, "--center-radius"},
        {{"--font", ""}, "--font"},
        {{"--font", "   "}, "--font"},
        {{"--font-size", "0"}, "--font-size"},
        {{"--font-size", "1e3"}, "--font-size"},
        {{"--paper", "A4"}, "--paper"}, // a page option on an image
        {{"--format", "png", "-o", "x.png", "--orientation", "landscape"}, "--orientation"},
        {{"--format", "pdf", "-o", "x.pdf", "--paper", "napkin"},
         "--paper accepts a page size name such as A4, Letter, A3"},
        {{"--format", "pdf", "-o", "x.pdf", "--paper", ""}, "--paper"},
        {{"--format", "pdf", "-o", "x.pdf", "--orientation", "sideways"}, "--orientation"},
        {{"--format", "pdf", "-o", "x.pdf", "--dpi", "99999999999"}, "--dpi"},
        {{"--format", "pdf", "-o", "x.pdf", "--width", "800"},
         "--width does not apply to pdf: the page sets it"},
        {{"--format", "pdf", "-o", "x.pdf", "--height", "800"}, "--height"},
        {{"--format", "pdf", "-o", "x.pdf", "--margin", "10"}, "--margin"},
        {{"--format", "pdf", "-o", "x.pdf", "--center-radius", "10"}, "--center-radius"},
        // Settings that leave nothing sensible to draw.
        {{"--margin", "300"}, "--margin 300 leaves no room to draw on 551 x 429 pixels"},
        {{"--margin", "100000"}, "--margin 100000 leaves no room"},
        {{"--width", "40", "--height", "900", "--margin", "20"}, "less than 20"},
        {{"--margin", "300", "--cd", "on"}, "--margin 300"},
        {{"--center-radius", "100000"}, "--center-radius 100000 leaves no room for the arc"},
        {{"--margin", "200"}, "The default centre radius, 43"},
        {{"--dpi", "1", "--cd", "on"}, "--dpi 1 leaves no room to draw a CD sextant"},
        {{"--format", "pdf", "-o", "x.pdf", "--dpi", "1", "--cd", "on"}, "--dpi 1"},
        {{"--format", "dxf"}, "-o"},
        {{"--format", "dxf", "-o", "x.dxf", "--width", "800"}, "--width"},
        {{"--format", "dxf", "-o", "x.dxf", "--exact", "--dpi", "300"}, "--dpi"},
        {{"--format", "dxf", "-o", "x.dxf", "--text", "braille"}, "--text accepts text, outline"},
        {{"--format", "svg", "-o", "x.svg", "--text", "outline"}, "--text"}, // classic drawing
        {{"--format", "png", "-o", "x.png", "--exact", "--text", "stroke"}, "--text"},
        {{"--exact", "--text", "stroke"}, "--text"},
        {{"--format", "png", "-o", "x.png", "--exact", "--hairline"}, "--hairline"},
        {{"--format", "dxf", "-o", "x.dxf", "--hairline", "--line-width-mm", "0.2"}, "--hairline"},
        {{"--bogus"}, "bogus"},
        {{"-x"}, "x"},
        {{"--div"}, "--div"},
        {{"--instrument", "sextant", "-o"}, "-o"},
        {{"stray"}, "stray"},
    };
    for (const TBadArgument& c : cases) {
        SCOPED_TRACE(qPrintable(c.Arguments.join(' ')));
        const TRun run = RunExporter(c.Arguments);
        EXPECT_EQ(run.ExitCode, 2) << qPrintable(run.Err);
        EXPECT_TRUE(run.Out.isEmpty()) << qPrintable(run.Out);
        EXPECT_TRUE(run.Err.contains(QLatin1String(c.Named))) << qPrintable(run.Err);
    }
    EXPECT_FALSE(QFile::exists("x.png") || QFile::exists("x.pdf") || QFile::exists("x.svg") ||
                 QFile::exists("x.dxf"));
}

// Just inside the limits above, something is still drawn.
TEST(Exporter, SettingsAtTheEdgeOfTheRoomStillDraw) {
    const QStringList edges[] = {
        {"--margin", "214", "--center-radius", "0"}, // one row inside the margins
        {"--center-radius", "386"},
        {"--width", "1", "--height", "1"},
        {"--dpi", "2", "--cd", "on"},
        {"--margin", "214", "--cd", "on"}, // the disc ignores the centre radius
    };
    for (const QStringList& arguments : edges) {
        SCOPED_TRACE(qPrintable(arguments.join(' ')));
        const TRun run = RunExporter(arguments);
        EXPECT_EQ(run.ExitCode, 0) << qPrintable(run.Err);
        EXPECT_TRUE(run.Out.contains("LineTo"));
    }
}

// A vernier of 60 div D lines reads to one minute only when D divides 60; others are drawn all
// the same, with a warning. Without a vernier there is nothing to warn of.
TEST(Exporter, DivisionsThatDoNotDivideSixtyDrawWithAWarning) {
    const std::pair<const char*, const char*> warned[] = {{"7", "1.07 minutes"},
                                                          {"8", "1.07 minutes"},
                                                          {"9", "1.11 minutes"},
                                                          {"11", "1.09 minutes"},
                                                          {"59", "1.02 minutes"}};
    for (const auto& [divisions, reading] : warned) {
        SCOPED_TRACE(divisions);
        const TRun run = RunExporter({"--div", divisions});
        EXPECT_EQ(run.ExitCode, 0) << qPrintable(run.Err);
        EXPECT_TRUE(run.Out.contains("LineTo"));
        EXPECT_TRUE(run.Err.contains(QStringLiteral("warning: --div %1 does not divide 60: the "
                                                    "vernier reads to %2")
                                         .arg(divisions, reading)))
            << qPrintable(run.Err);
    }
    const QStringList quiet[] = {{"--div", "1"},
                                 {"--div", "4"},
                                 {"--div", "12"},
                                 {"--div", "60"},
                                 {"--div", "7", "--vernier", "off"}};
    for (const QStringList& arguments : quiet) {
        SCOPED_TRACE(qPrintable(arguments.join(' ')));
        const TRun run = RunExporter(arguments);
        EXPECT_EQ(run.ExitCode, 0);
        EXPECT_FALSE(run.Err.contains("warning")) << qPrintable(run.Err);
    }
}

TEST(Exporter, HelpAndVersion) {
    const TRun help = RunExporter({"--help"});
    EXPECT_EQ(help.ExitCode, 0);
    for (const char* option :
         {"--format", "--instrument", "--center-radius", "--font-size", "--paper", "--orientation",
          "(default 1200)", "(default 96)", "--scale <FILE>", "--save-scale <FILE>"})
        EXPECT_TRUE(help.Out.contains(QLatin1String(option))) << option;
    const TRun version = RunExporter({"--version"});
    EXPECT_EQ(version.ExitCode, 0);
    EXPECT_TRUE(version.Out.contains(QRegularExpression("^graduator-export \\d+\\.\\d+")))
        << qPrintable(version.Out);
}

// Started from a desktop's terminal and then run where there is no display (a cron job, an
// ssh session): the inherited platform must not matter, nor Qt's own -platform option.
TEST(Exporter, NeedsNoDisplayWhateverThePlatformAsked) {
    QTemporaryDir dir;
    TRunSetup noDisplay;
    noDisplay.Environment.remove(QStringLiteral("DISPLAY"));
    noDisplay.Environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    noDisplay.Environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    const TRun trace = RunExporter({}, noDisplay);
    EXPECT_EQ(trace.ExitCode, 0) << qPrintable(trace.Err);
    EXPECT_FALSE(trace.Out.isEmpty());
    const QString png = dir.filePath("scale.png");
    const TRun image = RunExporter({"--format", "png", "-o", png}, noDisplay);
    EXPECT_EQ(image.ExitCode, 0) << qPrintable(image.Err);
    EXPECT_FALSE(QImage(png).isNull());

    const TRun option = RunExporter({"-platform", "xcb"}, noDisplay);
    EXPECT_EQ(option.ExitCode, 2) << qPrintable(option.Err);
    EXPECT_TRUE(option.Err.contains("Unknown option")) << qPrintable(option.Err);
}

TEST(Exporter, TraceOfTheStartUpOptions) {
    const TRun run = RunExporter({});
    ASSERT_EQ(run.ExitCode, 0) << qPrintable(run.Err);
    const QStringList expected = {
        "Font.Assign \"Arial\" 6", "Brush.Color #ffffff", "Pen.Color #ffffff",
        "Rectangle 21 21 530 408", "Pen.Color #000000",   "TextHeight \"0\" = *",
        "Ellipse 232 21 318 107",  "MoveTo 232 64",       "LineTo 318 64",
        "MoveTo 275 21",           "LineTo 275 107",      "MoveTo 120 368",
        "LineTo 119 371",          "MoveTo 120 369",      "LineTo 120 371",
        "LineTo 119 371",
    };
    const QStringList lines = run.Lines();
    ASSERT_GE(lines.size(), expected.size());
    for (int k = 0; k < expected.size(); ++k) {
        if (expected[k].endsWith('*'))
            EXPECT_TRUE(
                QRegularExpression("^TextHeight \"0\" = [1-9]\\d*$").match(lines[k]).hasMatch())
                << qPrintable(lines[k]);
        else
            EXPECT_EQ(lines[k], expected[k]) << "line " << k + 1;
    }
    // The same trace, asked for in full, goes to a file just as well.
    QTemporaryDir dir;
    const QString path = dir.filePath("scale.trace");
    const TRun toFile = RunExporter({"--format", "trace", "-o", path});
    EXPECT_EQ(toFile.ExitCode, 0);
    EXPECT_EQ(QString::fromUtf8(Contents(path)), run.Out);
}

TEST(Exporter, OptionsReachTheDrawing) {
    // A wider area with an explicit margin: the cleared rectangle follows both.
    const TRun run =
        RunExporter({"--width", "800", "--height", "600", "--margin", "10", "--center-radius", "50",
                     "--instrument", "quadrant", "--font", "Liberation Serif", "--font-size", "9"});
    ASSERT_EQ(run.ExitCode, 0) << qPrintable(run.Err);
    const QStringList lines = run.Lines();
    ASSERT_GE(lines.size(), 7);
    EXPECT_EQ(lines[0], "Font.Assign \"Liberation Serif\" 9");
    EXPECT_EQ(lines[3], "Rectangle 10 10 790 590");
    EXPECT_TRUE(lines[6].startsWith("Ellipse 350 ")) << qPrintable(lines[6]);
}

TEST(Exporter, FontSizeFollowsTheResolution) {
    auto heightAt = [](const char* dpi) {
        const TRun run = RunExporter({"--dpi", dpi});
        const auto match =
            QRegularExpression("^TextHeight \"0\" = (\\d+)$", QRegularExpression::MultilineOption)
                .match(run.Out);
        return match.hasMatch() ? match.captured(1).toInt() : 0;
    };
    const int at96 = heightAt("96");
    const int at600 = heightAt("600");
    ASSERT_GT(at96, 0);
    EXPECT_NEAR(double(at600) / at96, 6.25, 0.8) << at600 << " / " << at96;
}

TEST(Exporter, InvalidInstrumentStopsAfterTheFont) {
    const TRun run = RunExporter({"--instrument", "3", "--cd", "on"});
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_EQ(run.Lines(), QStringList{"Font.Assign \"Arial\" 6"});
    EXPECT_TRUE(run.Err.contains("Invalid instrument type")) << qPrintable(run.Err);
}

// A fontconfig set-up that adds a bitmap face to the system's fonts. Debian rejects bitmap
// faces by pattern, so this one is accepted by pattern too.
TRunSetup WithBitmapFace(const QTemporaryDir& dir) {
    EXPECT_FALSE(WriteBitmapFont(dir.path(), QStringLiteral("GraduatorDots")).isEmpty());
    const QString folder = QDir(dir.path()).absolutePath();
    QFile config(dir.filePath("fonts.conf"));
    EXPECT_TRUE(config.open(QIODevice::WriteOnly));
    config.write(QStringLiteral("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM "
                                "\"urn:fontconfig:fonts.dtd\">\n<fontconfig>\n"
                                "<include ignore_missing=\"yes\">/etc/fonts/fonts.conf</include>\n"
                                "<dir>%1</dir>\n<cachedir>%1/cache</cachedir>\n"
                                "<selectfont><acceptfont><pattern><patelt name=\"family\">"
                                "<string>GraduatorDots</string></patelt></pattern>"
                                "</acceptfont></selectfont>\n</fontconfig>\n")
                     .arg(folder)
                     .toUtf8());
    config.close();
    TRunSetup setup;
    setup.Environment.insert(QStringLiteral("FONTCONFIG_FILE"), config.fileName());
    return setup;
}

TEST(Exporter, RefusesAFaceWithoutTrueTypeOutlines) {
    QTemporaryDir dir;
    const TRunSetup withBitmapFace = WithBitmapFace(dir);
    const QString png = dir.filePath("scale.png");
    const TRun refused =
        RunExporter({"--font", "GraduatorDots", "--format", "png", "-o", png}, withBitmapFace);
    EXPECT_EQ(refused.ExitCode, 1);
    EXPECT_TRUE(refused.Err.contains("Use only true type fonts")) << qPrintable(refused.Err);
    EXPECT_FALSE(QFile::exists(png));
    // The set-up itself leaves TrueType faces alone.
    EXPECT_EQ(RunExporter({"--font", "Liberation Sans"}, withBitmapFace).ExitCode, 0);
}

// A fontconfig set-up with one empty font folder: a system without fonts.
TRunSetup WithoutFonts(const QTemporaryDir& dir) {
    const QString folder = QDir(dir.path()).absolutePath();
    EXPECT_TRUE(QDir(folder).mkpath("fonts"));
    QFile config(dir.filePath("fonts.conf"));
    EXPECT_TRUE(config.open(QIODevice::WriteOnly));
    config.write(QStringLiteral("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM "
                                "\"urn:fontconfig:fonts.dtd\">\n<fontconfig>\n"
                                "<dir>%1/fonts</dir>\n<cachedir>%1/cache</cachedir>\n"
                                "</fontconfig>\n")
                     .arg(folder)
                     .toUtf8());
    config.close();
    TRunSetup setup;
    setup.Environment.insert(QStringLiteral("FONTCONFIG_FILE"), config.fileName());
    return setup;
}

TEST(Exporter, WithoutFontsNamesThePackageThatBringsOne) {
    QTemporaryDir dir;
    const TRunSetup withoutFonts = WithoutFonts(dir);
    const QString png = dir.filePath("scale.png");
    const QString pdf = dir.filePath("calibration.pdf");
    const QStringList runs[] = {{},
                                {"--font", "Arial", "--format", "png", "-o", png},
                                {"--calibration-page", "--format", "pdf", "-o", pdf}};
    for (const QStringList& arguments : runs) {
        const TRun run = RunExporter(arguments, withoutFonts);
        EXPECT_EQ(run.ExitCode, 1) << qPrintable(arguments.join(' '));
        EXPECT_TRUE(run.Err.contains("No TrueType font is installed")) << qPrintable(run.Err);
        EXPECT_TRUE(run.Err.contains("fonts-liberation2")) << qPrintable(run.Err);
        EXPECT_FALSE(run.Err.contains("Use only true type fonts")) << qPrintable(run.Err);
        EXPECT_TRUE(run.Out.isEmpty()) << qPrintable(run.Out);
    }
    EXPECT_FALSE(QFile::exists(png));
    EXPECT_FALSE(QFile::exists(pdf));
}

TEST(Exporter, WarnsWhichFaceStandsInForOneNotInstalled) {
    const TRun standIn = RunExporter({"--font", "No Such Face"});
    EXPECT_EQ(standIn.ExitCode, 0) << qPrintable(standIn.Err);
    const QString drawn = QFontInfo(QFont(QStringLiteral("No Such Face"))).family();
    ASSERT_NE(drawn, QStringLiteral("No Such Face"));
    EXPECT_TRUE(standIn.Err.contains(QStringLiteral("\"No Such Face\" is not installed")))
        << qPrintable(standIn.Err);
    EXPECT_TRUE(standIn.Err.contains(QStringLiteral("drawn in \"%1\"").arg(drawn)))
        << qPrintable(standIn.Err);
    EXPECT_EQ(standIn.Lines().value(0), "Font.Assign \"No Such Face\" 6");

    const TRun installed = RunExporter({"--font", "liberation serif"});
    EXPECT_EQ(installed.ExitCode, 0);
    EXPECT_FALSE(installed.Err.contains("not installed")) << qPrintable(installed.Err);
}

// Entries of a folder by their bytes, however they are named.
int RawEntryCount(const QString& folder) {
    DIR* listing = ::opendir(QFile::encodeName(folder).constData());
    if (!listing)
        return -1;
    int count = 0;
    while (const dirent* entry = ::readdir(listing))
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
            ++count;
    ::closedir(listing);
    return count;
}

// The exporter's own temporary files in a TMPDIR that Qt also uses (for its runtime folder).
QStringList ScratchFiles(const QTemporaryDir& folder) {
    return QDir(folder.path())
        .entryList({"graduator-*", ".pdf-*"}, QDir::AllEntries | QDir::Hidden);
}

// A PDF as qpdf spells it out, uncompressed, without its creation time and identifier: the
// rest is what the file holds.
QString PdfWithoutItsTime(const QByteArray& pdf) {
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("a.pdf")));
    if (!file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size() || !file.flush())
        return {};
    file.close();
    static const QRegularExpression stamps(
        QStringLiteral("/CreationDate \\([^)]*\\)|/ID \\[[^\\]]*\\]"));
    return OutputOf(QStringLiteral("qpdf"),
                    {"--qdf", "--object-streams=disable", "--static-id", file.fileName(), "-"})
        .remove(stamps);
}

// The same scale from two runs: byte for byte, except in a PDF its creation time and file
// identifier (packed and compressed with the rest, a time of other digits may take a byte
// more or less).
void ExpectSameOutput(const QByteArray& streamed, const QByteArray& file) {
    if (!file.startsWith("%PDF")) {
        EXPECT_EQ(streamed, file);
        return;
    }
    EXPECT_TRUE(streamed.startsWith("%PDF"));
    EXPECT_TRUE(streamed.trimmed().endsWith("%%EOF"));
    const QString spelled = PdfWithoutItsTime(file);
    EXPECT_FALSE(spelled.isEmpty());
    EXPECT_TRUE(PdfWithoutItsTime(streamed) == spelled) << "the PDFs differ";
}

struct TFileFormat {
    const char* Name;
    const char* Suffix;
};

void PrintTo(const TFileFormat& format, std::ostream* out) {
    *out << format.Name;
}

class ExporterFile : public testing::TestWithParam<TFileFormat> {
protected:
    QTemporaryDir Dir;

    QString Path() const { return Dir.filePath(QStringLiteral("scale.") + GetParam().Suffix); }
    QStringList Files() const {
        return QDir(Dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }
    TRun Export(const QString& path, const QStringList& more = {}) const {
        return RunExporter(QStringList{"--format", GetParam().Name, "-o", path} + more);
    }
};

struct TFailure {
    QStringList Arguments;
    int ExitCode;
    const char* Message;
};

// A failed drawing and a bad argument, first with no file at the path, then over a file that
// must come through untouched.
TEST_P(ExporterFile, FailureLeavesNoFileAndKeepsAnExistingOne) {
    const TFailure failures[] = {
        {{"--instrument", "7"}, 1, "Invalid instrument type"},
        {{"--div", "99999999999"}, 2, "--div"},
        {{"--font", ""}, 2, "--font"},
    };
    for (const TFailure& failure : failures) {
        SCOPED_TRACE(qPrintable(failure.Arguments.join(' ')));
        const TRun absent = Export(Path(), failure.Arguments);
        EXPECT_EQ(absent.ExitCode, failure.ExitCode) << qPrintable(absent.Err);
        EXPECT_TRUE(absent.Err.contains(failure.Message)) << qPrintable(absent.Err);
        EXPECT_TRUE(Files().isEmpty()) << qPrintable(Files().join(' '));

        {
            QFile existing(Path());
            ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
            existing.write("keep me");
        }
        EXPECT_EQ(Export(Path(), failure.Arguments).ExitCode, failure.ExitCode);
        EXPECT_EQ(Contents(Path()), QByteArray("keep me"));
        EXPECT_EQ(Files(), QStringList{QFileInfo(Path()).fileName()});
        QFile::remove(Path());
    }

    const TRun written = Export(Path());
    EXPECT_EQ(written.ExitCode, 0) << qPrintable(written.Err);
    EXPECT_GT(QFileInfo(Path()).size(), 0);
    EXPECT_EQ(Files().size(), 1);
}

// As from su, sudo or cron, where no login session named a runtime folder: nothing on standard
// error but what the printer's dots do to the readings (a pdf's legibility warning), and the
// runtime folder Qt falls back to is the user's alone.
TEST_P(ExporterFile, SuccessIsQuietWithoutARuntimeFolder) {
    QTemporaryDir temporary;
    TRunSetup noSession;
    noSession.Environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    noSession.Environment.insert(QStringLiteral("TMPDIR"), temporary.path());
    const TRun run = RunExporter(QStringList{"--format", GetParam().Name, "-o", Path()}, noSession);
    EXPECT_EQ(run.ExitCode, 0);
    EXPECT_EQ(QString(run.Err).remove(QRegularExpression(
                  "graduator-export: warning: At \\d+ dpi the pixel grid moves [^\n]*\n")),
              QString());
    EXPECT_GT(QFileInfo(Path()).size(), 0);
    const QStringList made = QDir(temporary.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    ASSERT_EQ(made.size(), 1);
    EXPECT_TRUE(made[0].startsWith("runtime-")) << qPrintable(made[0]);
    const QFile::Permissions access = QFileInfo(temporary.filePath(made[0])).permissions();
    EXPECT_TRUE(access.testFlags(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    EXPECT_FALSE(access & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                           QFile::ReadOther | QFile::WriteOther | QFile::ExeOther));
}

TEST_P(ExporterFile, PathThatCannotBeWrittenIsAWritingFailure) {
    const QString missingFolder = Dir.filePath("missing/scale.out");
    for (const QString& path : {Dir.path(), missingFolder}) {
        SCOPED_TRACE(qPrintable(path));
        const TRun run = Export(path);
        EXPECT_EQ(run.ExitCode, 1) << qPrintable(run.Err);
        EXPECT_TRUE(run.Err.contains("Cannot write " + path)) << qPrintable(run.Err);
        EXPECT_TRUE(Files().isEmpty()) << qPrintable(Files().join(' '));
    }
}

// What a full disk does to each write: the file size limit stops the temporary file part-way
// (the PDF printer's own file too), /dev/full refuses every byte. Either way the export fails
// saying so, the old file stays, and no temporary file is left beside it or in TMPDIR.
TEST_P(ExporterFile, FullDiskIsAFailureThatKeepsTheOldFile) {
    QTemporaryDir temporaryFolder;
    TRunSetup full;
    full.Environment.insert(QStringLiteral("TMPDIR"), temporaryFolder.path());
    full.FileSize = 2048;
    for (const bool existing : {false, true}) {
        SCOPED_TRACE(existing ? "over a file" : "new file");
        if (existing) {
            QFile old(Path());
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write("keep me");
        }
        const TRun run = RunExporter({"--format", GetParam().Name, "-o", Path()}, full);
        EXPECT_EQ(run.ExitCode, 1) << qPrintable(run.Err);
        EXPECT_TRUE(run.Err.contains("Cannot write " + Path() + ": ")) << qPrintable(run.Err);
        EXPECT_EQ(Files(), existing ? QStringList{QFileInfo(Path()).fileName()} : QStringList{});
        if (existing) {
            EXPECT_EQ(Contents(Path()), QByteArray("keep me"));
        }
        EXPECT_EQ(ScratchFiles(temporaryFolder), QStringList{});
    }

    const TRun refused = Export(QStringLiteral("/dev/full"));
    EXPECT_EQ(refused.ExitCode, 1) << qPrintable(refused.Err);
    EXPECT_TRUE(refused.Err.contains("Cannot write /dev/full: the disk is full"))
        << qPrintable(refused.Err);
}

bool IsOfType(const QByteArray& path, mode_t type) {
    struct stat status;
    return ::lstat(path.constData(), &status) == 0 && (status.st_mode & S_IFMT) == type;
}

// A FIFO and the devices are written in place, streaming, and stay what they were: the bytes
// that come out are those of an ordinary file.
TEST_P(ExporterFile, DevicesAndFifosAreWrittenInPlace) {
    ASSERT_EQ(Export(Path()).ExitCode, 0);
    const QByteArray file = Contents(Path());

    const TRun toNull = Export(QStringLiteral("/dev/null"));
    EXPECT_EQ(toNull.ExitCode, 0) << qPrintable(toNull.Err);
    EXPECT_TRUE(IsOfType("/dev/null", S_IFCHR));

    const TRun toStandardOutput = Export(QStringLiteral("/dev/stdout"));
    EXPECT_EQ(toStandardOutput.ExitCode, 0) << qPrintable(toStandardOutput.Err);
    ExpectSameOutput(toStandardOutput.OutBytes, file);

    const QString fifo = Dir.filePath(QStringLiteral("fifo"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QProcess exporter;
    exporter.start(QStringLiteral(GRADUATOR_EXPORTER), {"--format", GetParam().Name, "-o", fifo});
    QFile reader(fifo);
    ASSERT_TRUE(reader.open(QIODevice::ReadOnly)); // waits for the exporter to open it
    const QByteArray streamed = reader.readAll();
    ASSERT_TRUE(exporter.waitForFinished(60000));
    EXPECT_EQ(exporter.exitCode(), 0) << exporter.readAllStandardError().toStdString();
    ExpectSameOutput(streamed, file);
    EXPECT_TRUE(IsOfType(QFile::encodeName(fifo), S_IFIFO));
}

struct TLinkCase {
    const char* Name;
    bool TargetExists;
    bool Absolute;
};

// A link is followed the same way by every format: its target is written, the link stays.
TEST_P(ExporterFile, LinkIsFollowedAndKept) {
    const TLinkCase cases[] = {
        {"dangling, relative", false, false},
        {"dangling, absolute", false, true},
        {"to an existing file", true, false},
    };
    for (const TLinkCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const QString target = QStringLiteral("target.") + GetParam().Suffix;
        if (c.TargetExists) {
            QFile old(Dir.filePath(target));
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write("old");
        }
        ASSERT_TRUE(QFile::link(c.Absolute ? Dir.filePath(target) : target, Path()));
        const TRun run = Export(Path());
        EXPECT_EQ(run.ExitCode, 0) << qPrintable(run.Err);
        EXPECT_TRUE(IsOfType(QFile::encodeName(Path()), S_IFLNK));
        EXPECT_TRUE(IsOfType(QFile::encodeName(Dir.filePath(target)), S_IFREG));
        EXPECT_GT(QFileInfo(Dir.filePath(target)).size(), 3);
        EXPECT_EQ(Files().size(), 2) << qPrintable(Files().join(' '));
        QFile::remove(Path());
        QFile::remove(Dir.filePath(target));
    }
}

// A loop of links, or a link to itself, leads to no file: refused, and the links stay.
TEST_P(ExporterFile, LoopOfLinksIsRefused) {
    const QString other = Dir.filePath(QStringLiteral("other.") + GetParam().Suffix);
    const QStringList loops[] = {{Path(), other}, {Path()}};
    for (const QStringList& loop : loops) {
        SCOPED_TRACE(loop.size());
        for (int k = 0; k < loop.size(); ++k)
            ASSERT_TRUE(QFile::link(QFileInfo(loop[(k + 1) % loop.size()]).fileName(), loop[k]));
        const TRun run = Export(Path());
        EXPECT_EQ(run.ExitCode, 1) << qPrintable(run.Err);
        EXPECT_TRUE(run.Err.contains("Cannot write " + Path() + ": its links lead round in a loop"))
            << qPrintable(run.Err);
        for (const QString& link : loop)
            EXPECT_TRUE(IsOfType(QFile::encodeName(link), S_IFLNK)) << qPrintable(link);
        EXPECT_EQ(RawEntryCount(Dir.path()), loop.size());
        for (const QString& link : loop)
            QFile::remove(link);
    }
}

// The whole name the file system takes, although the temporary file beside it needs more.
TEST_P(ExporterFile, LongestNameIsWritten) {
    const long longest = ::pathconf(QFile::encodeName(Dir.path()).constData(), _PC_NAME_MAX);
    const QString suffix = QStringLiteral(".") + GetParam().Suffix;
    const QString path =
        Dir.filePath(QString(int(longest) - suffix.size(), QLatin1Char('n')) + suffix);
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    const TRun run = Export(path);
    EXPECT_EQ(run.ExitCode, 0) << qPrintable(run.Err);
    EXPECT_GT(QFileInfo(path).size(), 3);
    EXPECT_EQ(Files(), QStringList{QFileInfo(path).fileName()});
}

// A folder that every user may write in, as /tmp, with the files a test plants in it.
class TSharedFolder {
public:
    explicit TSharedFolder(mode_t mode) { ::chmod(Path().constData(), mode); }
    QByteArray Path() const { return QFile::encodeName(Dir_.path()); }
    QByteArray File(const char* name) const { return Path() + '/' + name; }
    // A file of the owner's, with text in it.
    void Plant(const char* name, uid_t owner, const QByteArray& text) const {
        QFile file(QFile::decodeName(File(name)));
        file.open(QIODevice::WriteOnly);
        file.write(text);
        file.close();
        ::chown(File(name).constData(), owner, owner);
    }
    void Link(const char* name, const char* target, uid_t owner) const {
        ::symlink(target, File(name).constData());
        ::lchown(File(name).constData(), owner, owner);
    }

private:
    QTemporaryDir Dir_;
};

constexpr uid_t Nobody = 65534;

// A run with nothing of root's that another user could not reach: its own temporary folder.
TRunSetup AsUser(uid_t user, const TSharedFolder& temporary) {
    TRunSetup setup;
    setup.User = user;
    setup.Environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    setup.Environment.insert(QStringLiteral("TMPDIR"), QFile::decodeName(temporary.Path()));
    setup.Environment.insert(QStringLiteral("HOME"), QFile::decodeName(temporary.Path()));
    return setup;
}

// The system decides, for the user who runs the export, whether the file a link leads to may
// be written: another user's file is refused and stays as it was; the user's own is written.
TEST_P(ExporterFile, LinkIsFollowedOnlyToAFileTheUserMayWrite) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can run the exporter as another user";
    const TSharedFolder shared(0777);
    const TSharedFolder temporary(01777);
    shared.Plant("root.out", 0, "root's");
    shared.Plant("own.out", Nobody, "nobody's");
    shared.Link("to-root", "root.out", 0);
    shared.Link("to-own", "own.out", 0);
    const auto exportTo = [&](const char* name) {
        return RunExporter(
            {"--format", GetParam().Name, "-o", QFile::decodeName(shared.File(name))},
            AsUser(Nobody, temporary));
    };

    const TRun refused = exportTo("to-root");
    EXPECT_EQ(refused.ExitCode, 1) << qPrintable(refused.Err);
    EXPECT_TRUE(refused.Err.contains("the file the link leads to may not be written"))
        << qPrintable(refused.Err);
    EXPECT_EQ(Contents(QFile::decodeName(shared.File("root.out"))), QByteArray("root's"));

    const TRun written = exportTo("to-own");
    EXPECT_EQ(written.ExitCode, 0) << qPrintable(written.Err);
    EXPECT_TRUE(IsOfType(shared.File("to-own"), S_IFLNK));
    EXPECT_GT(QFileInfo(QFile::decodeName(shared.File("own.out"))).size(), 8);
    EXPECT_EQ(RawEntryCount(QFile::decodeName(shared.Path())), 4);
}

// Where the system protects links in shared folders (fs.protected_symlinks), a link another
// user made in a sticky folder is not followed, even to a file this user may write.
TEST_P(ExporterFile, LinkPlantedInASharedFolderIsRefused) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can plant another user's link";
    if (Contents(QStringLiteral("/proc/sys/fs/protected_symlinks")).trimmed() != "1")
        GTEST_SKIP() << "the system does not protect links in shared folders here";
    const TSharedFolder shared(01777);
    shared.Plant("victim.out", 0, "victim's");
    shared.Link("planted", "victim.out", Nobody);
    const TRun run = Export(QFile::decodeName(shared.File("planted")));
    EXPECT_EQ(run.ExitCode, 1) << qPrintable(run.Err);
    EXPECT_TRUE(run.Err.contains("the system does not let this user follow the link"))
        << qPrintable(run.Err);
    EXPECT_EQ(Contents(QFile::decodeName(shared.File("victim.out"))), QByteArray("victim's"));
    EXPECT_EQ(RawEntryCount(QFile::decodeName(shared.Path())), 2);
}

// "café" in Latin-1: not UTF-8, so only the raw bytes name it. The shell passes them as given.
TEST_P(ExporterFile, NameThatIsNotUtf8KeepsItsBytes) {
    const QByteArray name = QByteArray("caf\xe9.") + GetParam().Suffix;
    QProcess shell;
    shell.setWorkingDirectory(Dir.path());
    shell.start(QStringLiteral("/bin/sh"),
                {"-c", "exec \"$0\" --format \"$1\" -o \"$(printf 'caf\\351.%s' \"$2\")\"",
                 QStringLiteral(GRADUATOR_EXPORTER), GetParam().Name, GetParam().Suffix});
    ASSERT_TRUE(shell.waitForFinished(60000));
    EXPECT_EQ(shell.exitCode(), 0) << shell.readAllStandardError().toStdString();
    const QByteArray path = QFile::encodeName(Dir.path()) + '/' + name;
    EXPECT_TRUE(IsOfType(path, S_IFREG));
    // Qt's folder listing and removal cannot see such a name.
    EXPECT_EQ(RawEntryCount(Dir.path()), 1);
    ::unlink(path.constData());
}

// Sends the signal as soon as a file whose name starts so appears in the folder (inotify), so
// that it arrives while that file is being written; false when the exporter ended before.
bool SignalOnFirstFile(QProcess& exporter, const QString& folder, int signal,
                       const QByteArray& start = {}) {
    const int watch = ::inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
    if (watch < 0 ||
        ::inotify_add_watch(watch, QFile::encodeName(folder).constData(), IN_CREATE) < 0)
        return false;
    bool sent = false;
    alignas(inotify_event) char events[4096];
    while (!sent && !exporter.waitForFinished(0)) {
        pollfd created{watch, POLLIN, 0};
        if (::poll(&created, 1, 10) != 1)
            continue;
        const ssize_t length = ::read(watch, events, sizeof events);
        for (ssize_t at = 0; at < length && !sent;) {
            const auto* event = reinterpret_cast<const inotify_event*>(events + at);
            if (event->len > 0 && QByteArray(event->name).startsWith(start))
                sent = ::kill(pid_t(exporter.processId()), signal) == 0;
            at += ssize_t(sizeof(inotify_event) + event->len);
        }
    }
    ::close(watch);
    return sent;
}

struct TSignalCase {
    int Signal;
    const char* Name;
};

// A large drawing at a fine resolution keeps the temporary file open long enough; a run that
// ends before the signal, or is killed just after replacing the file, is tried again.
TEST_P(ExporterFile, KilledExportLeavesNoTemporaryFile) {
    const TSignalCase endings[] = {{SIGTERM, "SIGTERM"}, {SIGINT, "SIGINT"}, {SIGHUP, "SIGHUP"}};
    const QLatin1String format(GetParam().Name);
    const QStringList large =
        format == QLatin1String("pdf") ? QStringList{"--paper", "A0", "--dpi", "2400"}
        : format == QLatin1String("dxf")
            ? QStringList{"--paper", "A0"}
            : QStringList{"--width", "4000", "--height", "3000", "--dpi", "600"};
    QTemporaryDir temporaryFolder;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TMPDIR"), temporaryFolder.path());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    for (const TSignalCase& c : endings) {
        SCOPED_TRACE(c.Name);
        bool caught = false;
        for (int attempt = 0; attempt < 10 && !caught; ++attempt) {
            {
                QFile old(Path());
                ASSERT_TRUE(old.open(QIODevice::WriteOnly));
                old.write("keep me");
            }
            QProcess exporter;
            exporter.setProcessEnvironment(environment);
            exporter.start(QStringLiteral(GRADUATOR_EXPORTER),
                           QStringList{"--format", GetParam().Name, "-o", Path(), "--div", "60"} +
                               large);
            ASSERT_TRUE(exporter.waitForStarted());
            const bool sent = SignalOnFirstFile(exporter, Dir.path(), c.Signal);
            ASSERT_TRUE(exporter.waitForFinished(60000));
            EXPECT_EQ(Files(), QStringList{QFileInfo(Path()).fileName()});
            EXPECT_EQ(ScratchFiles(temporaryFolder), QStringList{});
            caught = sent && exporter.exitStatus() == QProcess::CrashExit &&
                     Contents(Path()) == "keep me";
        }
        EXPECT_TRUE(caught) << "every run ended before the signal";
    }
}

// The PDF is written into memory, finished there and handed whole to the output, as every
// format is: no file of the printer's own in TMPDIR, whose removal a signal would have to see
// to; the output's own replacement beside it is KilledExportLeavesNoTemporaryFile's.
TEST(ExporterPdf, WritesNoTemporaryFileOfItsOwn) {
    QTemporaryDir dir;
    QTemporaryDir temporaryFolder;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TMPDIR"), temporaryFolder.path());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    const QString path = dir.filePath(QStringLiteral("scale.pdf"));
    QProcess exporter;
    exporter.setProcessEnvironment(environment);
    exporter.start(QStringLiteral(GRADUATOR_EXPORTER),
                   {"--format", "pdf", "-o", path, "--paper", "A3", "--radius-mm", "2000"});
    ASSERT_TRUE(exporter.waitForStarted());
    // Signal 0 only asks whether the process is there: "sent" says a file was made.
    // It watches until the exporter ends, when no file was made.
    const bool made = SignalOnFirstFile(exporter, temporaryFolder.path(), 0, "graduator-");
    exporter.waitForFinished(60000);
    EXPECT_FALSE(made);
    EXPECT_EQ(exporter.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(exporter.exitCode(), 0);
    EXPECT_EQ(ScratchFiles(temporaryFolder), QStringList{});
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"scale.pdf"});
    EXPECT_EQ(OutputOf("qpdf", {"--show-npages", path}).trimmed(), "42");
}

INSTANTIATE_TEST_SUITE_P(Formats, ExporterFile,
                         testing::Values(TFileFormat{"trace", "trace"}, TFileFormat{"png", "png"},
                                         TFileFormat{"svg", "svg"}, TFileFormat{"pdf", "pdf"},
                                         TFileFormat{"dxf", "dxf"}),
                         [](const testing::TestParamInfo<TFileFormat>& info) {
                             return std::string(info.param.Name);
                         });

// The width and height a PNG file's header gives, and whether the file ends as a PNG does.
struct TPngHeader {
    QSize Size;
    bool Ended = false;
};

TPngHeader PngHeaderOf(const QByteArray& png) {
    const auto word = [&](int at) { return int(qFromBigEndian<quint32>(png.constData() + at)); };
    if (png.size() < 45 || !png.startsWith("\x89PNG\r\n\x1a\n"))
        return {};
    return {QSize(word(16), word(20)), png.endsWith(QByteArray("IEND\xae\x42\x60\x82", 8))};
}

// The largest image the options allow is 20000 x 20000 pixels, 400 MB in grey, and a
// made-to-measure page at a high resolution is larger still: each is drawn and written a band
// of rows at a time, within less memory than the image takes. The trace and the svg need no
// image at all. AddressSanitizer cannot run with a limited address space, so the sanitizer
// build leaves this out.
TEST(Exporter, ImagesLargerThanTheMemoryAreWrittenInBands) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer needs an unlimited address space";
#endif
    QTemporaryDir dir;
    TRunSetup tightMemory;
    tightMemory.AddressSpace = rlim_t(320) << 20;
    const QStringList largest = {"--width", "20000", "--height", "20000"};
    const struct {
        QStringList Arguments;
        QSize Size;
    } images[] = {
        {largest, QSize(20000, 20000)},
        // A5 at 2400 dpi: 278 MB in grey.
        {{"--exact", "--paper", "A5", "--dpi", "2400"}, QSize(13984, 19843)},
    };
    for (const auto& image : images) {
        const QString png = dir.filePath("large.png");
        const TRun run =
            RunExporter(QStringList{"--format", "png", "-o", png} + image.Arguments, tightMemory);
        EXPECT_EQ(run.ExitCode, 0) << qPrintable(run.Err);
        const TPngHeader header = PngHeaderOf(Contents(png));
        EXPECT_EQ(header.Size, image.Size) << qPrintable(image.Arguments.join(' '));
        EXPECT_TRUE(header.Ended) << qPrintable(image.Arguments.join(' '));
    }

    const TRun trace = RunExporter(largest, tightMemory);
    EXPECT_EQ(trace.ExitCode, 0) << qPrintable(trace.Err);
    const TRun svg = RunExporter(
        QStringList{"--format", "svg", "-o", dir.filePath("large.svg")} + largest, tightMemory);
    EXPECT_EQ(svg.ExitCode, 0) << qPrintable(svg.Err);
}

TEST(Exporter, TraceThatCannotBeWrittenOutIsAWritingFailure) {
    TRunSetup fullDisk;
    fullDisk.StandardOutputFile = QStringLiteral("/dev/full");
    const TRun run = RunExporter({}, fullDisk);
    EXPECT_EQ(run.ExitCode, 1) << qPrintable(run.Err);
    EXPECT_TRUE(run.Err.contains("Cannot write the trace to standard output"))
        << qPrintable(run.Err);
}

TEST(Exporter, PngCarriesItsResolution) {
    QTemporaryDir dir;
    const QString path = dir.filePath("scale.png");
    const TRun run = RunExporter(
        {"--format", "png", "-o", path, "--width", "620", "--height", "877", "--dpi", "75"});
    ASSERT_EQ(run.ExitCode, 0) << qPrintable(run.Err);
    const QImage image(path);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(620, 877));
    EXPECT_EQ(image.dotsPerMeterX(), 2953); // 75 / 0.0254, rounded
    EXPECT_EQ(image.dotsPerMeterY(), 2953);
    EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(310, 64), QColor(Qt::black)) << "centre cross missing";
}

TEST(Exporter, SvgHasPhysicalSize) {
    QTemporaryDir dir;
    const QString path = dir.filePath("scale.svg");
    const TRun run = RunExporter(
        {"--format", "svg", "-o", path, "--width", "1200", "--height", "600", "--dpi", "300"});
    ASSERT_EQ(run.ExitCode, 0) << qPrintable(run.Err);
    const QString svg = QString::fromUtf8(Contents(path));
    const auto match =
        QRegularExpression("<svg width=\"([0-9.]+)mm\" height=\"([0-9.]+)mm\"").match(svg);
    ASSERT_TRUE(match.hasMatch()) << qPrintable(svg.left(300));
    EXPECT_NEAR(match.captured(1).toDouble(), 101.6, 0.05); // 4 inches
    EXPECT_NEAR(match.captured(2).toDouble(), 50.8, 0.05);
    EXPECT_TRUE(svg.contains("viewBox=\"0 0 1200 600\""));
}

struct TPaperCase {
    QStringList Arguments;
    QPageSize::PageSizeId Paper;
    bool Landscape;
};

TEST(ExporterPdf, PageHasThePaperSizeInItsOrientation) {
    const TPaperCase cases[] = {
        {{}, QPageSize::A4, false},
        {{"--orientation", "landscape"}, QPageSize::A4, true},
        {{"--paper", "letter", "--orientation", "landscape"}, QPageSize::Letter, true},
        {{"--paper", "A3", "--orientation", "portrait"}, QPageSize::A3, false},
    };
    QTemporaryDir dir;
    const QString path = dir.filePath("page.pdf");
    for (const TPaperCase& c : cases) {
        SCOPED_TRACE(qPrintable(c.Arguments.join(' ')));
        const TRun run = RunExporter(QStringList{"--format", "pdf", "-o", path} + c.Arguments);
        ASSERT_EQ(run.ExitCode, 0) << qPrintable(run.Err);
        QSizeF expected = QPageSize(c.Paper).size(QPageSize::Point);
        if (c.Landscape)
            expected.transpose();
        const QSizeF page = MediaBox(path);
        EXPECT_NEAR(page.width(), expected.width(), 1.0);
        EXPECT_NEAR(page.height(), expected.height(), 1.0);
    }
}

// 6 cm of radius whatever the printer's resolution: 2 x 1416 pixels across at 600 dpi, measured
// on a 600 dpi raster of the file as a ruler would measure the paper. Nothing stands out
// sideways from the disc, so the width of all the ink is its diameter.
// The PDF is a file: neither it nor the calibration page asks a print server anything. The
// server named is a socket of the test's own, which would hold any connection made to it.
TEST(ExporterPdf, WritesWithoutAskingThePrintServer) {
    QTemporaryDir dir;
    const QByteArray socketPath = QFile::encodeName(dir.filePath("cups.sock"));
    const int server = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    ASSERT_GE(server, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, socketPath.constData(), sizeof address.sun_path - 1);
    ASSERT_EQ(bind(server, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(listen(server, 8), 0);
    TRunSetup setup;
    setup.Environment.insert(QStringLiteral("CUPS_SERVER"), QString::fromLocal8Bit(socketPath));
    const QStringList runs[] = {{"--exact"}, {}, {"--calibration-page"}};
    for (const QStringList& options : runs) {
        const QString pdf = dir.filePath("scale.pdf");
        const TRun run = RunExporter(QStringList{"--format", "pdf", "-o", pdf} + options, setup);
        EXPECT_EQ(run.ExitCode, 0) << qPrintable(run.Err);
        EXPECT_TRUE(Contents(pdf).startsWith("%PDF")) << qPrintable(options.join(' '));
        const int client = accept(server, nullptr, nullptr);
        EXPECT_LT(client, 0) << "the print server was asked: " << qPrintable(options.join(' '));
        if (client >= 0)
            close(client);
    }
    close(server);
}

TEST(ExporterPdf, CdDiscKeepsItsTrueSize) {
    QTemporaryDir dir;
    const QString path = dir.filePath("cd.pdf");
    for (const QStringList& resolution : {QStringList{"--dpi", "600"}, QStringList{}}) {
        SCOPED_TRACE(qPrintable(resolution.value(1, "default")));
        const TRun run =
            RunExporter(QStringList{"--format", "pdf", "-o", path, "--cd", "on"} + resolution);
        ASSERT_EQ(run.ExitCode, 0) << qPrintable(run.Err);
        const QSizeF a4 = QPageSize(QPageSize::A4).size(QPageSize::Point);
        EXPECT_NEAR(MediaBox(path).width(), a4.width(), 1.0);
        EXPECT_NEAR(MediaBox(path).height(), a4.height(), 1.0);

        QString error;
        const QImage page = RasterisePdf(path, 600, &error);
        ASSERT_FALSE(page.isNull()) << error.toStdString();
        EXPECT_NEAR(InkBounds(page, 160).width(), CdDiscDiameterAt600Dpi, 2);
    }
}

} // namespace
