// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExporterRun.h"

#include <QFile>
#include <QImage>
#include <QLineF>
#include <QPageSize>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

// The numbers of every MoveTo followed by a LineTo: the lines of the trace.
QList<QLineF> TracedLines(const QString& trace) {
    QList<QLineF> lines;
    QPointF current;
    for (const QString& line : trace.split('\n')) {
        const QStringList words = line.split(' ');
        if (words.size() != 3)
            continue;
        const QPointF point(words[1].toDouble(), words[2].toDouble());
        if (words[0] == "LineTo")
            lines.append(QLineF(current, point));
        if (words[0] == "MoveTo" || words[0] == "LineTo")
            current = point;
    }
    return lines;
}

// The length of the check ruler, from its end label as the trace draws it (0 for none).
double RulerLength(const QString& trace, const QString& note = QString()) {
    const QString end = note.isEmpty() ? QString() : QStringLiteral(" — ") + note;
    const auto label = QRegularExpression("\\nTextOut \\S+ \\S+ \"(100|50) mm" +
                                          QRegularExpression::escape(end) + "\"\\n")
                           .match(trace);
    return label.hasMatch() ? label.captured(1).toDouble() : 0;
}

bool HasHorizontalLine(const QString& trace, double length, double tolerance) {
    for (const QLineF& line : TracedLines(trace))
        if (line.dy() == 0 && std::abs(line.dx() - length) <= tolerance)
            return true;
    return false;
}

// The exporter's correction is the window's: the CD disc becomes 120·fx by 120·fy in the exact
// trace, the ruler's bar 100·fx, and its label names the correction.
TEST(CalibrationExport, ScaleFactorsCorrectTheExactDrawing) {
    const QStringList cd = {"--exact", "--cd", "on", "--div", "1"};
    const TRun run = RunExporter(cd + QStringList{"--scale-x", "1.004", "--scale-y", "0.998"});
    ASSERT_EQ(run.ExitCode, 0) << qPrintable(run.Err);
    const QStringList ellipses = run.Lines().filter(QRegularExpression("^Ellipse "));
    ASSERT_FALSE(ellipses.isEmpty());
    const QStringList disc = ellipses.last().split(' ');
    EXPECT_NEAR(disc[3].toDouble() - disc[1].toDouble(), 120 * 1.004, 1e-5);
    EXPECT_NEAR(disc[4].toDouble() - disc[2].toDouble(), 120 * 0.998, 1e-5);
    // The full ruler, or the short one where the full one has no room beside the disc.
    const double length = RulerLength(run.Out, "corrected for this printer: x 100.40 %, y 99.80 %");
    ASSERT_GT(length, 0);
    EXPECT_TRUE(HasHorizontalLine(run.Out, length * 1.004, 1e-5));

    const TRun plain = RunExporter(cd);
    ASSERT_EQ(plain.ExitCode, 0) << qPrintable(plain.Err);
    const double plainLength = RulerLength(plain.Out);
    ASSERT_GT(plainLength, 0);
    EXPECT_TRUE(HasHorizontalLine(plain.Out, plainLength, 1e-6));
    EXPECT_FALSE(plain.Out.contains("corrected"));
}

struct TSvgPage {
    QString Width, Height, ViewBox;
    // The scale's own lines, by layer, the check ruler's left out, and the radials', which
    // break about the labels that keep their size under a correction.
    QList<QLineF> Lines;
};

TSvgPage ReadSvgPage(const QString& path) {
    TSvgPage page;
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    QXmlStreamReader xml(&file);
    QString layer;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto a = xml.attributes();
        if (xml.name() == QLatin1String("svg")) {
            page.Width = a.value("width").toString();
            page.Height = a.value("height").toString();
            page.ViewBox = a.value("viewBox").toString();
        } else if (xml.name() == QLatin1String("g")) {
            layer = a.value("id").toString();
        } else if (xml.name() == QLatin1String("line") && layer != "check-ruler" &&
                   layer != "radials") {
            page.Lines << QLineF(a.value("x1").toDouble(), a.value("y1").toDouble(),
                                 a.value("x2").toDouble(), a.value("y2").toDouble());
        }
    }
    return page;
}

// A calibrated file declares the paper, not the paper divided by the correction, which a
// viewer's "fit to page" would undo; inside it, the drawing at a radius given is the
// uncorrected one multiplied about the centre of the printable area.
TEST(CalibrationExport, CorrectedFilesKeepThePaperAndCorrectAboutItsCentre) {
    QTemporaryDir dir;
    const QStringList scale = {"--radius-mm", "160", "--instrument", "sextant"};
    const QStringList correction = {"--scale-x", "1.004", "--scale-y", "0.998"};
    const auto exported = [&](const QString& name, const QStringList& arguments) {
        const QString path = dir.filePath(name);
        const TRun run = RunExporter(scale + arguments + QStringList{"-o", path});
        EXPECT_EQ(run.ExitCode, 0) << qPrintable(run.Err);
        return path;
    };
    const TSvgPage corrected =
        ReadSvgPage(exported("c.svg", QStringList{"--format", "svg"} + correction));
    EXPECT_EQ(corrected.Width, "210mm");
    EXPECT_EQ(corrected.Height, "297mm");
    EXPECT_EQ(corrected.ViewBox, "0 0 210 297");
    const TSvgPage plain = ReadSvgPage(exported("p.svg", {"--format", "svg"}));
    ASSERT_EQ(corrected.Lines.size(), plain.Lines.size());
    ASSERT_GT(plain.Lines.size(), 400);
    // The PDF's printable area: A4 less 10 points on every side.
    const QPointF centre(105, 148.5);
    const auto correct = [&](const QPointF& p) {
        return centre + QPointF((p.x() - centre.x()) * 1.004, (p.y() - centre.y()) * 0.998);
    };
    for (qsizetype k = 0; k < plain.Lines.size(); ++k) {
        EXPECT_LT(QLineF(correct(plain.Lines[k].p1()), corrected.Lines[k].p1()).length(), 1e-5);
        EXPECT_LT(QLineF(correct(plain.Lines[k].p2()), corrected.Lines[k].p2()).length(), 1e-5);
    }

    const QImage png(
        exported("c.png", QStringList{"--format", "png", "--dpi", "300"} + correction));
    EXPECT_EQ(png.size(), QSize(2480, 3508)) << "A4 at 300 dpi";
    EXPECT_EQ(
        QPageSize::id(MediaBox(exported("c.pdf", QStringList{"--format", "pdf"} + correction)),
                      QPageSize::Point, QPageSize::FuzzyMatch),
        QPageSize::A4);
}

// A factor of a page scaled to fit, or not a number, is refused (exit 2) with the likely cause;
// the classic drawing takes no correction.
TEST(CalibrationExport, RefusesAFactorOutOfRange) {
    const QList<QStringList> cases = {
        {"--exact", "--scale-x", "0.89"},
        {"--exact", "--scale-y", "1.11"},
        {"--exact", "--scale-x", "abc"},
        {"--exact", "--scale-y", "nan"},
        {"--exact", "--scale-x", "0.96", "--scale-y", "1.2"},
    };
    for (const QStringList& arguments : cases) {
        const TRun run = RunExporter(arguments);
        EXPECT_EQ(run.ExitCode, 2) << qPrintable(arguments.join(' '));
        EXPECT_TRUE(run.Err.contains("the page was probably scaled to fit: print at 100 %"))
            << qPrintable(run.Err);
    }
    const TRun classic = RunExporter({"--scale-x", "1.01"});
    EXPECT_EQ(classic.ExitCode, 2);
    EXPECT_TRUE(classic.Err.contains("made-to-measure")) << qPrintable(classic.Err);
}

// A PDF of the chosen paper and orientation, asking for actual-size printing, with the bars'
// lengths and the instructions in words; nothing of a scale goes with it.
TEST(CalibrationExport, CalibrationPageIsAPdfOfThePaper) {
    struct TCase {
        QStringList Arguments;
        QPageSize::PageSizeId Paper;
        bool Landscape;
        QString Lengths;
    };
    const TCase cases[] = {
        {{}, QPageSize::A4, false, "180 mm, the vertical bar 250 mm"},
        {{"--paper", "Letter", "--orientation", "landscape"},
         QPageSize::Letter,
         true,
         "240 mm, the vertical bar 160 mm"},
    };
    QTemporaryDir dir;
    for (const TCase& c : cases) {
        const QString pdf = dir.filePath("calibration.pdf");
        const TRun run = RunExporter(QStringList{"--calibration-page", "-o", pdf} + c.Arguments);
        ASSERT_EQ(run.ExitCode, 0) << qPrintable(run.Err);
        QSizeF paper = QPageSize(c.Paper).size(QPageSize::Point);
        if (c.Landscape)
            paper.transpose();
        const auto size = QRegularExpression("Page size:\\s+([\\d.]+) x ([\\d.]+) pts")
                              .match(OutputOf("pdfinfo", {pdf}));
        ASSERT_TRUE(size.hasMatch());
        EXPECT_NEAR(size.captured(1).toDouble(), paper.width(), 0.01);
        EXPECT_NEAR(size.captured(2).toDouble(), paper.height(), 0.01);
        EXPECT_TRUE(OutputOf("qpdf", {"--json", pdf}).contains("\"/PrintScaling\": \"/None\""));
        const QString text = OutputOf("pdftotext", {"-layout", pdf, "-"}).simplified();
        EXPECT_TRUE(text.contains("Print this page at 100 % (actual size)")) << qPrintable(text);
        EXPECT_TRUE(text.contains("Measure each bar with a steel rule")) << qPrintable(text);
        EXPECT_TRUE(text.contains(c.Lengths)) << qPrintable(text);
    }
    for (const QStringList& refused :
         {QStringList{"--calibration-page", "--format", "svg", "-o", dir.filePath("c.svg")},
          QStringList{"--calibration-page", "--radius-mm", "100", "-o", dir.filePath("c.pdf")},
          QStringList{"--calibration-page"}}) {
        const TRun run = RunExporter(refused);
        EXPECT_EQ(run.ExitCode, 2) << qPrintable(refused.join(' '));
    }
}

// Off by default in the classic drawing, so its trace stays as it was; asked for, bars of true
// millimetres on the pixel grid (10 pixels to the millimetre at 254 dpi) clear of the scale.
TEST(CalibrationExport, ClassicCheckRulerOnlyWhenAsked) {
    const QStringList page = {"--dpi", "254", "--width", "2100", "--height", "2970"};
    const TRun plain = RunExporter(page);
    ASSERT_EQ(plain.ExitCode, 0) << qPrintable(plain.Err);
    EXPECT_EQ(RulerLength(plain.Out), 0);
    const TRun ruled = RunExporter(page + QStringList{"--check-ruler", "on"});
    ASSERT_EQ(ruled.ExitCode, 0) << qPrintable(ruled.Err);
    const double length = RulerLength(ruled.Out);
    ASSERT_GT(length, 0);
    EXPECT_TRUE(HasHorizontalLine(ruled.Out, 10 * length, 1e-3));
    EXPECT_TRUE(ruled.Out.startsWith(plain.Out)) << "the scale itself is drawn as before";
}

} // namespace
