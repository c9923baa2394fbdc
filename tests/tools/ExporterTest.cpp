#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct TRun {
    int ExitCode = -1;
    QString Out;
    QString Err;
    QStringList Lines() const { return Out.split(QLatin1Char('\n'), Qt::SkipEmptyParts); }
};

TRun RunExporter(const QStringList& arguments, const QProcessEnvironment& environment =
                                                   QProcessEnvironment::systemEnvironment()) {
    QProcess process;
    QProcessEnvironment env = environment;
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(GRADUATOR_EXPORTER), arguments);
    TRun run;
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.ExitCode = process.exitCode();
    run.Out = QString::fromUtf8(process.readAllStandardOutput());
    run.Err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct TBadArgument {
    QStringList Arguments;
    const char* Named; // the option the message must name
};

TEST(Exporter, RefusesBadArgumentsNamingTheOption) {
    const TBadArgument cases[] = {
        {{"--format", "pdf"}, "--format"},
        {{"--format", "png"}, "-o"},
        {{"--format", "svg", "-o", ""}, "-o"},
        {{"--instrument", "astrolabe"}, "--instrument"},
        {{"--instrument", "256"}, "--instrument"},
        {{"--mirror", "yes"}, "--mirror"},
        {{"--vernier", "1"}, "--vernier"},
        {{"--cd", "true"}, "--cd"},
        {{"--div", "0"}, "--div"},
        {{"--div", "61"}, "--div"},
        {{"--div", "3.5"}, "--div"},
        {{"--width", "0"}, "--width"},
        {{"--height", "-4"}, "--height"},
        {{"--dpi", "many"}, "--dpi"},
        {{"--margin", "-1"}, "--margin"},
        {{"--center-radius", "x"}, "--center-radius"},
        {{"--font", ""}, "--font"},
        {{"--font-size", "0"}, "--font-size"},
        {{"--bogus"}, "bogus"},
        {{"--div"}, "--div"},
        {{"stray"}, "stray"},
    };
    for (const TBadArgument& c : cases) {
        SCOPED_TRACE(qPrintable(c.Arguments.join(' ')));
        const TRun run = RunExporter(c.Arguments);
        EXPECT_EQ(run.ExitCode, 2);
        EXPECT_TRUE(run.Out.isEmpty()) << qPrintable(run.Out);
        EXPECT_TRUE(run.Err.contains(QLatin1String(c.Named))) << qPrintable(run.Err);
    }
}

TEST(Exporter, HelpAndVersion) {
    const TRun help = RunExporter({"--help"});
    EXPECT_EQ(help.ExitCode, 0);
    for (const char* option : {"--format", "--instrument", "--center-radius", "--font-size"})
        EXPECT_TRUE(help.Out.contains(QLatin1String(option))) << option;
    const TRun version = RunExporter({"--version"});
    EXPECT_EQ(version.ExitCode, 0);
    EXPECT_TRUE(version.Out.contains(QRegularExpression("^graduator-export \\d+\\.\\d+")))
        << qPrintable(version.Out);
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
QProcessEnvironment WithBitmapFace(const QTemporaryDir& dir) {
    QFile font(dir.filePath("graduator-dots.bdf"));
    EXPECT_TRUE(font.open(QIODevice::WriteOnly));
    font.write("STARTFONT 2.1\nFONT -misc-GraduatorDots-medium-r-normal--8-80-75-75-c-80-"
               "iso10646-1\nSIZE 8 75 75\nFONTBOUNDINGBOX 8 8 0 0\nSTARTPROPERTIES 4\n"
               "FAMILY_NAME \"GraduatorDots\"\nCHARSET_REGISTRY \"ISO10646\"\n"
               "CHARSET_ENCODING \"1\"\nFONT_ASCENT 8\nENDPROPERTIES\nCHARS 1\n"
               "STARTCHAR zero\nENCODING 48\nSWIDTH 500 0\nDWIDTH 8 0\nBBX 8 8 0 0\nBITMAP\n"
               "3C\n42\n42\n42\n42\n42\n42\n3C\nENDCHAR\nENDFONT\n");
    font.close();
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
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("FONTCONFIG_FILE"), config.fileName());
    return env;
}

TEST(Exporter, RefusesAFaceWithoutTrueTypeOutlines) {
    QTemporaryDir dir;
    const QProcessEnvironment env = WithBitmapFace(dir);
    const QString png = dir.filePath("scale.png");
    const TRun refused =
        RunExporter({"--font", "GraduatorDots", "--format", "png", "-o", png}, env);
    EXPECT_EQ(refused.ExitCode, 1);
    EXPECT_TRUE(refused.Err.contains("Use only true type fonts")) << qPrintable(refused.Err);
    EXPECT_FALSE(QFile::exists(png));
    // The set-up itself leaves TrueType faces alone.
    EXPECT_EQ(RunExporter({"--font", "Liberation Sans"}, env).ExitCode, 0);
}

struct TFileFormat {
    const char* Name;
    const char* Suffix;
};

void PrintTo(const TFileFormat& format, std::ostream* out) {
    *out << format.Name;
}

class ExporterFile : public testing::TestWithParam<TFileFormat> {};

TEST_P(ExporterFile, FailureLeavesNoFileAndKeepsAnExistingOne) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("scale.") + GetParam().Suffix);
    const QStringList failing = {"--format", GetParam().Name, "-o", path, "--instrument", "7"};

    const TRun absent = RunExporter(failing);
    EXPECT_EQ(absent.ExitCode, 1);
    EXPECT_TRUE(absent.Err.contains("Invalid instrument type"));
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty())
        << qPrintable(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).join(' '));

    {
        QFile existing(path);
        ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
        existing.write("keep me");
    }
    EXPECT_EQ(RunExporter(failing).ExitCode, 1);
    EXPECT_EQ(Contents(path), QByteArray("keep me"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);

    const TRun written = RunExporter({"--format", GetParam().Name, "-o", path});
    EXPECT_EQ(written.ExitCode, 0) << qPrintable(written.Err);
    EXPECT_NE(Contents(path), QByteArray("keep me"));
}

INSTANTIATE_TEST_SUITE_P(Formats, ExporterFile,
                         testing::Values(TFileFormat{"png", "png"}, TFileFormat{"svg", "svg"}),
                         [](const testing::TestParamInfo<TFileFormat>& info) {
                             return std::string(info.param.Name);
                         });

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

} // namespace
