// SPDX-License-Identifier: GPL-3.0-or-later
#include "LastingSettings.h"
#include "CalibrationDialog.h"
#include "Printer.h"
#include "WindowTestSupport.h"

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

// The made-to-measure choices, the user's check ruler and a calibration, left by one window,
// are there in the next; the classic options start as the design says.
TEST(LastingSettings, SurviveARestart) {
    {
        TFormGraduator first;
        first.SetMadeToMeasure(true);
        TExactSettings settings = first.Geometry().Exact;
        settings.RadiusMm = 123.5;
        settings.LineWidthMm = 0.25;
        first.SetExactSettings(settings);
        ASSERT_TRUE(first.ActionCheckRuler->isChecked()) << "on by default made to measure";
        first.ActionCheckRuler->trigger();
        first.LastingSettings().SetCalibration(QStringLiteral("Office/Laser 1"), {1.004, 0.998});
        first.CBMirrorSextant->setChecked(false);
    }
    TFormGraduator second;
    EXPECT_TRUE(second.Geometry().MadeToMeasure);
    EXPECT_TRUE(second.ActionMadeToMeasure->isChecked());
    EXPECT_EQ(second.Geometry().Exact.RadiusMm, 123.5);
    EXPECT_EQ(second.Geometry().Exact.LineWidthMm, 0.25);
    EXPECT_EQ(second.Geometry().CheckRuler, false);
    EXPECT_FALSE(second.ActionCheckRuler->isChecked());
    const TPrinterCalibration kept = second.LastingSettings().Calibration("Office/Laser 1");
    EXPECT_EQ(kept.X, 1.004);
    EXPECT_EQ(kept.Y, 0.998);
    EXPECT_TRUE(second.LastingSettings().Calibration("Another").IsIdentity());
    EXPECT_TRUE(second.CBMirrorSextant->isChecked());
    EXPECT_EQ(second.ComboTipoInstrumento->currentIndex(), 2);

    // Fit to page is kept as such.
    TExactSettings fit = second.Geometry().Exact;
    fit.RadiusMm.reset();
    second.SetExactSettings(fit);
    EXPECT_FALSE(TFormGraduator().Geometry().Exact.RadiusMm.has_value());
}

// Off in the classic drawing and on made to measure until the user chooses; then the choice
// holds in both.
TEST(LastingSettings, CheckRulerFollowsTheGeometryUntilChosen) {
    TFormGraduator form;
    EXPECT_FALSE(form.ActionCheckRuler->isChecked());
    EXPECT_FALSE(form.Options().CheckRuler);
    form.SetMadeToMeasure(true);
    EXPECT_TRUE(form.ActionCheckRuler->isChecked());
    EXPECT_TRUE(form.PrintedExactSettings().CheckRuler);
    form.SetMadeToMeasure(false);
    form.ActionCheckRuler->trigger();
    EXPECT_TRUE(form.Options().CheckRuler);
    form.SetMadeToMeasure(true);
    form.ActionCheckRuler->trigger();
    form.SetMadeToMeasure(false);
    EXPECT_FALSE(form.ActionCheckRuler->isChecked());
    EXPECT_FALSE(form.Options().CheckRuler);
}

// Garbage, foreign keys and values of the wrong type or out of range: the window starts with
// the defaults and says so in one line.
TEST(LastingSettings, DamagedFileIsIgnoredWithAWarning) {
    static const char garbage[] = "\x00\xff\xfe[[[=\n\x01\x02 garbage]]]\n=\n";
    const QByteArray cases[] = {
        QByteArray(garbage, sizeof garbage - 1) + QByteArray(4000, '\xc3'),
        "[MadeToMeasure]\nEnabled=perhaps\nRadiusMm=-5\nLineWidthMm=@Variant(\\0\\0\\0\\x7f)\n"
        "[Calibration]\nPrint%20to%20File\\X=1.5\nPrint%20to%20File\\Y=abc\n[General]\n"
        "CheckRuler=1, 2, 3\n",
    };
    for (const QByteArray& contents : cases) {
        WriteSettingsFile(contents);
        TStandardErrorCapture error;
        TFormGraduator form;
        const QString warning = error.Text();
        EXPECT_FALSE(form.Geometry().MadeToMeasure);
        EXPECT_FALSE(form.Geometry().Exact.RadiusMm.has_value());
        EXPECT_EQ(form.Geometry().Exact.LineWidthMm, 0.1);
        EXPECT_FALSE(form.Options().CheckRuler);
        EXPECT_TRUE(form.PrintedExactSettings().Correction.IsIdentity());
        if (contents.startsWith("[MadeToMeasure]")) {
            EXPECT_TRUE(warning.startsWith("graduator: warning: ignoring damaged settings"))
                << qPrintable(warning);
            EXPECT_EQ(warning.count('\n'), 1) << qPrintable(warning);
        }
        EXPECT_LE(warning.count('\n'), 1) << qPrintable(warning);
        // The window still keeps what the user sets.
        form.SetMadeToMeasure(true);
        EXPECT_TRUE(TFormGraduator().Geometry().MadeToMeasure);
    }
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

// Calibrate printer… writes the page to the Print to File PDF, then keeps what the dialog gave
// for that printer, and the made-to-measure print and its ruler's label use it.
TEST(CalibrateCommand, PrintsThePageAndKeepsTheCorrection) {
    QTemporaryDir dir;
    TFormGraduator form;
    QPrinter& printer = form.Printer().QtPrinter();
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString pdf = dir.filePath(QStringLiteral("calibration.pdf"));
    printer.setOutputFileName(pdf);
    printer.setPageSize(QPageSize(QPageSize::A4));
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

    // Beyond the limits nothing is kept; cancelled, nothing changes.
    answer = TPrinterCalibration{1.2, 1.0};
    EXPECT_THROW(form.CalibrateClick(), EScaleError);
    answer.reset();
    form.CalibrateClick();
    EXPECT_EQ(form.PrintedExactSettings().Correction.X, 1.1);
}

} // namespace
