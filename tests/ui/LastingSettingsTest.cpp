// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/LastingSettings.h"
#include "WindowTestSupport.h"
#include "print/Printer.h"
#include "ui/CalibrationDialog.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPrinter>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// What the code under test writes on standard error, while the capture lasts.
class TStandardErrorCapture {
public:
    TStandardErrorCapture() {
        File_.open();
        std::fflush(stderr);
        Kept_ = dup(STDERR_FILENO);
        dup2(File_.handle(), STDERR_FILENO);
    }
    ~TStandardErrorCapture() { Restore(); }
    QString Text() {
        Restore();
        File_.seek(0);
        return QString::fromUtf8(File_.readAll());
    }

private:
    QTemporaryFile File_;
    int Kept_ = -1;
    void Restore() {
        if (Kept_ < 0)
            return;
        std::fflush(stderr);
        dup2(Kept_, STDERR_FILENO);
        close(Kept_);
        Kept_ = -1;
    }
};

QString SettingsFile() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope,
                     QString::fromLatin1(SettingsOrganisation),
                     QString::fromLatin1(SettingsApplication))
        .fileName();
}

void WriteSettingsFile(const QByteArray& bytes) {
    const QString path = SettingsFile();
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// What belongs to the machine lasts: calibrations, the last folder, the recent files (newest
// first, each once, at most a few) and the window's place. The scale does not: the next window
// starts on the design's start values.
TEST(LastingSettings, KeepWhatBelongsToTheMachineOnly) {
    QByteArray geometry;
    {
        TFormGraduator first;
        first.SetMadeToMeasure(true);
        TExactSettings settings = first.Scale().Exact;
        settings.RadiusMm = 123.5;
        first.SetExactSettings(settings);
        first.ActionCheckRuler->trigger();
        first.CBMirrorSextant->setChecked(false);
        TLastingSettings& lasting = first.LastingSettings();
        lasting.SetCalibration(QStringLiteral("Office/Laser 1"), {1.004, 0.998});
        lasting.SetLastFolder(QStringLiteral("/scales"));
        for (int k = 0; k < TLastingSettings::MaximumRecentFiles + 2; ++k)
            lasting.AddRecentFile(QStringLiteral("/scales/%1.graduator").arg(k));
        lasting.AddRecentFile(QStringLiteral("/scales/5.graduator"));
        lasting.RemoveRecentFile(QStringLiteral("/scales/9.graduator"));
        first.move(40, 30);
        first.resize(700, 650);
        geometry = first.saveGeometry();
        first.SetChangesChooser([](const QString&) { return QMessageBox::Discard; });
        first.close();
    }
    TFormGraduator second;
    EXPECT_FALSE(second.Scale().MadeToMeasure());
    EXPECT_TRUE(second.ActionClassic->isChecked());
    EXPECT_FALSE(second.Scale().Exact.RadiusMm.has_value());
    EXPECT_FALSE(second.ActionCheckRuler->isChecked());
    EXPECT_TRUE(second.CBMirrorSextant->isChecked());
    EXPECT_EQ(second.ComboTipoInstrumento->currentIndex(), 2);
    TLastingSettings& lasting = second.LastingSettings();
    const TPrinterCalibration kept = lasting.Calibration("Office/Laser 1");
    EXPECT_EQ(kept.X, 1.004);
    EXPECT_EQ(kept.Y, 0.998);
    EXPECT_TRUE(lasting.Calibration("Another").IsIdentity());
    EXPECT_EQ(lasting.LastFolder(), "/scales");
    const QStringList recent = lasting.RecentFiles();
    // The oldest two went to make room, then one was removed.
    ASSERT_EQ(recent.size(), TLastingSettings::MaximumRecentFiles - 1);
    EXPECT_EQ(recent.first(), "/scales/5.graduator");
    EXPECT_EQ(recent[1], "/scales/8.graduator");
    EXPECT_EQ(recent.count("/scales/5.graduator"), 1);
    EXPECT_EQ(lasting.WindowGeometry(), geometry);
    EXPECT_EQ(second.size(), QSize(700, 650));

    // An earlier version's scale settings are left alone, without a warning.
    WriteSettingsFile("[MadeToMeasure]\nEnabled=true\nRadiusMm=80\n[General]\nCheckRuler=true\n");
    TStandardErrorCapture error;
    TFormGraduator third;
    EXPECT_TRUE(error.Text().isEmpty());
    EXPECT_FALSE(third.Scale().MadeToMeasure());
    EXPECT_FALSE(third.Scale().Exact.RadiusMm.has_value());
}

// Two windows at once: each writes only what it changed, so neither undoes the other's change
// with the value it read at its start.
TEST(LastingSettings, TwoWindowsKeepEachOthersChanges) {
    TFormGraduator first;
    TFormGraduator second;
    first.LastingSettings().SetCalibration(QStringLiteral("Laser"), {1.01, 1.02});
    second.LastingSettings().SetCalibration(QStringLiteral("Inkjet"), {0.99, 0.98});
    second.LastingSettings().AddRecentFile(QStringLiteral("/b.graduator"));
    first.LastingSettings().AddRecentFile(QStringLiteral("/a.graduator"));
    first.LastingSettings().SetLastFolder(QStringLiteral("/a"));
    TLastingSettings next;
    EXPECT_EQ(next.Calibration("Laser").X, 1.01);
    EXPECT_EQ(next.Calibration("Inkjet").Y, 0.98);
    EXPECT_EQ(next.RecentFiles(), QStringList({"/a.graduator", "/b.graduator"}));
    EXPECT_EQ(next.LastFolder(), "/a");
}

// Garbage, random bytes, foreign keys and values of the wrong type or out of range: the window
// starts with the defaults and says so in one line.
TEST(LastingSettings, DamagedFileIsIgnoredWithAWarning) {
    static const char garbage[] = "\x00\xff\xfe[[[=\n\x01\x02 garbage]]]\n=\n";
    QByteArray random(3000, '\0');
    quint32 state = 12345;
    for (char& byte : random) {
        state = state * 1664525u + 1013904223u;
        byte = static_cast<char>(state >> 24);
    }
    const QByteArray cases[] = {
        QByteArray(garbage, sizeof garbage - 1) + QByteArray(4000, '\xc3'),
        random,
        // The printer's name percent-encoded, as QSettings escapes it again in the file.
        "[Calibration]\nPrint%2520to%2520File\\X=1.5\nPrint%2520to%2520File\\Y=abc\n",
        "[General]\nRecentFiles=@Variant(\\0\\0\\0\\x7f)\nLastFolder=1, 2, 3\n",
        "[Elsewhere]\nSomeoneElses=1\n",
    };
    for (const QByteArray& contents : cases) {
        SCOPED_TRACE(contents.left(40).toStdString());
        WriteSettingsFile(contents);
        TStandardErrorCapture error;
        TFormGraduator form;
        TLastingSettings& lasting = form.LastingSettings();
        EXPECT_TRUE(form.PrintedExactSettings().Correction.IsIdentity());
        EXPECT_TRUE(lasting.RecentFiles().isEmpty() || contents == random);
        lasting.LastFolder();
        const QString warning = error.Text();
        EXPECT_TRUE(warning.startsWith("graduator: warning: ignoring damaged settings in " +
                                       SettingsFile()))
            << qPrintable(warning);
        EXPECT_EQ(warning.count('\n'), 1) << qPrintable(warning);
        // The window still keeps what the user sets.
        lasting.SetCalibration(QStringLiteral("Laser"), {1.01, 1.0});
        EXPECT_EQ(TLastingSettings().Calibration("Laser").X, 1.01);
    }
}

// A FIFO where the file should be would block the first read for ever: it is not opened, and
// the window starts with nothing kept.
TEST(LastingSettings, AFifoInPlaceOfTheFileIsNotOpened) {
    const QString path = SettingsFile();
    QDir().mkpath(QFileInfo(path).path());
    ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    TStandardErrorCapture error;
    TFormGraduator form;
    form.LastingSettings().SetCalibration(QStringLiteral("Laser"), {1.01, 1.0});
    EXPECT_TRUE(form.LastingSettings().Calibration("Laser").IsIdentity());
    const QString warning = error.Text();
    EXPECT_TRUE(warning.contains(path + ": it is not a regular file")) << qPrintable(warning);
    EXPECT_EQ(warning.count('\n'), 1) << qPrintable(warning);
    EXPECT_TRUE(QFileInfo(path).isFile() == false);
}

// A folder that cannot be written (here a file stands where the folder should be, which stops
// root too): the window says once, under the panel, that nothing could be saved.
TEST(LastingSettings, AFailedWriteIsToldOnce) {
    const QString folder = QFileInfo(SettingsFile()).path();
    QDir(folder).removeRecursively();
    QDir().mkpath(QFileInfo(folder).path());
    {
        QFile blocker(folder);
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    TStandardErrorCapture error;
    TFormGraduator form;
    EXPECT_FALSE(form.LNotice->isVisibleTo(&form));
    form.LastingSettings().SetCalibration(QStringLiteral("Laser"), {1.01, 1.0});
    form.LastingSettings().AddRecentFile(QStringLiteral("/a.graduator"));
    EXPECT_TRUE(form.LNotice->isVisibleTo(&form));
    EXPECT_TRUE(form.LNotice->text().startsWith("Could not save the settings in " + SettingsFile()))
        << qPrintable(form.LNotice->text());
    const QString warning = error.Text();
    EXPECT_EQ(warning.count("Could not save"), 1) << qPrintable(warning);
}

// True over measured; a page printed "fit to page" (about 96 %) is refused with that cause
// and the dialog stays open.
TEST(CalibrationDialog, TakesTheMeasuredLengthsAndRefusesAScaledPage) {
    TCalibrationDialog dialog(180, 250, QStringLiteral("Office"));
    dialog.show();
    dialog.MeasuredHorizontal->setValue(179.28);
    dialog.MeasuredVertical->setValue(200);
    dialog.accept();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(dialog.Refusal->text().contains("the page was probably scaled to fit: print at "
                                                "100 %"))
        << qPrintable(dialog.Refusal->text());
    dialog.MeasuredVertical->setValue(250.5);
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_DOUBLE_EQ(dialog.Calibration().X, 180 / 179.28);
    EXPECT_DOUBLE_EQ(dialog.Calibration().Y, 250 / 250.5);
}

// Calibrate printer… on a PDF printer writes its page to a file of its own, never over the
// scale's PDF, then keeps what the dialog gave for that printer, and the made-to-measure print
// and its ruler's label use it.
TEST(CalibrateCommand, PrintsThePageAndKeepsTheCorrection) {
    QTemporaryDir dir;
    TFormGraduator form;
    QPrinter& printer = form.Printer().QtPrinter();
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString scalePdf = dir.filePath(QStringLiteral("scale.pdf"));
    printer.setOutputFileName(scalePdf);
    {
        QFile scale(scalePdf);
        ASSERT_TRUE(scale.open(QIODevice::WriteOnly));
        scale.write("the last scale");
    }
    printer.setPageSize(QPageSize(QPageSize::A4));
    const QString pdf = dir.filePath(QStringLiteral("calibration.pdf"));
    QString suggested;
    QString chosen = pdf;
    form.SetCalibrationFileChooser([&](const QString& start) {
        suggested = start;
        return chosen;
    });
    std::optional<TPrinterCalibration> answer = TPrinterCalibration{1.1, 1.0};
    double across = 0, down = 0;
    form.SetCalibrationChooser([&](const TCalibrationPage& page) {
        across = page.HorizontalLength();
        down = page.VerticalLength();
        return answer;
    });
    form.CalibrateClick();
    EXPECT_EQ(across, 180);
    EXPECT_EQ(down, 250);
    ASSERT_TRUE(QFileInfo::exists(pdf));
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(30000));
    EXPECT_TRUE(
        QString::fromUtf8(text.readAllStandardOutput()).contains("Print this page at 100 %"));

    const TPrinterCalibration kept = form.PrintedExactSettings().Correction;
    EXPECT_EQ(kept.X, 1.1);
    EXPECT_EQ(kept.Y, 1.0);
    EXPECT_EQ(kept.Note(), "corrected for this printer: x 110.00 %, y 100.00 %");

    EXPECT_EQ(suggested, pdf) << "beside the scale's file";
    QFile scale(scalePdf);
    ASSERT_TRUE(scale.open(QIODevice::ReadOnly));
    EXPECT_EQ(scale.readAll(), "the last scale");
    EXPECT_EQ(printer.outputFileName(), scalePdf);

    // No file given: nothing printed, nothing asked.
    chosen.clear();
    QFile::remove(pdf);
    across = 0;
    form.CalibrateClick();
    EXPECT_FALSE(QFileInfo::exists(pdf));
    EXPECT_EQ(across, 0);
    chosen = pdf;

    // Beyond the limits nothing is kept; cancelled, nothing changes.
    answer = TPrinterCalibration{1.2, 1.0};
    EXPECT_THROW(form.CalibrateClick(), EScaleError);
    answer.reset();
    form.CalibrateClick();
    EXPECT_EQ(form.PrintedExactSettings().Correction.X, 1.1);
}

} // namespace
