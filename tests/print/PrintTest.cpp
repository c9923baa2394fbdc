// SPDX-License-Identifier: GPL-3.0-or-later
#include "PrintMeasure.h"
#include "PrintTestPrinter.h"
#include "print/PrintScale.h"
#include "print/Printer.h"

#include "engine/Settings.h"
#include "engine/scale/Rounding.h"
#include "engine/scale/SextantScaleMaker.h"
#include "engine/surfaces/PainterCanvas.h"
#include "engine/surfaces/RecordingCanvas.h"
#include "print/CupsQueue.h"
#include "print/TemporaryFile.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QLineF>
#include <QPageLayout>
#include <QPageSize>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

namespace {

// Options for the CD sextant with one division per degree; every CD test in this file prints
// these.
TScaleOptions CdLayout() {
    TScaleOptions options;
    options.CDSextant = true;
    options.DivPerDegree = 1;
    return options;
}

// Drawing calls of one kind, as integer lists, in trace order.
QList<QList<int>> Calls(const QString& trace, const QString& name) {
    // Each trace line is a call name followed by space-separated numbers. value(0) gives an empty
    // string for an empty line, so such a line never matches, and a word that is not an integer
    // becomes 0. For example, "Ellipse 10 20 30 40" adds {10, 20, 30, 40}.
    QList<QList<int>> calls;
    for (const QString& line : trace.split('\n')) {
        QStringList words = line.split(' ');
        if (words.value(0) != name)
            continue;
        words.removeFirst();
        QList<int> numbers;
        for (const QString& word : words)
            numbers.append(word.toInt());
        calls.append(numbers);
    }
    return calls;
}

// The radial lines run from the centre to the ends of the reading range: they are the longest
// straight lines of the normal layout.
double LongestLine(const QString& trace) {
    // Only three-word lines carry a point. from is the pen position last set by MoveTo or LineTo,
    // so a LineTo with no earlier point is not measured, and any other call leaves the pen where
    // it was.
    double longest = 0;
    std::optional<QPointF> from;
    for (const QString& line : trace.split('\n')) {
        const QStringList words = line.split(' ');
        if (words.size() != 3)
            continue;
        const QPointF point(words[1].toInt(), words[2].toInt());
        if (words[0] == "LineTo" && from)
            longest = std::max(longest, QLineF(*from, point).length());
        if (words[0] == "MoveTo" || words[0] == "LineTo")
            from = point;
    }
    return longest;
}

// The maker and the preview it draws on between prints.
class PrintScaleTest : public ::testing::Test {
protected:
    // Members are built in declaration order, each after the one it uses: image, then painter,
    // canvas, trace string, stream and recording canvas.
    TSextantScaleMaker Maker;
    QImage PreviewImage{551, 429, QImage::Format_RGB32};
    QPainter PreviewPainter{&PreviewImage};
    TPainterCanvas PreviewSurface{&PreviewPainter};
    QString PreviewTrace;
    QTextStream PreviewStream{&PreviewTrace};
    TRecordingCanvas Preview{PreviewSurface, PreviewStream};

    // Pointing the maker at the preview first lets each test check that PrintScale puts this
    // canvas back afterwards, and that nothing printed reaches PreviewTrace.
    void SetUp() override { Maker.Canvas = &Preview; }
};

TEST_F(PrintScaleTest, CdLayoutAt600DpiPrintsASixCentimetreRadius) {
    // With 600 dpi both ways, 600 / 2.54 = 236.2 gives 236 pixels per centimetre, and a
    // six-centimetre radius is 6 x 236 = 1416 pixels.
    TImagePrinter printer(600, 600, 3400, 3400);
    PrintScale(Maker, CdLayout(), QPageLayout::Portrait, printer, &Preview);

    EXPECT_EQ(Maker.PixelsPerCm, 236);
    // The last Ellipse recorded is the disc. Its first and last pairs of numbers are opposite
    // corners of its box, so each difference is a diameter.
    const QList<int> disc = Calls(printer.Trace, "Ellipse").last();
    EXPECT_EQ(disc[2] - disc[0], 2 * 1416);
    EXPECT_EQ(disc[3] - disc[1], 2 * 1416);
    EXPECT_EQ(Maker.Canvas, &Preview);
    EXPECT_FALSE(printer.Printing());
    EXPECT_TRUE(PreviewTrace.isEmpty()) << "printing leaves the preview alone";
}

TEST_F(PrintScaleTest, DifferentResolutionsEndAnEmptyJobWithTheSupportMessage) {
    // 600 dpi across against 300 dpi down.
    TImagePrinter printer(600, 300, 3400, 3400);
    try {
        PrintScale(Maker, CdLayout(), QPageLayout::Portrait, printer, &Preview);
        FAIL() << "printing went ahead";
    } catch (const EScaleError& error) {
        EXPECT_EQ(std::string(error.what()),
                  std::string("Printer horiz and vert resolutions different\r\n"
                              "Sorry, printer configuration not supported.\r\n"
                              "Please notify the error to ") +
                      Settings::SupportAddress);
    }
    // One job was begun and then ended, so the refusal comes from inside the job rather than
    // before it.
    EXPECT_EQ(printer.Jobs, 1);
    EXPECT_FALSE(printer.Printing()) << "the job is ended, not left open";
    EXPECT_TRUE(printer.Trace.isEmpty()) << "nothing is drawn";
    ASSERT_EQ(Maker.Canvas, &Preview);

    // Drawing again through the restored canvas must reach the preview trace and add nothing to
    // the printer's.
    Maker.DrawScale();
    EXPECT_FALSE(PreviewTrace.isEmpty()) << "the preview still repaints";
    EXPECT_TRUE(printer.Trace.isEmpty());
}

TEST_F(PrintScaleTest, FailingDrawingStillEndsTheJob) {
    TImagePrinter printer(600, 600, 2400, 3400);
    TScaleOptions options;
    // The drawing refuses instrument type 3; its message is checked in the Print to File tests
    // below.
    options.InstrumentType = 3;
    EXPECT_THROW(PrintScale(Maker, options, QPageLayout::Portrait, printer, &Preview), EScaleError);
    EXPECT_FALSE(printer.Printing());
    EXPECT_EQ(Maker.Canvas, &Preview);
}

struct OrientationCase {
    QPageLayout::Orientation Chosen;
    QPageLayout::Orientation Before;
};

class PrintOrientationTest : public PrintScaleTest,
                             public ::testing::WithParamInterface<OrientationCase> {};

// A sextant on a 2400 x 3400 page: margin 120, centre clearance 240. Upright, the chord over
// the reading range fills the inner width (R = 2160); on its side the page height limits the
// radius (R = 2160 - 240).
TEST_P(PrintOrientationTest, RadiusFollowsThePageShape) {
    const OrientationCase c = GetParam();
    TImagePrinter printer(600, 600, 2400, 3400);
    // The printer starts in Before, so the four cases cover both keeping and changing the
    // orientation.
    printer.SetOrientation(c.Before);
    TScaleOptions sextant;
    sextant.InstrumentType = 0;
    PrintScale(Maker, sextant, c.Chosen, printer, &Preview);

    EXPECT_EQ(printer.Orientation(), c.Chosen);
    const bool landscape = c.Chosen == QPageLayout::Landscape;
    // Landscape swaps the page, so 2400 x 3400 upright becomes 3400 wide and 2400 high.
    EXPECT_EQ(printer.PageWidth(), landscape ? 3400 : 2400);
    // min(2400, 3400) is 2400 in both orientations, so margin = 120 and clearance = 240. Portrait
    // expects 2400 - 240 = 2160, and landscape expects 2400 - 240 - 240 = 1920.
    const int margin = Round(std::min(printer.PageWidth(), printer.PageHeight()) * 0.05);
    const int clearance = Round(std::min(printer.PageWidth(), printer.PageHeight()) * 0.1);
    const double expected = landscape ? printer.PageHeight() - 2 * margin - clearance
                                      : printer.PageWidth() - 2 * margin;
    // One pixel of tolerance covers the integer coordinates of the trace.
    EXPECT_NEAR(LongestLine(printer.Trace), expected, 1.0);
}

const char* OrientationName(QPageLayout::Orientation orientation) {
    return orientation == QPageLayout::Landscape ? "Landscape" : "Portrait";
}

// gtest calls this to describe a failing case's parameter, for example "Landscape from Portrait".
void PrintTo(const OrientationCase& c, std::ostream* out) {
    *out << OrientationName(c.Chosen) << " from " << OrientationName(c.Before);
}

INSTANTIATE_TEST_SUITE_P(
    Choices, PrintOrientationTest,
    ::testing::Values(OrientationCase{QPageLayout::Portrait, QPageLayout::Landscape},
                      OrientationCase{QPageLayout::Landscape, QPageLayout::Portrait},
                      OrientationCase{QPageLayout::Landscape, QPageLayout::Landscape},
                      OrientationCase{QPageLayout::Portrait, QPageLayout::Portrait}),
    [](const ::testing::TestParamInfo<OrientationCase>& info) {
        const OrientationCase& c = info.param;
        return std::string(OrientationName(c.Chosen)) + "From" + OrientationName(c.Before);
    });

// While a job is open, setting the orientation and a second BeginDoc both throw EPrinterError and
// change nothing. After EndDoc the orientation can be set again.
TEST(PrinterTest, JobInProgressRefusesOrientationAndASecondJob) {
    TImagePrinter printer(600, 600, 2400, 3400);
    printer.BeginDoc();
    try {
        printer.SetOrientation(QPageLayout::Landscape);
        FAIL() << "orientation changed during the job";
    } catch (const EPrinterError& error) {
        EXPECT_STREQ(error.what(), TPrinter::PrintingInProgressMessage);
    }
    EXPECT_THROW(printer.BeginDoc(), EPrinterError);
    EXPECT_EQ(printer.Orientation(), QPageLayout::Portrait);
    EXPECT_EQ(printer.Jobs, 1);
    EXPECT_TRUE(printer.Printing()) << "the running job is unaffected";

    printer.EndDoc();
    printer.SetOrientation(QPageLayout::Landscape);
    EXPECT_EQ(printer.Orientation(), QPageLayout::Landscape);
}

// An image printer whose spooler turns each job away once it has been sent.
class TRefusingPrinter : public TImagePrinter {
public:
    static constexpr const char* Refusal = "The printer \"test\" refused the job";
    TRefusingPrinter() : TImagePrinter(600, 600, 2400, 3400) {}
    // EndDoc can throw the refusal, and an exception leaving a destructor would end the program,
    // so it is swallowed here.
    ~TRefusingPrinter() override {
        try {
            EndDoc();
        } catch (const EPrinterError&) {
        }
    }

protected:
    // Runs after the device has ended the job, so the drawing is complete; the refusal is thrown
    // only at this point.
    void CheckJobOutcome(bool deviceEnded) override {
        EXPECT_TRUE(deviceEnded);
        throw EPrinterError(Refusal);
    }
};

TEST_F(PrintScaleTest, RefusedJobFailsTheCommandAndTheNextJobCanStart) {
    TRefusingPrinter printer;
    try {
        // The drawing itself succeeds; only the outcome check after the device ended throws.
        PrintScale(Maker, CdLayout(), QPageLayout::Portrait, printer, &Preview);
        FAIL() << "the refused job was reported as printed";
    } catch (const EPrinterError& error) {
        EXPECT_STREQ(error.what(), TRefusingPrinter::Refusal);
    }
    EXPECT_FALSE(printer.Printing());
    EXPECT_EQ(Maker.Canvas, &Preview);
    // BeginDoc would throw if the refused job were still counted as running.
    EXPECT_NO_THROW(printer.BeginDoc()) << "a refused job leaves no job running";
}

// The drawing's own failure says what the user can mend; the refusal that follows adds nothing.
TEST_F(PrintScaleTest, FailingDrawingOnARefusingPrinterReportsTheDrawing) {
    // Here both the drawing and the job's outcome would fail; the test requires the EScaleError to
    // be the error that arrives.
    TRefusingPrinter printer;
    TScaleOptions options;
    options.InstrumentType = 3;
    EXPECT_THROW(PrintScale(Maker, options, QPageLayout::Portrait, printer, &Preview), EScaleError);
    EXPECT_FALSE(printer.Printing());
    EXPECT_EQ(Maker.Canvas, &Preview);
}

// The state Qt falls back to when there is no system printer: a PDF printer with no file.
TEST_F(PrintScaleTest, NoUsablePrinterFailsBeforeAnythingHappens) {
    TSystemPrinter printer;
    // PDF output with no file name makes CanPrint false. The assertion makes sure the test really
    // starts from that state.
    printer.QtPrinter().setOutputFormat(QPrinter::PdfFormat);
    printer.QtPrinter().setOutputFileName(QString());
    ASSERT_FALSE(printer.CanPrint());
    try {
        PrintScale(Maker, CdLayout(), QPageLayout::Portrait, printer, &Preview);
        FAIL() << "printing went ahead";
    } catch (const EPrinterError& error) {
        const QString message = error.what();
        EXPECT_EQ(message, TSystemPrinter::NoPrinterMessage);
        EXPECT_TRUE(message.contains("\"choose Printer..\""));
        EXPECT_TRUE(message.contains("\"Print to File\""));
    }
    EXPECT_FALSE(printer.Printing());
    EXPECT_EQ(Maker.Canvas, &Preview);
    // 118 is the value the maker holds before any print, so an unchanged value shows the failure
    // came before any layout.
    EXPECT_EQ(Maker.PixelsPerCm, 118) << "the maker was not touched";
}

TEST_F(PrintScaleTest, FileThatCannotBeWrittenFailsBeforeAnythingHappens) {
    TSystemPrinter printer;
    // The folder does not exist, so the output cannot be opened, and the error must name the path.
    printer.QtPrinter().setOutputFileName("/nonexistent-directory/scale.pdf");
    try {
        PrintScale(Maker, CdLayout(), QPageLayout::Portrait, printer, &Preview);
        FAIL() << "printing went ahead";
    } catch (const EOutputError& error) {
        EXPECT_TRUE(QString(error.what()).contains("/nonexistent-directory/scale.pdf"));
    }
    EXPECT_FALSE(printer.Printing());
    EXPECT_EQ(Maker.Canvas, &Preview);
}

// Print to File over an existing file on a disk that fills up part-way (a file size limit on
// this process, SIGXFSZ ignored so that the write fails) or refuses every byte (/dev/full):
// the job fails saying so, and the old file and the folder are as they were.
class PrintToFileTest : public PrintScaleTest {
protected:
    QTemporaryDir Dir;
    QTemporaryDir Scratch;
    QString Path;
    // This is read when the fixture is built, before SetUp points TMPDIR at Scratch, so TearDown
    // can put it back.
    QByteArray SavedTemporaryFolder = qgetenv("TMPDIR");

    void SetUp() override {
        PrintScaleTest::SetUp();
        Path = Dir.filePath("scale.pdf");
        QFile old(Path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("keep me");
        // Temporary files that the print makes through TMPDIR land in Scratch, where
        // ExpectUntouched sees any left behind.
        qputenv("TMPDIR", QFile::encodeName(Scratch.path()));
    }
    void TearDown() override { qputenv("TMPDIR", SavedTemporaryFolder); }

    // Prints to path and returns the exception's message, or an empty string when the print went
    // through. After a failure it also checks that no job remains and that the printer kept the
    // file name it was given.
    QString PrintFailure(const QString& path, TScaleOptions options = CdLayout()) {
        TSystemPrinter printer;
        printer.QtPrinter().setOutputFormat(QPrinter::PdfFormat);
        printer.QtPrinter().setOutputFileName(path);
        try {
            PrintScale(Maker, options, QPageLayout::Portrait, printer, &Preview);
        } catch (const std::exception& error) {
            EXPECT_FALSE(printer.Printing());
            EXPECT_EQ(printer.QtPrinter().outputFileName(), path);
            return QString::fromUtf8(error.what());
        }
        return QString();
    }
    void ExpectUntouched() {
        QFile old(Path);
        ASSERT_TRUE(old.open(QIODevice::ReadOnly));
        EXPECT_EQ(old.readAll(), QByteArray("keep me"));
        // Listing hidden entries too catches a leftover dot-named temporary file beside the old
        // one.
        EXPECT_EQ(
            QDir(Dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList{"scale.pdf"});
        EXPECT_TRUE(QDir(Scratch.path()).isEmpty());
    }
};

TEST_F(PrintToFileTest, FullDiskFailsAndKeepsTheOldFile) {
    const rlimit saved = [] {
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        return limit;
    }();
    // Ignoring SIGXFSZ makes a write past the limit fail as an error instead of the signal ending
    // the test process.
    const auto savedHandler = std::signal(SIGXFSZ, SIG_IGN);
    // The soft limit drops to 4096 bytes while the hard limit stays as it was, so the saved limit
    // can be set back.
    const rlimit small{4096, saved.rlim_max};
    setrlimit(RLIMIT_FSIZE, &small);
    const QString message = PrintFailure(Path);
    // Restored straight after the print, so the checks and the rest of the run write without the
    // limit.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, savedHandler);
    EXPECT_TRUE(message.startsWith("Cannot write " + Path + ": ")) << qPrintable(message);
    ExpectUntouched();

    // Every write to /dev/full fails for lack of space, which the message must word as a full
    // disk.
    const QString refused = PrintFailure(QStringLiteral("/dev/full"));
    EXPECT_TRUE(refused.contains("Cannot write /dev/full: the disk is full"))
        << qPrintable(refused);
    ExpectUntouched();
}

TEST_F(PrintToFileTest, FailingDrawingKeepsTheOldFile) {
    TScaleOptions options;
    options.InstrumentType = 3;
    EXPECT_TRUE(PrintFailure(Path, options).contains("Invalid instrument type"));
    ExpectUntouched();
}

TEST_F(PrintToFileTest, CompletePageReplacesTheOldFile) {
    // An empty message means the print succeeded.
    EXPECT_EQ(PrintFailure(Path), QString());
    QFile written(Path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.readAll().startsWith("%PDF"));
    EXPECT_TRUE(QDir(Scratch.path()).isEmpty());
}

struct TEndingSignal {
    int Signal;
    const char* Name;
};

// What the window and the exporter install at start: a signal that ends the process removes
// every temporary file first, and still ends it by that signal.
TEST(TemporaryFileTest, EndingSignalRemovesEveryTemporaryFile) {
    // In the threadsafe style each child re-executes the test binary instead of forking a process
    // that may hold other threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const TEndingSignal endings[] = {{SIGTERM, "SIGTERM"}, {SIGINT, "SIGINT"}, {SIGHUP, "SIGHUP"}};
    QTemporaryDir dir;
    const QByteArray folder = QFile::encodeName(dir.path());
    for (const TEndingSignal& ending : endings) {
        SCOPED_TRACE(ending.Name);
        // The child installs the handlers, makes two hidden temporary files and raises the signal.
        // If either Make fails, it exits with status 0, which fails the expectation of death by
        // that signal.
        EXPECT_EXIT(
            {
                TTemporaryFile::RemoveAllOnSignals();
                TTemporaryFile output;
                TTemporaryFile scratch;
                if (output.Make(folder + "/.scale.pdf.XXXXXX") &&
                    scratch.Make(folder + "/.pdf-XXXXXX"))
                    std::raise(ending.Signal);
                std::_Exit(0);
            },
            testing::KilledBySignal(ending.Signal), "");
        // Checked in the parent after each child: no entry, hidden ones included, may remain in
        // the folder.
        EXPECT_EQ(
            QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList{});
    }
}

// A real PDF printer at 600 dpi with 10 mm margins, measured on a 600 dpi raster of its file.
class PrintPdfTest : public PrintScaleTest {
protected:
    QTemporaryDir Dir;
    TSystemPrinter Printer;

    void SetUp() override {
        PrintScaleTest::SetUp();
        QPrinter& qt = Printer.QtPrinter();
        qt.setOutputFormat(QPrinter::PdfFormat);
        qt.setOutputFileName(Dir.filePath("scale.pdf"));
        qt.setResolution(600);
        qt.setPageSize(QPageSize(QPageSize::A4));
        qt.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
    }

    // Prints through the real PDF path, then rasterises the file at the printer's 600 dpi. A null
    // image is reported with its error and returned so the caller's assertion stops the test.
    QImage PrintedPage(const TScaleOptions& options) {
        PrintScale(Maker, options, QPageLayout::Portrait, Printer, &Preview);
        QString error;
        QImage page = RasterisePdf(Dir.filePath("scale.pdf"), 600, &error);
        if (page.isNull())
            ADD_FAILURE() << error.toStdString();
        return page;
    }
    // Top-left of the printable area in 600-dpi pixels. The printer's coordinates start there,
    // while the raster's start at the paper's corner.
    QPoint PrintableOrigin() {
        return Printer.QtPrinter().pageLayout().paintRectPixels(600).topLeft();
    }
};

// Nothing stands out sideways from the disc outline (the vernier hangs below it), so the
// width of all the ink is the disc's diameter.
TEST_F(PrintPdfTest, CdDiscComesOutTwelveCentimetresAcross) {
    const QImage page = PrintedPage(CdLayout());
    ASSERT_FALSE(page.isNull());
    // Pixels darker than 160 count as ink; the width must match CdDiscDiameterAt600Dpi within two
    // pixels.
    EXPECT_NEAR(InkBounds(page, 160).width(), CdDiscDiameterAt600Dpi, 2);
}

// With the vernier off nothing stands outside the arc, so the two radial lines are the
// outermost ink between the centre mark and the arc; they meet the arc at the chord's ends.
TEST_F(PrintPdfTest, NormalLayoutChordSpansThePrintableWidth) {
    TScaleOptions octant;
    octant.PaintVernier = false;
    const QImage page = PrintedPage(octant);
    ASSERT_FALSE(page.isNull());

    // Rows at 35% and 60% of the ink's height cross both radial lines. The outermost ink in each
    // row gives one point on each line, taken at the pixel's centre.
    const QRect ink = InkBounds(page, 160);
    const int y1 = ink.top() + Round(0.35 * ink.height());
    const int y2 = ink.top() + Round(0.6 * ink.height());
    const auto [l1, r1] = InkSpanOfRow(page, y1, 160);
    const auto [l2, r2] = InkSpanOfRow(page, y2, 160);
    const QLineF left(l1 + 0.5, y1, l2 + 0.5, y2);
    const QLineF right(r1 + 0.5, y1, r2 + 0.5, y2);
    QPointF centre;
    // The lines meet above both rows, outside the segments between them, so the intersection must
    // be unbounded.
    ASSERT_EQ(left.intersects(right, &centre), QLineF::UnboundedIntersection);
    // The lowest ink is taken as the arc, which gives the radius from the centre. Walking that
    // radius along each line's direction gives the x of the chord's ends.
    const double radius = ink.bottom() + 0.5 - centre.y();
    const double leftEnd = centre.x() + radius * left.unitVector().dx();
    const double rightEnd = centre.x() + radius * right.unitVector().dx();

    const int width = Printer.PageWidth();
    const int margin = Round(std::min(width, Printer.PageHeight()) * 0.05);
    // Measured from the printable origin, the chord's ends sit one margin in from each side of the
    // printable width, within three pixels.
    EXPECT_NEAR(leftEnd - PrintableOrigin().x(), margin, 3);
    EXPECT_NEAR(rightEnd - PrintableOrigin().x(), width - margin, 3);
}

} // namespace

// The queue checks load libcups when first asked; a library that cannot be loaded or lacks a
// function gives its reason, which the print command reports instead of printing unchecked.
TEST(CupsQueueTest, LoadingTheLibraryGivesItsFailure) {
    // An empty string means the library loaded and the lookups succeeded, so this test needs
    // libcups on the machine that runs it.
    EXPECT_EQ(TCupsQueue::LoadFailure(), "");
    EXPECT_EQ(TCupsQueue::LoadFailureOf(QStringLiteral("cups"), 2), "");
    EXPECT_NE(TCupsQueue::LoadFailureOf(QStringLiteral("graduator-no-such-library"), 1), "");
    // libz loads but has none of the functions.
    EXPECT_NE(TCupsQueue::LoadFailureOf(QStringLiteral("z"), 1), "");
}
