// SPDX-License-Identifier: GPL-3.0-or-later
// The window on a system without fonts. fontconfig reads its set-up once per process, so this
// suite has its own main that points it at an empty font folder before Qt starts.
#include "ui/FontDialog.h"
#include "ui/fGraduator.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Makes an empty "fonts" folder and a fontconfig file under the temporary directory. The file
// lists only that folder as a font source and keeps the cache there too. It then points
// FONTCONFIG_FILE at the file. It returns false if the folder or file cannot be made, which main
// turns into exit code 1.
bool WriteEmptyFontSetup(const QTemporaryDir& dir) {
    const QString folder = QDir(dir.path()).absolutePath();
    if (!QDir(folder).mkpath(QStringLiteral("fonts")))
        return false;
    QFile config(QDir(folder).filePath(QStringLiteral("fonts.conf")));
    if (!config.open(QIODevice::WriteOnly))
        return false;
    config.write(QStringLiteral("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM "
                                "\"urn:fontconfig:fonts.dtd\">\n<fontconfig>\n"
                                "<dir>%1/fonts</dir>\n<cachedir>%1/cache</cachedir>\n"
                                "</fontconfig>\n")
                     .arg(folder)
                     .toUtf8());
    // This must happen before QApplication is built, because fontconfig reads its set-up only once
    // per process.
    qputenv("FONTCONFIG_FILE", config.fileName().toLocal8Bit());
    return true;
}

TEST(NoFontsWindow, SaysWhichPackageBringsAFace) {
    TFormGraduator form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_TRUE(form.LMissingFonts->isVisible());
    EXPECT_TRUE(form.LMissingFonts->text().contains(QStringLiteral("fonts-liberation2")))
        << qPrintable(form.LMissingFonts->text());
}

// BFontClick is expected to throw EScaleError naming the package before any dialog opens. The
// zero-delay timer records whether the dialog was up and accepts it, so a dialog shown in error
// cannot block the test.
TEST(NoFontsWindow, FontButtonSaysSoInsteadOfRefusingTheFace) {
    TFormGraduator form;
    bool dialogShown = false;
    QTimer::singleShot(0, &form, [&] {
        dialogShown = form.FontDialog1->isVisible();
        form.FontDialog1->accept();
    });
    try {
        form.BFontClick();
        ADD_FAILURE() << "the font button carried on without a face";
    } catch (const EScaleError& failure) {
        EXPECT_TRUE(QString::fromUtf8(failure.what()).contains("fonts-liberation2"))
            << failure.what();
    }
    // Runs the queued timer, so dialogShown tells whether the dialog was visible once the click
    // had ended.
    QCoreApplication::processEvents();
    EXPECT_FALSE(dialogShown);
    // The refused click leaves the maker with the default font, and an empty system gives the
    // dialog no families to list.
    EXPECT_EQ(form.Maker().Font, TFont());
    form.FontDialog1->SetFont(TFont());
    EXPECT_EQ(form.FontDialog1->FamilyList->count(), 0);
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The directory must outlive the application and the tests, since fontconfig keeps reading the
    // files inside it.
    const QTemporaryDir dir;
    if (!dir.isValid() || !WriteEmptyFontSetup(dir))
        return 1;
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
