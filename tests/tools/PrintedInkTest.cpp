// SPDX-License-Identifier: GPL-3.0-or-later
// The exporter's made-to-measure PDFs read back with poppler as a printer would see them: each
// page rendered at 600 dpi once with its lines alone and once with its texts alone (the other
// operators taken out of the content streams qpdf writes uncompressed), and no pixel is inked in
// both.

#include "ExporterRun.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

bool Ran(const QString& program, const QStringList& arguments, const QString& output = {}) {
    QProcess process;
    if (!output.isEmpty())
        process.setStandardOutputFile(output);
    process.start(program, arguments);
    return process.waitForFinished(120000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

// The PDF with its texts taken out (lines), or with every path ended unpainted (texts).
QString KeepOnly(const QString& qdf, bool lines) {
    QString content = QString::fromLatin1(Contents(qdf));
    if (lines)
        content.replace(
            QRegularExpression("\nBT\n.*?\nET\n", QRegularExpression::DotMatchesEverythingOption),
            "\n");
    else
        content.replace(QRegularExpression("\n[SsBbf]\\*?\n"), "\nn\n");
    const QString edited = qdf + (lines ? ".lines" : ".texts");
    QFile file(edited + ".qdf");
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content.toLatin1());
    file.close();
    // The streams changed length: fix-qdf writes them again.
    EXPECT_TRUE(Ran("fix-qdf", {edited + ".qdf"}, edited + ".pdf"));
    return edited + ".pdf";
}

// Every page as 8-bit grey, in order.
std::vector<QImage> Pages(const QString& pdf) {
    // An A4 page at 600 dpi is 35 megapixels.
    QImageReader::setAllocationLimit(1024);
    const QString prefix = pdf + ".page";
    EXPECT_TRUE(Ran("pdftoppm", {"-r", "600", "-gray", pdf, prefix}));
    const QFileInfo info(prefix);
    std::vector<QImage> pages;
    for (const QString& name :
         QDir(info.path()).entryList({info.fileName() + "-*.pgm"}, QDir::Files, QDir::Name)) {
        pages.emplace_back(info.path() + "/" + name);
        EXPECT_FALSE(pages.back().isNull()) << qPrintable(name);
        QFile::remove(info.path() + "/" + name);
    }
    return pages;
}

struct TInk {
    long Lines = 0, Texts = 0, Both = 0;
};

// Any grey at all is ink, antialiased edges included.
TInk Compare(const QImage& lines, const QImage& texts) {
    TInk ink;
    for (int y = 0; y < std::min(lines.height(), texts.height()); ++y) {
        const uchar* l = lines.constScanLine(y);
        const uchar* t = texts.constScanLine(y);
        for (int x = 0; x < std::min(lines.width(), texts.width()); ++x) {
            ink.Lines += l[x] < 255;
            ink.Texts += t[x] < 255;
            ink.Both += l[x] < 255 && t[x] < 255;
        }
    }
    return ink;
}

TEST(PrintedInk, NoLineInkOnGlyphInkAt600Dpi) {
    struct TCase {
        const char* Name;
        QStringList Options;
        // A word only the texts' file carries: the caption, or the calibration page's bar labels.
        const char* Text = "Astrolune";
    };
    // From the table the engine's clearance is checked on: the presets' labelled ends and their
    // check ruler's corner, a short vernier, the CD's centre line, the caption between close
    // radials, tiled pages with their register marks and labels (the ruler on the first), the
    // calibration page's corner, a corrected page, and the labels of a small radius and of a
    // small drum's vernier.
    const TCase cases[] = {
        {"sextant", {"--exact", "--instrument", "sextant"}},
        {"quadrant", {"--exact", "--instrument", "quadrant"}},
        {"quadrant at 95.5 mm", {"--instrument", "quadrant", "--radius-mm", "95.5"}},
        {"CD", {"--exact", "--cd", "on"}},
        {"arc of 10 degrees at 300 mm", {"--radius-mm", "300", "--arc-deg", "10"}},
        {"quadrant at 400 mm", {"--instrument", "quadrant", "--radius-mm", "400"}},
        {"octant at 400 mm", {"--instrument", "octant", "--radius-mm", "400"}},
        {"octant at 700 mm", {"--instrument", "octant", "--radius-mm", "700"}},
        {"sextant at 400 mm on Letter",
         {"--instrument", "sextant", "--radius-mm", "400", "--paper", "Letter"}},
        {"20-second vernier at 150 mm",
         {"--instrument", "octant", "--vernier-step", "20", "--radius-mm", "150"}},
        {"20-second sextant vernier at 150 mm",
         {"--instrument", "sextant", "--vernier-step", "20", "--radius-mm", "150"}},
        {"corrected sextant", {"--exact", "--scale-x", "1.004", "--scale-y", "0.998"}},
        {"corrected sextant at 400 mm",
         {"--radius-mm", "400", "--scale-x", "1.004", "--scale-y", "0.998"}},
        {"sextant at 30 mm", {"--instrument", "sextant", "--radius-mm", "30"}},
        {"sextant at 20 mm", {"--instrument", "sextant", "--radius-mm", "20"}},
        {"drum of 20 mm with its 0.2' vernier",
         {"--drum", "on", "--drum-vernier", "0.2", "--drum-diameter-mm", "20", "--radius-mm",
          "150"}},
        {"calibration page", {"--calibration-page"}, "180"},
        {"calibration page on Letter", {"--calibration-page", "--paper", "Letter"}, "180"},
    };
    QTemporaryDir dir;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const QString pdf = dir.filePath("scale.pdf"), qdf = dir.filePath("scale.qdf");
        const TRun run = RunExporter(QStringList{"--format", "pdf", "-o", pdf} + c.Options);
        ASSERT_EQ(run.ExitCode, 0) << qPrintable(run.Err);
        ASSERT_TRUE(Ran("qpdf", {"--qdf", "--object-streams=disable", pdf, qdf}));
        const QString lines = KeepOnly(qdf, true), texts = KeepOnly(qdf, false);
        // Nothing of the texts is left with the lines, and every label is with the texts.
        EXPECT_EQ(OutputOf("pdftotext", {lines, "-"}).trimmed(), QString());
        EXPECT_TRUE(OutputOf("pdftotext", {texts, "-"}).contains(c.Text));
        const std::vector<QImage> linePages = Pages(lines), textPages = Pages(texts);
        ASSERT_EQ(linePages.size(), textPages.size());
        ASSERT_FALSE(linePages.empty());
        for (std::size_t page = 0; page < linePages.size(); ++page) {
            const TInk ink = Compare(linePages[page], textPages[page]);
            EXPECT_GT(ink.Lines, 1000) << "page " << page + 1;
            EXPECT_GT(ink.Texts, 100) << "page " << page + 1;
            EXPECT_EQ(ink.Both, 0) << "page " << page + 1;
        }
    }
}

} // namespace
