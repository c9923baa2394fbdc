// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExporterRun.h"
#include "PrintMeasure.h"

#include <QImage>
#include <QLineF>
#include <QMap>
#include <QPageSize>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTransform>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The numbers of the trace lines that start with the call's name.
QList<QList<double>> Calls(const QString& trace, const QString& name) {
    QList<QList<double>> calls;
    for (const QString& line : trace.split('\n')) {
        QStringList words = line.split(' ');
        if (words.value(0) != name)
            continue;
        QList<double> numbers;
        for (int k = 1; k < words.size(); ++k)
            numbers.append(words[k].toDouble());
        calls.append(numbers);
    }
    return calls;
}

// Options that belong to the pixel grid, or that the CD's real size leaves nothing to set, are
// refused before anything is drawn.
TEST(ExactExport, RefusesWhatDoesNotApply) {
    const QList<QStringList> cases = {
        {"--exact", "--width", "300"},
        {"--radius-mm", "100", "--margin", "2"},
        {"--exact", "--center-radius", "5"},
        {"--radius-mm", "9"},
        {"--radius-mm", "2001"},
        {"--radius-mm", "ten"},
        {"--exact", "--line-width-mm", "0.001"},
        {"--line-width-mm", "0.2"},
        {"--exact", "--cd", "on", "--radius-mm", "100"},
        {"--tile", "off"},
        {"--exact", "--tile", "maybe"},
    };
    for (const QStringList& arguments : cases) {
        const TRun run = RunExporter(arguments);
        EXPECT_EQ(run.ExitCode, 2) << qPrintable(arguments.join(' ') + ": " + run.Err);
        EXPECT_TRUE(run.Out.isEmpty()) << qPrintable(arguments.join(' '));
    }
}

TEST(ExactExport, TooLargeForThePaperSaysWhatItNeeds) {
    QTemporaryDir dir;
    const TRun run = RunExporter({"--format", "pdf", "--radius-mm", "400", "--instrument",
                                  "sextant", "--tile", "off", "-o", dir.filePath("big.pdf")});
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_TRUE(run.Err.contains("needs")) << qPrintable(run.Err);
    EXPECT_TRUE(run.Err.contains("printable area")) << qPrintable(run.Err);
    EXPECT_TRUE(run.Err.contains("landscape")) << qPrintable(run.Err);
    EXPECT_FALSE(QFile::exists(dir.filePath("big.pdf")));
}

// Millimetres with six places, one line width, every point on the paper, and the radius given.
TEST(ExactExport, TraceIsInMillimetresOnThePage) {
    const TRun run = RunExporter(
        {"--exact", "--radius-mm", "160", "--instrument", "sextant", "--line-width-mm", "0.15"});
    ASSERT_EQ(run.ExitCode, 0) << qPrintable(run.Err);
    EXPECT_TRUE(run.Out.contains("\nPen.Width 0.150000\n"));
    EXPECT_TRUE(
        QRegularExpression("\nTextWidth \"10\" = \\d+\\.\\d{6}\n").match(run.Out).hasMatch());
    const auto moves = Calls(run.Out, "MoveTo");
    const auto lines = Calls(run.Out, "LineTo");
    ASSERT_FALSE(lines.isEmpty());
    for (const auto& point : moves + lines) {
        EXPECT_GT(point[0], 0);
        EXPECT_LT(point[0], 210);
        EXPECT_GT(point[1], 0);
        EXPECT_LT(point[1], 297);
    }
    // The centre mark's cross is drawn first; the radial line of each end runs from the centre
    // to where its ten-degree tick begins, at 0.98 of the radius, broken about the end's label.
    const QPointF centre(moves[1][0], moves[0][1]);
    const QRegularExpression line("MoveTo ([-\\d.]+) ([-\\d.]+)\nLineTo ([-\\d.]+) ([-\\d.]+)\n");
    QList<QLineF> segments;
    for (auto it = line.globalMatch(run.Out); it.hasNext();) {
        const auto m = it.next();
        segments << QLineF(m.captured(1).toDouble(), m.captured(2).toDouble(),
                           m.captured(3).toDouble(), m.captured(4).toDouble());
    }
    int radials = 0;
    for (const QLineF& radial : segments) {
        if (QLineF(radial.p1(), centre).length() > 1e-5 || radial.length() < 1)
            continue;
        ++radials;
        EXPECT_LT(radial.length(), 160 * 0.98 - 2) << "it stops short of the label";
        const auto along = [&](const QPointF& point) {
            const double turn = QLineF(centre, point).angleTo(radial);
            return std::min(turn, 360 - turn) < 1e-4;
        };
        const auto rest = std::find_if(segments.begin(), segments.end(), [&](const QLineF& s) {
            return s != radial && QLineF(centre, s.p1()).length() > radial.length() &&
                   along(s.p1()) && along(s.p2());
        });
        ASSERT_NE(rest, segments.end()) << "the radial goes on beyond its label";
        EXPECT_NEAR(QLineF(centre, rest->p2()).length(), 160 * 0.98, 2e-6);
    }
    EXPECT_EQ(radials, 2);
}

struct TSvgReading {
    QString Width, Height, ViewBox;
    QMap<QString, int> Elements; // by layer id
    QStringList Problems;
    QList<QLineF> Radials;
};

// Reads the SVG back with an XML parser: layers, units, fills and transforms.
TSvgReading ReadSvg(const QString& path) {
    TSvgReading reading;
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    QXmlStreamReader xml(&file);
    QString layer;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto attributes = xml.attributes();
        const QString name = xml.name().toString();
        if (name == "svg") {
            reading.Width = attributes.value("width").toString();
            reading.Height = attributes.value("height").toString();
            reading.ViewBox = attributes.value("viewBox").toString();
        } else if (name == "g") {
            layer = attributes.value("id").toString();
            if (attributes.value("http://www.inkscape.org/namespaces/inkscape", "groupmode") !=
                QLatin1String("layer"))
                reading.Problems << "group " + layer + " is not an Inkscape layer";
            if (attributes.value("fill") != QLatin1String("none"))
                reading.Problems << "group " + layer + " is filled";
        } else if (name != "title") {
            ++reading.Elements[layer];
            if (name != "text" && attributes.hasAttribute("transform"))
                reading.Problems << name + " in " + layer + " has a transform";
            if (name != "text" && attributes.hasAttribute("fill"))
                reading.Problems << name + " in " + layer + " has a fill";
            if (layer == "radials")
                reading.Radials << QLineF(
                    attributes.value("x1").toDouble(), attributes.value("y1").toDouble(),
                    attributes.value("x2").toDouble(), attributes.value("y2").toDouble());
        }
    }
    if (xml.hasError())
        reading.Problems << xml.errorString();
    return reading;
}

TEST(ExactExport, SvgIsInMillimetresWithNamedLayersAndNoFills) {
    QTemporaryDir dir;
    const QString path = dir.filePath("s.svg");
    const TRun run = RunExporter(
        {"--format", "svg", "--radius-mm", "160", "--instrument", "sextant", "-o", path});
    ASSERT_EQ(run.ExitCode, 0) << qPrintable(run.Err);
    const TSvgReading svg = ReadSvg(path);
    EXPECT_TRUE(svg.Problems.isEmpty()) << qPrintable(svg.Problems.join('\n'));
    EXPECT_EQ(svg.Width, "210mm");
    EXPECT_EQ(svg.Height, "297mm");
    EXPECT_EQ(svg.ViewBox, "0 0 210 297");
    for (const char* id : {"centre", "radials", "arc", "ticks-minor", "ticks-degree", "ticks-5",
                           "ticks-10", "labels", "vernier-ticks", "vernier-labels", "caption"})
        EXPECT_GT(svg.Elements.value(id), 0) << id;
    EXPECT_FALSE(svg.Elements.contains("disc"));
    EXPECT_FALSE(svg.Elements.contains("background"));
    // Mirror sextant, 3 divisions: 2·(9 + 60)·3 + 1 main ticks, 20 vernier divisions.
    const int mainTicks = svg.Elements.value("ticks-minor") + svg.Elements.value("ticks-degree") +
                          svg.Elements.value("ticks-5") + svg.Elements.value("ticks-10");
    EXPECT_EQ(mainTicks, 415);
    EXPECT_EQ(svg.Elements.value("arc"), 414);
    EXPECT_EQ(svg.Elements.value("vernier-ticks"), 21);
    // Each end's radial from the centre to where its tick begins, broken about the end's label.
    ASSERT_EQ(svg.Radials.size(), 4);
    for (int end = 0; end < 2; ++end) {
        const QLineF toLabel = svg.Radials[2 * end], beyond = svg.Radials[2 * end + 1];
        EXPECT_LT(toLabel.length(), 160 * 0.98 - 2);
        EXPECT_NEAR(QLineF(toLabel.p1(), beyond.p2()).length(), 160 * 0.98, 2e-6);
        const double turn = QLineF(toLabel.p1(), beyond.p2()).angleTo(toLabel);
        EXPECT_LT(std::min(turn, 360 - turn), 1e-6);
    }
}

TEST(ExactExport, CdSvgHasItsDisc) {
    QTemporaryDir dir;
    const QString path = dir.filePath("cd.svg");
    const TRun run = RunExporter({"--format", "svg", "--exact", "--cd", "on", "-o", path});
    ASSERT_EQ(run.ExitCode, 0) << qPrintable(run.Err);
    const QString svg = QString::fromUtf8(Contents(path));
    EXPECT_TRUE(QRegularExpression("<g id=\"disc\"[^>]*>\\s*<circle [^>]*r=\"60\"/>")
                    .match(svg)
                    .hasMatch());
}

// Vector, true size, fonts embedded, actual-size printing asked for, sound to qpdf's check
// (read with qpdf and poppler); a 1200 dpi raster shows the CD disc 120 mm across, where the exact
// trace says.
TEST(ExactExport, PdfPrintsTrueSize) {
    QTemporaryDir dir;
    const QString path = dir.filePath("cd.pdf");
    const QStringList options = {"--exact", "--cd",          "on", "--div", "1", "--paper",
                                 "A5",      "--check-ruler", "off"};
    const TRun run = RunExporter(QStringList{"--format", "pdf", "-o", path} + options);
    ASSERT_EQ(run.ExitCode, 0) << qPrintable(run.Err);
    EXPECT_TRUE(OutputOf("qpdf", {"--json", path}).contains("\"/PrintScaling\": \"/None\""));
    const QString check = OutputOf("qpdf", {"--check", path});
    EXPECT_TRUE(check.contains("No syntax or stream encoding errors")) << qPrintable(check);
    const QString fonts = OutputOf("pdffonts", {path});
    EXPECT_TRUE(QRegularExpression("TrueType\\s+\\S+\\s+yes").match(fonts).hasMatch())
        << qPrintable(fonts);
    const QSizeF a5 = QPageSize(QPageSize::A5).size(QPageSize::Point);
    EXPECT_NEAR(MediaBox(path).width(), a5.width(), 0.01);

    QString error;
    const QImage page = RasterisePdf(path, 1200, &error);
    ASSERT_FALSE(page.isNull()) << error.toStdString();
    const QRect ink = InkBounds(page, 160);
    const double pixelsPerMm = 1200 / 25.4;
    // The ink reaches half the 0.1 mm line beyond the disc's 120 mm on either side.
    EXPECT_NEAR(ink.width(), 120.1 * pixelsPerMm, 2) << "the disc is 120 mm across";

    const TRun trace = RunExporter(options);
    const QList<double> disc = Calls(trace.Out, "Ellipse").last();
    EXPECT_NEAR(disc[2] - disc[0], 120, 1e-6);
    EXPECT_NEAR(ink.center().x() / pixelsPerMm, (disc[0] + disc[2]) / 2, 0.1);
    EXPECT_NEAR(ink.left() / pixelsPerMm + 0.05, disc[0], 0.05);
}

TEST(ExactExport, PngIsAGreyPageAtItsResolution) {
    QTemporaryDir dir;
    const QString path = dir.filePath("e.png");
    const TRun run = RunExporter({"--format", "png", "--exact", "--paper", "A5", "-o", path});
    ASSERT_EQ(run.ExitCode, 0) << qPrintable(run.Err);
    const QImage image(path);
    EXPECT_EQ(image.format(), QImage::Format_Grayscale8);
    EXPECT_EQ(image.size(), QSize(3496, 4961)); // A5 at 600 dpi
    EXPECT_EQ(image.dotsPerMeterX(), 23622);
    EXPECT_FALSE(image.allGray() && image.pixelColor(0, 0) != QColor(Qt::white));
    int grey = 0;
    for (int x = 0; x < image.width(); ++x)
        for (const int y : {image.height() / 2, image.height() * 3 / 4}) {
            const int level = qGray(image.pixel(x, y));
            grey += level > 0 && level < 255;
        }
    EXPECT_GT(grey, 0) << "antialiased lines have grey edges";
}

} // namespace

namespace {

// The pages of a 400 mm sextant on A4 portrait, whose printable area Qt's PDF margins of 10 pt
// leave: two rows of three, the tiles overlapping by 10 mm.
constexpr double PdfMarginMm = 10 * 25.4 / 72;
const QSizeF A4Printable(210 - 2 * PdfMarginMm, 297 - 2 * PdfMarginMm);
constexpr int TileDpi = 200;
constexpr int InkLevel = 200;

QPoint PixelAt(const QPointF& mm) {
    return (mm * TileDpi / 25.4).toPoint();
}

bool InkNear(const QImage& page, const QPointF& mm) {
    const QPoint centre = PixelAt(mm);
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (qGray(page.pixel(centre + QPoint(dx, dy))) < InkLevel)
                return true;
    return false;
}

// The ink of a strip of one page that the same strip of another page has too, give or take
// the pixel the two pages' rasters round it to differently: a fraction of the strip's ink.
// The strips' edges, less half a millimetre, are left out, where a line running out of the
// strip is cut at different pixels.
double InkFoundOnTheOther(const QImage& page, const QRectF& strip, const QImage& other,
                          const QRectF& otherStrip, int* inkPixels) {
    const QRectF inside = strip.adjusted(0.5, 0.5, -0.5, -0.5);
    const double mmPerPixel = 25.4 / TileDpi;
    int ink = 0;
    int found = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QPointF centre((x + 0.5) * mmPerPixel, (y + 0.5) * mmPerPixel);
            if (!inside.contains(centre) || qGray(page.pixel(x, y)) >= InkLevel)
                continue;
            ++ink;
            found += InkNear(other, centre - strip.topLeft() + otherStrip.topLeft());
        }
    *inkPixels = ink;
    return ink > 0 ? double(found) / ink : 0;
}

// Both ways, so that ink on either page alone shows.
void ExpectSameInk(const QImage& page, const QRectF& strip, const QImage& other,
                   const QRectF& otherStrip, const QString& what) {
    int ink = 0;
    int otherInk = 0;
    EXPECT_GT(InkFoundOnTheOther(page, strip, other, otherStrip, &ink), 0.99) << qPrintable(what);
    EXPECT_GT(InkFoundOnTheOther(other, otherStrip, page, strip, &otherInk), 0.99)
        << qPrintable(what);
    EXPECT_GT(ink, 100) << qPrintable(what) << ": the strip holds its register marks";
}

// A cross of 6 mm arms' reach at a point: ink on its arms, none between them.
void ExpectRegisterMark(const QImage& page, const QPointF& mm, const QString& where) {
    for (const QPointF& arm : {QPointF(2, 0), QPointF(-2, 0), QPointF(0, 2), QPointF(0, -2)})
        EXPECT_TRUE(InkNear(page, mm + arm)) << qPrintable(where);
    EXPECT_FALSE(InkNear(page, mm + QPointF(1.5, 1.5))) << qPrintable(where);
}

// With a printer's correction every page is multiplied about its own corner: the strips the
// pages share, and the register marks in them, are the overlap times the correction.
TEST(TiledExport, LargeScaleGoesOnPagesThatMatchOnTheirOverlaps) {
    for (const QPointF correction : {QPointF(1, 1), QPointF(0.96, 0.94)}) {
        const QString corrected =
            QStringLiteral("correction %1 x %2 y: ").arg(correction.x()).arg(correction.y());
        QTemporaryDir dir;
        const QString path = dir.filePath("big.pdf");
        const TRun run = RunExporter({"--format", "pdf", "--radius-mm", "400", "--instrument",
                                      "sextant", "--scale-x", QString::number(correction.x()),
                                      "--scale-y", QString::number(correction.y()), "-o", path});
        ASSERT_EQ(run.ExitCode, 0) << qPrintable(run.Err);
        EXPECT_TRUE(run.Err.contains(QStringLiteral(
            "graduator-export: the scale takes 6 pages (2 \u00d7 3) on A4 portrait")))
            << qPrintable(run.Err);
        EXPECT_EQ(OutputOf("qpdf", {"--show-npages", path}).trimmed(), "6");

        std::vector<QImage> pages;
        for (int page = 1; page <= 6; ++page) {
            QString error;
            pages.push_back(RasterisePdfPage(path, page, TileDpi, &error));
            ASSERT_FALSE(pages.back().isNull()) << error.toStdString();
        }
        const QImage& first = pages[0];
        const auto page = [&](int row, int column) -> const QImage& {
            return pages[row * 3 + column];
        };
        const QRectF printable(QPointF(PdfMarginMm, PdfMarginMm), A4Printable);
        const double across = 10 * correction.x(), down = 10 * correction.y();
        for (int row = 0; row < 2; ++row)
            for (int column = 0; column < 3; ++column) {
                const QString where =
                    corrected + QStringLiteral("page %1, %2").arg(row).arg(column);
                if (column < 2) {
                    const QRectF right(printable.right() - across, printable.top(), across,
                                       printable.height());
                    const QRectF left(printable.left(), printable.top(), across,
                                      printable.height());
                    ExpectSameInk(page(row, column), right, page(row, column + 1), left,
                                  where + " and the page on its right");
                    for (const double along : {0.25, 0.75}) {
                        const double y = printable.top() + along * printable.height();
                        ExpectRegisterMark(page(row, column), {right.center().x(), y}, where);
                        ExpectRegisterMark(page(row, column + 1), {left.center().x(), y}, where);
                    }
                }
                if (row < 1) {
                    const QRectF bottom(printable.left(), printable.bottom() - down,
                                        printable.width(), down);
                    const QRectF top(printable.left(), printable.top(), printable.width(), down);
                    ExpectSameInk(page(row, column), bottom, page(row + 1, column), top,
                                  where + " and the page below");
                }
            }
        EXPECT_FALSE(InkNear(first, printable.center())) << "the sheet's blank corner";

        const QString firstText = OutputOf("pdftotext", {"-f", "1", "-l", "1", path, "-"});
        EXPECT_TRUE(firstText.contains("100 mm")) << "the check ruler is on page 1";
        EXPECT_TRUE(firstText.contains(QStringLiteral("row 1, column 1 of 2 \u00d7 3 \u2014 "
                                                      "radius 400 mm")))
            << qPrintable(firstText);
        const QString lastText = OutputOf("pdftotext", {"-f", "6", "-l", "6", path, "-"});
        EXPECT_FALSE(lastText.contains("100 mm"));
        EXPECT_TRUE(lastText.contains(QStringLiteral("row 2, column 3 of 2 \u00d7 3")))
            << qPrintable(corrected + lastText);
    }
}

// The other formats hold the whole drawing on the pages' assembled sheet, in its coordinates.
TEST(TiledExport, OtherFormatsHoldTheAssembledSheet) {
    const QSizeF sheet(3 * A4Printable.width() - 2 * 10 + 2 * PdfMarginMm,
                       2 * A4Printable.height() - 10 + 2 * PdfMarginMm);
    QTemporaryDir dir;
    const QString path = dir.filePath("big.svg");
    const QStringList options = {"--radius-mm", "400", "--instrument", "sextant"};
    const TRun svgRun = RunExporter(QStringList{"--format", "svg", "-o", path} + options);
    ASSERT_EQ(svgRun.ExitCode, 0) << qPrintable(svgRun.Err);
    EXPECT_TRUE(svgRun.Err.contains("assembled sheet")) << qPrintable(svgRun.Err);
    const TSvgReading svg = ReadSvg(path);
    EXPECT_NEAR(svg.Width.chopped(2).toDouble(), sheet.width(), 1e-3) << qPrintable(svg.Width);
    EXPECT_NEAR(svg.Height.chopped(2).toDouble(), sheet.height(), 1e-3);

    const TRun trace = RunExporter(options);
    ASSERT_EQ(trace.ExitCode, 0) << qPrintable(trace.Err);
    double right = 0;
    for (const QList<double>& call : Calls(trace.Out, "LineTo")) {
        EXPECT_LE(call[0], sheet.width());
        EXPECT_LE(call[1], sheet.height());
        right = std::max(right, call[0]);
    }
    EXPECT_GT(right, 2 * 210) << "the trace runs across the whole sheet";
    EXPECT_FALSE(trace.Out.contains("row 1, column")) << "page labels belong to the pages";

    const TRun off = RunExporter(QStringList{"--tile", "off"} + options);
    EXPECT_EQ(off.ExitCode, 1);
    EXPECT_TRUE(off.Err.contains("needs")) << qPrintable(off.Err);
}

// What a page of a PDF inks, read back from its content stream (decoded by qpdf), in the
// page's points: the box of every stroked path and the origin of every text.
struct TPageInk {
    std::vector<QRectF> Strokes;
    std::vector<QPointF> Texts;
};

TPageInk PageInk(const QString& pdf, int page) {
    const QStringList pages = OutputOf("qpdf", {"--show-pages", pdf}).split('\n');
    const int at = pages.indexOf(QRegularExpression(QStringLiteral("^page %1:.*").arg(page)));
    if (at < 0 || at + 2 >= pages.size())
        return {};
    const QString content = pages[at + 2].trimmed().section(' ', 0, 0);
    const QString stream =
        OutputOf("qpdf", {"--show-object=" + content + ",0", "--filtered-stream-data", pdf});
    TPageInk ink;
    QTransform ctm;
    std::vector<QTransform> saved;
    QList<double> operands;
    QPolygonF path;
    for (const QString& token : stream.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts)) {
        bool number = false;
        const double value = token.toDouble(&number);
        if (number) {
            operands.append(value);
            continue;
        }
        const auto point = [&](int k) { return ctm.map(QPointF(operands[k], operands[k + 1])); };
        if (token == "q") {
            saved.push_back(ctm);
        } else if (token == "Q" && !saved.empty()) {
            ctm = saved.back();
            saved.pop_back();
        } else if (token == "cm" && operands.size() == 6) {
            ctm = QTransform(operands[0], operands[1], operands[2], operands[3], operands[4],
                             operands[5]) *
                  ctm;
        } else if ((token == "m" || token == "l") && operands.size() == 2) {
            path << point(0);
        } else if (token == "c" && operands.size() == 6) {
            path << point(0) << point(2) << point(4);
        } else if (token == "re" && operands.size() == 4) {
            path << point(0)
                 << ctm.map(QPointF(operands[0] + operands[2], operands[1] + operands[3]));
        } else if (token == "S" || token == "s" || token == "B") {
            ink.Strokes.push_back(path.boundingRect());
            path.clear();
        } else if (token == "n" || token == "f" || token == "f*") {
            path.clear(); // a clip, or a fill (the exact drawing fills nothing but its glyphs)
        } else if (token == "BT") {
            ink.Texts.push_back(ctm.map(QPointF(0, 0)));
        }
        operands.clear();
    }
    return ink;
}

// Boxes of lines along an axis have no area, yet meet what they cross.
bool Meets(const QRectF& a, const QRectF& b) {
    return a.left() <= b.right() && b.left() <= a.right() && a.top() <= b.bottom() &&
           b.top() <= a.bottom();
}

// A page of many costs little more than its ink: only the streams (the pages' contents, the
// fonts) stand apart, every other object packed into object streams, and qpdf finds the file
// sound, each page keeping its text.
TEST(TiledExport, PagesArePackedIntoObjectStreams) {
    QTemporaryDir dir;
    const QString path = dir.filePath("packed.pdf");
    const TRun run = RunExporter(
        {"--format", "pdf", "--radius-mm", "400", "--instrument", "sextant", "-o", path});
    ASSERT_EQ(run.ExitCode, 0) << qPrintable(run.Err);
    EXPECT_TRUE(
        OutputOf("qpdf", {"--check", path}).contains("No syntax or stream encoding errors"));
    const QString xref = OutputOf("qpdf", {"--show-xref", path});
    const qsizetype packed = xref.count("compressed; stream");
    const qsizetype loose = xref.count("uncompressed");
    const int pages = OutputOf("qpdf", {"--show-npages", path}).trimmed().toInt();
    ASSERT_GT(pages, 1);
    EXPECT_GE(packed, 3 * pages) << "each page's dictionary, resources and annotations";
    // What stands apart: the object streams, each page's content and the fonts' streams.
    EXPECT_LE(loose, pages + 12) << qPrintable(xref);
    for (int page = 1; page <= pages; ++page) {
        const QString number = QString::number(page);
        EXPECT_TRUE(OutputOf("pdftotext", {"-f", number, "-l", number, path, "-"}).contains("row"))
            << "page " << page << " names itself";
    }
}

// A page of a tiled PDF holds only what meets its tile: every line, circle and text lies on
// its page's printable area (give or take a millimetre of ink, a label's size for a text),
// where a page carrying the whole drawing clipped holds lines running far off the paper.
TEST(TiledExport, EachPageHoldsOnlyWhatMeetsItsTile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("big.pdf");
    const TRun run = RunExporter({"--format", "pdf", "--radius-mm", "400", "--instrument",
                                  "sextant", "--drum", "on", "-o", path});
    ASSERT_EQ(run.ExitCode, 0) << qPrintable(run.Err);
    const int pages = OutputOf("qpdf", {"--show-npages", path}).trimmed().toInt();
    ASSERT_EQ(pages, 6) << qPrintable(run.Err);
    const QSizeF paper = MediaBox(path);
    constexpr double PointsPerMm = 72 / 25.4;
    const double margin = PdfMarginMm * PointsPerMm;
    const QRectF printable(margin, margin, paper.width() - 2 * margin, paper.height() - 2 * margin);
    const double ink = 1 * PointsPerMm;
    const double label = 8 * PointsPerMm;
    size_t strokes = 0;
    for (int page = 1; page <= pages; ++page) {
        const TPageInk read = PageInk(path, page);
        EXPECT_FALSE(read.Texts.empty()) << "page " << page << " names itself";
        strokes += read.Strokes.size();
        for (const QRectF& stroke : read.Strokes)
            EXPECT_TRUE(Meets(stroke, printable.adjusted(-ink, -ink, ink, ink)))
                << "page " << page << ": a line off its tile at " << stroke.x() << ", "
                << stroke.y() << " pt";
        for (const QPointF& text : read.Texts)
            EXPECT_TRUE(printable.adjusted(-label, -label, label, label).contains(text))
                << "page " << page << ": a text off its tile at " << text.x() << ", " << text.y();
    }
    EXPECT_GT(strokes, 0u);
}

// The box of every pixel darker than mid-grey, in millimetres at the image's resolution.
QRectF InkBox(const QImage& image, int dpi) {
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128) {
                left = std::min(left, x);
                right = std::max(right, x + 1);
                top = std::min(top, y);
                bottom = std::max(bottom, y + 1);
            }
    const double mm = 25.4 / dpi;
    return QRectF(QPointF(left * mm, top * mm), QPointF(right * mm, bottom * mm));
}

// A printer's correction below one shrinks the drawing but not its texts: large labels still
// keep the spare, as corrected, inside the printable area of the paper, on the printed page
// and in the image, both of the paper's own size.
TEST(CorrectedExport, LargeLabelsStayInsideThePrintableArea) {
    const int dpi = 100;
    const double correction = 0.9345;
    const QStringList options = {"--exact",
                                 "--instrument",
                                 "sextant",
                                 "--font-size",
                                 "100",
                                 "--scale-x",
                                 QString::number(correction),
                                 "--scale-y",
                                 QString::number(correction),
                                 "--dpi",
                                 QString::number(dpi)};
    const QRectF printable(QPointF(PdfMarginMm, PdfMarginMm), A4Printable);
    const double spare = 5 * correction - 25.4 / dpi;
    const QRectF room = printable.adjusted(spare, spare, -spare, -spare);
    QTemporaryDir dir;
    for (const QString format : {"pdf", "png"}) {
        const QString path = dir.filePath("large." + format);
        const TRun run = RunExporter(QStringList{"--format", format, "-o", path} + options);
        ASSERT_EQ(run.ExitCode, 0) << qPrintable(run.Err);
        QString error;
        const QImage image =
            format == "pdf" ? RasterisePdfPage(path, 1, dpi, &error) : QImage(path);
        ASSERT_FALSE(image.isNull()) << qPrintable(format + error);
        // The rasteriser rounds a part of a pixel up, the PNG to the nearest.
        EXPECT_NEAR(image.width(), 210 / 25.4 * dpi, 1) << qPrintable(format) << ": A4's width";
        EXPECT_NEAR(image.height(), 297 / 25.4 * dpi, 1) << qPrintable(format) << ": A4's height";
        const QRectF ink = InkBox(image, dpi);
        EXPECT_TRUE(room.contains(ink))
            << qPrintable(format) << ": ink " << ink.left() << " " << ink.top() << " "
            << ink.right() << " " << ink.bottom() << " outside " << room.left() << " " << room.top()
            << " " << room.right() << " " << room.bottom();
    }
}

// Instruments beyond the presets are refused, saying why, where they cannot be built or do
// not apply.
TEST(InstrumentExport, RefusesDesignsThatCannotBeBuilt) {
    const std::pair<QStringList, const char*> cases[] = {
        {{"--vernier-step", "20", "--div", "7"}, "180 / 7 divisions, not a whole number"},
        {{"--vernier-step", "45"}, "60, 30, 20, 15, 10 or 6"},
        {{"--arc-deg", "9"}, "from 10 to 180"},
        {{"--arc-deg", "181"}, "from 10 to 180"},
        {{"--arc-deg", "72.25"}, "whole degrees"},
        {{"--cd", "on", "--arc-deg", "70"}, "CD layout"},
        {{"--exact", "--drum-vernier", "0.2"}, "needs --drum on"},
        {{"--drum-vernier", "0.2"}, "only to the made-to-measure drawing"},
        {{"--drum", "on", "--div", "2"}, "whole degrees"},
        {{"--drum", "on", "--drum-vernier", "0.3"}, "0.2 or 0.1"},
        {{"--drum", "on", "--drum-diameter-mm", "5"}, "from 10 to 500"},
        // 180 divisions of a 20" vernier would run off a 45-degree scale.
        {{"--instrument", "octant", "--mirror", "off", "--div", "1", "--vernier-step", "20",
          "--radius-mm", "150"},
         "has 180 divisions spanning 179 degrees, longer than the 45 degrees the scale reads"},
    };
    for (const auto& [arguments, reason] : cases) {
        const TRun run = RunExporter(arguments);
        EXPECT_EQ(run.ExitCode, 2) << qPrintable(arguments.join(' ') + ": " + run.Err);
        EXPECT_TRUE(run.Err.contains(QString::fromUtf8(reason))) << qPrintable(run.Err);
    }
}

// A 72-degree arc with a 30" vernier: the main ticks by the span, 120 / 3 vernier divisions,
// labelled every few minutes.
TEST(InstrumentExport, SvgOfAnArcSpanAndAFineVernier) {
    QTemporaryDir dir;
    const QString path = dir.filePath("s.svg");
    const TRun run = RunExporter({"--format", "svg", "--radius-mm", "180", "--arc-deg", "72",
                                  "--vernier-step", "30", "--paper", "A3", "-o", path});
    ASSERT_EQ(run.ExitCode, 0) << qPrintable(run.Err);
    const TSvgReading svg = ReadSvg(path);
    EXPECT_TRUE(svg.Problems.isEmpty()) << qPrintable(svg.Problems.join('\n'));
    const int mainTicks = svg.Elements.value("ticks-minor") + svg.Elements.value("ticks-degree") +
                          svg.Elements.value("ticks-5") + svg.Elements.value("ticks-10");
    EXPECT_EQ(mainTicks, 2 * (9 + 72) * 3 + 1);
    EXPECT_EQ(svg.Elements.value("vernier-ticks"), 41);
    EXPECT_GE(svg.Elements.value("vernier-labels"), 5);
    EXPECT_LE(svg.Elements.value("vernier-labels"), 21);
}

// The drum as its own layers in SVG and DXF: its circle and 60 ticks with the index, six
// labels, and the ten lines of a 0.1' vernier.
TEST(InstrumentExport, DrumHasItsOwnLayers) {
    QTemporaryDir dir;
    const QStringList drum = {"--drum", "on", "--radius-mm", "150", "--drum-vernier", "0.1"};
    const TRun svgRun =
        RunExporter(QStringList{"--format", "svg", "-o", dir.filePath("d.svg")} + drum);
    ASSERT_EQ(svgRun.ExitCode, 0) << qPrintable(svgRun.Err);
    const TSvgReading svg = ReadSvg(dir.filePath("d.svg"));
    EXPECT_EQ(svg.Elements.value("drum-ticks"), 1 + 60 + 1);
    EXPECT_EQ(svg.Elements.value("drum-labels"), 6);
    EXPECT_GE(svg.Elements.value("drum-vernier"), 10);
    EXPECT_FALSE(svg.Elements.contains("vernier-ticks") || svg.Elements.contains("ticks-minor"));
    const TRun dxfRun =
        RunExporter(QStringList{"--format", "dxf", "-o", dir.filePath("d.dxf")} + drum);
    ASSERT_EQ(dxfRun.ExitCode, 0) << qPrintable(dxfRun.Err);
    const QString dxf = QString::fromUtf8(Contents(dir.filePath("d.dxf")));
    for (const char* layer : {"drum-ticks", "drum-labels", "drum-vernier"})
        EXPECT_TRUE(dxf.contains(QStringLiteral("\n%1\n").arg(layer)) ||
                    dxf.contains(QStringLiteral("\n%1\r\n").arg(layer)))
            << layer;
    const TRun pdfRun = RunExporter(
        {"--format", "pdf", "--drum", "on", "--radius-mm", "150", "-o", dir.filePath("d.pdf")});
    EXPECT_EQ(pdfRun.ExitCode, 0) << qPrintable(pdfRun.Err);
}

// A printed drum with no room beside the arc takes a page of its own after the arc's; a file
// of one sheet keeps it beside the arc.
TEST(InstrumentExport, DrumWithoutRoomBesideTheArcTakesItsOwnPage) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath("d.pdf");
    const QStringList drum = {"--drum", "on", "--radius-mm", "190", "--drum-diameter-mm", "120"};
    const TRun run = RunExporter(QStringList{"--format", "pdf", "-o", pdf} + drum);
    ASSERT_EQ(run.ExitCode, 0) << qPrintable(run.Err);
    EXPECT_TRUE(run.Err.contains("takes a page of its own, page 2")) << qPrintable(run.Err);
    EXPECT_EQ(OutputOf("qpdf", {"--show-npages", pdf}).trimmed(), "2");
    const QString arcPage = OutputOf("pdftotext", {"-f", "1", "-l", "1", pdf, "-"});
    const QString drumPage = OutputOf("pdftotext", {"-f", "2", "-l", "2", pdf, "-"});
    EXPECT_TRUE(arcPage.contains("Astrolune")) << qPrintable(arcPage);
    EXPECT_FALSE(drumPage.contains("Astrolune") || drumPage.contains("mm")) << qPrintable(drumPage);
    for (const char* label : {"0", "10", "20", "30", "40", "50"})
        EXPECT_TRUE(drumPage.split(QRegularExpression("\\s+")).contains(label)) << label;

    const TRun tiledOff =
        RunExporter(QStringList{"--format", "pdf", "-o", pdf, "--tile", "off"} + drum);
    EXPECT_EQ(tiledOff.ExitCode, 0) << "the arc alone fits its page: " << qPrintable(tiledOff.Err);
    const QString svg = dir.filePath("d.svg");
    const TRun sheet = RunExporter(QStringList{"--format", "svg", "-o", svg} + drum);
    ASSERT_EQ(sheet.ExitCode, 0) << qPrintable(sheet.Err);
    EXPECT_EQ(ReadSvg(svg).Elements.value("drum-ticks"), 1 + 60 + 1) << "the sheet keeps the drum";
}

// What the printer's dots do to the readings goes to standard error; the file is written.
TEST(InstrumentExport, PdfWarnsOfWhatThePrinterCannotResolve) {
    QTemporaryDir dir;
    const QString path = dir.filePath("w.pdf");
    struct TCase {
        QStringList Arguments;
        const char* Warning; // empty: none
    };
    const TCase cases[] = {
        {{"--dpi", "600", "--instrument", "sextant"},
         "warning: At 600 dpi the pixel grid moves vernier readings by up to 1.9\u2032. Use Made "
         "to measure for an exact scale."},
        {{"--dpi", "4800", "--instrument", "sextant"}, ""},
        {{"--exact", "--instrument", "sextant"},
         "warning: At 600 dpi one minute of reading on the arc is"},
        {{"--drum", "on", "--radius-mm", "150", "--line-width-mm", "0.05"}, ""},
        {{"--exact", "--paper", "A7", "--orientation", "landscape"},
         "warning: The check ruler has no room beside the scale"},
    };
    for (const TCase& c : cases) {
        const TRun run = RunExporter(QStringList{"--format", "pdf", "-o", path} + c.Arguments);
        EXPECT_EQ(run.ExitCode, 0) << qPrintable(run.Err);
        EXPECT_TRUE(QFile::exists(path));
        if (*c.Warning)
            EXPECT_TRUE(run.Err.contains(QString::fromUtf8(c.Warning))) << qPrintable(run.Err);
        else
            EXPECT_FALSE(run.Err.contains("warning")) << qPrintable(run.Err);
    }
}

// A printer's correction with 8-point labels leaves no corner room at that size: the ruler is
// printed all the same, with smaller labels, and nothing says it is missing.
TEST(InstrumentExport, CheckRulerStaysWithACorrectionAndLargeLabels) {
    QTemporaryDir dir;
    const QString path = dir.filePath("r.pdf");
    const TRun run = RunExporter(
        {"--format", "pdf", "-o", path, "--radius-mm", "160", "--instrument", "sextant", "--font",
         "DejaVu Serif", "--font-size", "8", "--scale-x", "1.0039", "--scale-y", "0.9976"});
    ASSERT_EQ(run.ExitCode, 0) << qPrintable(run.Err);
    EXPECT_FALSE(run.Err.contains("check ruler")) << qPrintable(run.Err);
    EXPECT_TRUE(OutputOf("pdftotext", {path, "-"}).contains("mm — corrected for this printer"));
}

} // namespace
