// SPDX-License-Identifier: GPL-3.0-or-later
// From paper to brass, as the exporter writes it: a page mirror-reversed or negative.

#include "ExporterRun.h"
#include "PrintMeasure.h"

#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// One line of a trace: its call, its numbers and the quoted text after them, if any.
struct TCall {
    QString Name;
    QList<double> Numbers;
    QString Text;
};

TCall CallOf(const QString& line) {
    TCall call;
    const int quote = line.indexOf('"');
    const QString head = quote < 0 ? line : line.left(quote).trimmed();
    call.Text = quote < 0 ? QString() : line.mid(quote);
    const QStringList words = head.split(' ', Qt::SkipEmptyParts);
    call.Name = words.value(0);
    for (int k = 1; k < words.size(); ++k)
        call.Numbers << words[k].toDouble();
    return call;
}

// The call of the unreversed trace as a page mirrored about x = width / 2 must show it: every x
// at width - x (a box's corners swapped to keep it a box), every text mirrored.
TCall MirrorOf(TCall call, double width) {
    QList<double>& n = call.Numbers;
    const auto flip = [width](double x) { return width - x; };
    if (call.Name == "MoveTo" || call.Name == "LineTo") {
        n[0] = flip(n[0]);
    } else if (call.Name == "Ellipse" || call.Name == "Rectangle") {
        const double left = flip(n[2]), right = flip(n[0]);
        n[0] = left;
        n[2] = right;
    } else if (call.Name == "Polygon") {
        for (int k = 0; k < n.size(); k += 2)
            n[k] = flip(n[k]);
    } else if (call.Name == "TextOut") {
        call.Name = "MirroredText";
        n = {0, flip(n[0]), n[1]};
    } else if (call.Name == "RotatedText") {
        call.Name = "MirroredText";
        n[1] = flip(n[1]);
    }
    return call;
}

TEST(ReversedExport, TraceIsTheUnreversedOneWithXAtPageWidthLessX) {
    struct TCase {
        QStringList Options;
        double Width;
    };
    const QList<TCase> cases = {
        {{"--instrument", "sextant", "--radius-mm", "150"}, 210},
        {{"--exact", "--instrument", "quadrant", "--orientation", "landscape"}, 297},
        {{"--cd", "on", "--exact", "--paper", "A5"}, 148},
        {{"--layout", "band", "--vernier-piece", "on", "--cut-lines", "on"}, 210},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Options.join(' ').toStdString());
        const QStringList options = c.Options + QStringList{"--check-ruler", "off"};
        const TRun plain = RunExporter(options);
        const TRun reversed = RunExporter(options + QStringList{"--reversed", "on"});
        ASSERT_EQ(plain.ExitCode, 0) << qPrintable(plain.Err);
        ASSERT_EQ(reversed.ExitCode, 0) << qPrintable(reversed.Err);
        const QStringList expected = plain.Lines(), drawn = reversed.Lines();
        ASSERT_EQ(drawn.size(), expected.size());
        int mirroredTexts = 0;
        for (int k = 0; k < drawn.size(); ++k) {
            const TCall want = MirrorOf(CallOf(expected[k]), c.Width);
            const TCall got = CallOf(drawn[k]);
            ASSERT_EQ(got.Name, want.Name) << k << ": " << qPrintable(drawn[k]);
            EXPECT_EQ(got.Text, want.Text) << k;
            ASSERT_EQ(got.Numbers.size(), want.Numbers.size()) << k;
            for (int m = 0; m < got.Numbers.size(); ++m)
                EXPECT_NEAR(got.Numbers[m], want.Numbers[m], 2e-6) << qPrintable(drawn[k]);
            mirroredTexts += got.Name == "MirroredText";
        }
        EXPECT_GT(mirroredTexts, 2) << "labels mirrored";
    }
}

TEST(ReversedExport, CheckRulerLabelSaysReversed) {
    const TRun run = RunExporter({"--reversed", "on"});
    ASSERT_EQ(run.ExitCode, 0) << qPrintable(run.Err);
    EXPECT_TRUE(
        QRegularExpression("\nMirroredText [-\\d.]+ [-\\d.]+ [-\\d.]+ \"100 mm — reversed\"\n")
            .match(run.Out)
            .hasMatch());
    EXPECT_FALSE(run.Out.contains("\nRotatedText ") || run.Out.contains("\nTextOut "))
        << "every text mirrored";
}

// Each switch on makes the drawing made to measure; off leaves the made-to-measure page as it
// is, and means nothing to the classic drawing.
TEST(BrassExport, SwitchesOnImplyMadeToMeasureAndOffChangesNothing) {
    const TRun exact = RunExporter({"--exact"});
    ASSERT_EQ(exact.ExitCode, 0);
    for (const char* option : {"--reversed", "--negative"}) {
        const TRun off = RunExporter({"--exact", option, "off"});
        EXPECT_EQ(off.ExitCode, 0) << qPrintable(off.Err);
        EXPECT_EQ(off.Out, exact.Out) << option;
        EXPECT_EQ(RunExporter({option, "off"}).ExitCode, 2) << option;
        const TRun on = RunExporter({option, "on"});
        EXPECT_EQ(on.ExitCode, 0) << qPrintable(on.Err);
        EXPECT_TRUE(on.Out.contains("\nPen.Width 0.100000\n")) << option << " on is in mm";
        EXPECT_EQ(RunExporter({option, "maybe"}).ExitCode, 2);
    }
}

// Inside the printable area every pixel of the negative is the positive's inverse, to the
// antialiasing's rounding; the paper outside it stays white.
TEST(NegativeExport, PngIsTheInverseOfThePositiveOnThePrintableArea) {
    QTemporaryDir dir;
    const QStringList options = {"--format", "png", "--dpi",        "127",    "--exact",
                                 "--paper",  "A6",  "--instrument", "sextant"};
    ASSERT_EQ(RunExporter(options + QStringList{"-o", dir.filePath("p.png")}).ExitCode, 0);
    ASSERT_EQ(RunExporter(options + QStringList{"--negative", "on", "-o", dir.filePath("n.png")})
                  .ExitCode,
              0);
    const QImage positive =
        QImage(dir.filePath("p.png")).convertToFormat(QImage::Format_Grayscale8);
    const QImage negative =
        QImage(dir.filePath("n.png")).convertToFormat(QImage::Format_Grayscale8);
    ASSERT_EQ(positive.size(), negative.size());
    // 127 dpi is 5 pixels a millimetre: the printable area of the exported page lies 10 points
    // (17.6 pixels) in; the pixels its edge runs through are left out.
    const QRect page(QPoint(0, 0), positive.size());
    const QRect printable = page.adjusted(18, 18, -18, -18);
    const QRect paperEdge = page.adjusted(17, 17, -17, -17);
    int worst = 0, ink = 0;
    for (int y = 0; y < positive.height(); ++y)
        for (int x = 0; x < positive.width(); ++x) {
            const int p = qGray(positive.pixel(x, y)), n = qGray(negative.pixel(x, y));
            if (printable.contains(x, y)) {
                worst = std::max(worst, std::abs(p + n - 255));
                ink += p < 128;
            } else if (!paperEdge.contains(x, y)) {
                ASSERT_EQ(n, 255) << x << ", " << y << ": the paper outside stays white";
            }
        }
    EXPECT_LE(worst, 2);
    EXPECT_GT(ink, 1000) << "there is a scale to invert";
}

// The SVG's page is one black box under the drawing, and every stroke and text is white.
TEST(NegativeExport, SvgHasABlackPageAndWhiteInk) {
    QTemporaryDir dir;
    const QString path = dir.filePath("n.svg");
    const TRun run = RunExporter({"--format", "svg", "--negative", "on", "-o", path});
    ASSERT_EQ(run.ExitCode, 0) << qPrintable(run.Err);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    QString layer;
    QStringList first;
    int whiteGroups = 0, texts = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto a = xml.attributes();
        const QString name = xml.name().toString();
        if (name == "g") {
            layer = a.value("id").toString();
            first << layer;
            if (layer != "background") {
                EXPECT_EQ(a.value("stroke"), QLatin1String("#ffffff")) << qPrintable(layer);
                ++whiteGroups;
            }
        } else if (name == "rect" && layer == "background") {
            EXPECT_EQ(a.value("fill"), QLatin1String("#000000"));
            EXPECT_EQ(a.value("stroke"), QLatin1String("none"));
            // The exported page's margins are 10 points.
            EXPECT_NEAR(a.value("x").toDouble(), 10 * 25.4 / 72, 1e-6);
            EXPECT_NEAR(a.value("width").toDouble(), 210 - 20 * 25.4 / 72, 1e-6);
        } else if (name == "text") {
            EXPECT_EQ(a.value("fill"), QLatin1String("#ffffff"));
            ++texts;
        }
    }
    EXPECT_FALSE(xml.hasError()) << qPrintable(xml.errorString());
    ASSERT_FALSE(first.isEmpty());
    EXPECT_EQ(first.front(), "background") << "the page lies under the ink";
    EXPECT_GT(whiteGroups, 5);
    EXPECT_GT(texts, 5);
}

// The PDF's page as poppler draws it: black inside the printable area, white paper around it.
TEST(NegativeExport, PdfIsBlackToThePrintableEdge) {
    QTemporaryDir dir;
    const QString path = dir.filePath("n.pdf");
    const TRun run = RunExporter(
        {"--format", "pdf", "--negative", "on", "--reversed", "on", "--paper", "A6", "-o", path});
    ASSERT_EQ(run.ExitCode, 0) << qPrintable(run.Err);
    QString error;
    const QImage page = RasterisePdf(path, 127, &error);
    ASSERT_FALSE(page.isNull()) << qPrintable(error);
    // The margins are 10 points, 17.6 pixels at 127 dpi.
    EXPECT_EQ(qGray(page.pixel(16, 16)), 255);
    EXPECT_EQ(qGray(page.pixel(19, 19)), 0);
    EXPECT_EQ(qGray(page.pixel(page.width() - 20, page.height() - 20)), 0);
    EXPECT_EQ(qGray(page.pixel(page.width() - 17, page.height() - 17)), 255);
}

// A DXF is geometry: a negative is refused whether asked for or read from a scale file.
TEST(NegativeExport, DxfRefusesANegativeSayingWhy) {
    QTemporaryDir dir;
    const QString scale = dir.filePath("n.graduator");
    ASSERT_EQ(RunExporter({"--negative", "on", "--save-scale", scale}).ExitCode, 0);
    for (const QStringList& asked :
         {QStringList{"--negative", "on"}, QStringList{"--scale", scale}}) {
        const TRun run =
            RunExporter(asked + QStringList{"--format", "dxf", "-o", dir.filePath("n.dxf")});
        EXPECT_EQ(run.ExitCode, 2) << qPrintable(asked.join(' '));
        EXPECT_TRUE(run.Err.contains("--negative does not apply to dxf")) << qPrintable(run.Err);
        EXPECT_FALSE(QFile::exists(dir.filePath("n.dxf")));
    }
}

// The command of the issue: the band alone, as large as the paper allows, with its stubs; at a
// radius too large for the paper it takes far fewer pages than the whole drawing.
TEST(BandExport, BandAloneWithItsStubsAndFewerPagesWhenTiled) {
    const TRun band = RunExporter({"--layout", "band", "--instrument", "sextant", "--orientation",
                                   "landscape", "--check-ruler", "off"});
    ASSERT_EQ(band.ExitCode, 0) << qPrintable(band.Err);
    EXPECT_FALSE(band.Out.contains("\nEllipse ")) << "no centre mark";
    EXPECT_FALSE(band.Out.contains("Astrolune")) << "no caption";
    EXPECT_EQ(band.Out.count("\"centre this way\"\n"), 2);
    const QRegularExpression radius("\"R (\\d+\\.\\d) mm\"\n");
    const auto found = radius.match(band.Out);
    ASSERT_TRUE(found.hasMatch());
    EXPECT_GT(found.captured(1).toDouble(), 250) << "the whole page fits 175.4 mm";

    QTemporaryDir dir;
    const QStringList large = {"--format", "pdf", "--instrument", "sextant", "--radius-mm", "600"};
    const TRun tiledBand =
        RunExporter(large + QStringList{"--layout", "band", "-o", dir.filePath("band.pdf")});
    ASSERT_EQ(tiledBand.ExitCode, 0) << qPrintable(tiledBand.Err);
    EXPECT_TRUE(tiledBand.Err.contains("takes 3 pages")) << qPrintable(tiledBand.Err);
    const TRun tiledWhole = RunExporter(large + QStringList{"-o", dir.filePath("whole.pdf")});
    EXPECT_TRUE(tiledWhole.Err.contains("takes 12 pages")) << qPrintable(tiledWhole.Err);
}

// Cut lines dashed on paper and solid as a hairline; the vernier piece with its own outline.
TEST(BandExport, CutLinesAreDashedUnlessAHairline) {
    const QStringList options = {"--exact", "--cut-lines", "on", "--vernier-piece", "on"};
    const TRun paper = RunExporter(options);
    ASSERT_EQ(paper.ExitCode, 0) << qPrintable(paper.Err);
    EXPECT_EQ(paper.Out.count("\nPolygon "), 2) << "the band's and the piece's";
    EXPECT_TRUE(paper.Out.contains("\nPen.Style dashed\nPolygon "));
    QTemporaryDir dir;
    const TRun hairline = RunExporter(
        options + QStringList{"--hairline", "--format", "svg", "-o", dir.filePath("h.svg")});
    ASSERT_EQ(hairline.ExitCode, 0) << qPrintable(hairline.Err);
    EXPECT_FALSE(QString::fromUtf8(Contents(dir.filePath("h.svg"))).contains("stroke-dasharray"));
    for (const QStringList& refused : {QStringList{"--cd", "on", "--exact", "--cut-lines", "on"},
                                       QStringList{"--drum", "on", "--vernier-piece", "on"},
                                       QStringList{"--vernier", "off", "--vernier-piece", "only"},
                                       QStringList{"--layout", "ring"}}) {
        const TRun run = RunExporter(refused);
        EXPECT_EQ(run.ExitCode, 2) << qPrintable(refused.join(' '));
        EXPECT_FALSE(run.Err.isEmpty());
    }
}

// Every setting of the workshop goes into the scale file and comes back: the file draws what
// the options drew.
TEST(BandExport, SettingsRoundTripThroughTheScaleFile) {
    QTemporaryDir dir;
    const QString scale = dir.filePath("brass.graduator");
    const QStringList options = {"--layout",    "band", "--vernier-piece", "only",
                                 "--cut-lines", "on",   "--reversed",      "on",
                                 "--negative",  "on",   "--instrument",    "quadrant"};
    const TRun direct = RunExporter(options);
    ASSERT_EQ(direct.ExitCode, 0) << qPrintable(direct.Err);
    ASSERT_EQ(RunExporter(options + QStringList{"--save-scale", scale}).ExitCode, 0);
    const QString text = QString::fromUtf8(Contents(scale));
    for (const char* line : {"\"layout\": \"band\"", "\"vernier piece\": \"only\"",
                             "\"cut lines\": true", "\"reversed\": true", "\"negative\": true"})
        EXPECT_TRUE(text.contains(QLatin1String(line))) << line;
    const TRun again = RunExporter({"--scale", scale});
    ASSERT_EQ(again.ExitCode, 0) << qPrintable(again.Err);
    EXPECT_EQ(again.Out, direct.Out);
}

} // namespace
