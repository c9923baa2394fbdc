// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/PrinterDialogs.h"
#include "print/PrintScale.h"
#include "print/Printer.h"

#include "engine/scale/SextantScaleMaker.h"
#include "engine/surfaces/PainterCanvas.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QPageLayout>
#include <QPainter>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

TScaleOptions CdLayout() {
    TScaleOptions options;
    options.CDSextant = true;
    options.DivPerDegree = 1;
    return options;
}

class PrintScaleTest : public ::testing::Test {
protected:
    TSextantScaleMaker Maker;
    QImage PreviewImage{551, 429, QImage::Format_RGB32};
    QPainter PreviewPainter{&PreviewImage};
    TPainterCanvas Preview{&PreviewPainter};

    void SetUp() override { Maker.Canvas = &Preview; }
};

// The printer dialogs, answered by the test as a user would: fill in a field, then OK or
// Cancel. The printer starts as Qt leaves it without system printers: PDF with no file.
class PrinterDialogTest : public PrintScaleTest {
protected:
    QTemporaryDir Dir;
    TSystemPrinter Printer;

    void SetUp() override {
        PrintScaleTest::SetUp();
        Printer.QtPrinter().setOutputFormat(QPrinter::PdfFormat);
        Printer.QtPrinter().setOutputFileName(QString());
    }

    // Opens the dialog with `open`; once it shows, `answer` fills it in and closes it.
    static bool Answer(const std::function<bool()>& open,
                       const std::function<void(QDialog&)>& answer) {
        QTimer::singleShot(0, [answer] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr) {
                ADD_FAILURE() << "no dialog showed";
                return;
            }
            answer(*dialog);
        });
        return open();
    }
    template <class Child> static Child* Find(QDialog& dialog, const char* name) {
        Child* child = dialog.findChild<Child*>(name);
        EXPECT_NE(child, nullptr) << name << " not found in the dialog";
        return child;
    }
    bool ChooseFile(const QString& file, bool ok) {
        return Answer([this] { return ShowPrinterChoiceDialog(Printer, nullptr); },
                      [&](QDialog& dialog) {
                          if (auto* name = Find<QLineEdit>(dialog, "filename"))
                              name->setText(file);
                          ok ? dialog.accept() : dialog.reject();
                      });
    }
    bool ChooseLandscape(bool ok) {
        return Answer([this] { return ShowPrinterSetupDialog(Printer, nullptr); },
                      [&](QDialog& dialog) {
                          if (auto* landscape = Find<QRadioButton>(dialog, "landscape"))
                              landscape->click();
                          ok ? dialog.accept() : dialog.reject();
                      });
    }
};

TEST_F(PrinterDialogTest, PrintToFileChosenOnOkMakesPrintingWork) {
    const QString file = Dir.filePath("chosen.pdf");
    EXPECT_TRUE(ChooseFile(file, true));
    EXPECT_EQ(Printer.QtPrinter().outputFileName(), file);
    EXPECT_FALSE(QFile::exists(file)) << "the dialog prints nothing by itself";

    PrintScale(Maker, CdLayout(), QPageLayout::Portrait, Printer, &Preview);
    EXPECT_GT(QFileInfo(file).size(), 0);
}

TEST_F(PrinterDialogTest, CancelledDialogsChangeNothing) {
    const QPageLayout before = Printer.QtPrinter().pageLayout();
    EXPECT_FALSE(ChooseFile(Dir.filePath("chosen.pdf"), false));
    EXPECT_FALSE(ChooseLandscape(false));
    EXPECT_TRUE(Printer.QtPrinter().outputFileName().isEmpty());
    EXPECT_TRUE(Printer.QtPrinter().pageLayout() == before);
}

TEST_F(PrinterDialogTest, PageSetupOkAdoptsTheSettingsUntilTheNextPrint) {
    EXPECT_TRUE(ChooseLandscape(true));
    EXPECT_EQ(Printer.Orientation(), QPageLayout::Landscape);

    ChooseFile(Dir.filePath("chosen.pdf"), true);
    PrintScale(Maker, CdLayout(), QPageLayout::Portrait, Printer, &Preview);
    EXPECT_EQ(Printer.Orientation(), QPageLayout::Portrait)
        << "the window's orientation choice wins at the print";
}

// Every message Qt logs while one lives, in place of standard error.
class TLogCapture {
public:
    TLogCapture() : Previous_(qInstallMessageHandler(&Capture)) { Messages().clear(); }
    ~TLogCapture() { qInstallMessageHandler(Previous_); }
    static QStringList& Messages() {
        static QStringList messages;
        return messages;
    }

private:
    static void Capture(QtMsgType, const QMessageLogContext&, const QString& text) {
        Messages() << text;
    }
    QtMessageHandler Previous_;
};

TEST_F(PrinterDialogTest, PageSetupOnAPdfPrinterLogsNothing) {
    const TLogCapture log;
    EXPECT_TRUE(ChooseLandscape(true));
    EXPECT_EQ(Printer.Orientation(), QPageLayout::Landscape);
    // The offscreen platform speaks of what it cannot do; the window on a real display is
    // checked for a silent standard error under Xvfb.
    const QStringList fromTheDialogs =
        TLogCapture::Messages().filter(QRegularExpression("^Q[A-Za-z]*Dialog"));
    EXPECT_TRUE(fromTheDialogs.isEmpty()) << qPrintable(fromTheDialogs.join('\n'));
    // Only the dialog's making is quiet: the log's own handler is back afterwards.
    qWarning("after the dialog");
    EXPECT_EQ(TLogCapture::Messages().last(), "after the dialog");
}

} // namespace
