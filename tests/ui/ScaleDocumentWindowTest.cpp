// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowTestSupport.h"

#include "engine/scale/ScaleFile.h"
#include "print/OutputFile.h"
#include "print/ScaleFileOutput.h"
#include "ui/MadeToMeasureDialog.h"
#include "ui/RadioGroup.h"
#include "ui/SpinEdit.h"
#include "ui/WindowCommandLine.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// A file that cannot be opened reads as an empty array.
QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// ASSERT_TRUE in a void helper ends only this helper, not the calling test.
void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// A scale far from the start values in every part the window shows.
TScaleDescription SomeScale() {
    TScaleDescription scale;
    scale.Scale.InstrumentType = 0;
    scale.Scale.DivPerDegree = 2;
    scale.Scale.PaintVernier = false;
    scale.Geometry = TGeometry::MadeToMeasure;
    scale.Exact.RadiusMm = 160;
    scale.Exact.LineWidthMm = 0.2;
    scale.Exact.CheckRuler = false;
    scale.Orientation = QPageLayout::Landscape;
    scale.Paper = QPageSize::A3;
    return scale;
}

// The fixture replaces the window's file and changes choosers with lambdas that read its fields.
// Each test therefore sets SaveAnswer, OpenAnswer and ChangesAnswer before it triggers a command.
// Asked records the document name for each time the changes question is put.
class ScaleDocumentWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // An empty SaveAnswer acts as a cancelled save dialog.
        form.SetSaveFileChooser([this](const QString&) { return SaveAnswer; });
        form.SetOpenFileChooser([this](const QString&) { return OpenAnswer; });
        form.SetChangesChooser([this](const QString& name) {
            Asked << name;
            return ChangesAnswer;
        });
    }

    QString FilePath(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

    QTemporaryDir dir;
    TFormGraduator form;
    QString SaveAnswer;
    QString OpenAnswer;
    // New between the cases of a table lets the last case's changes go.
    QMessageBox::StandardButton ChangesAnswer = QMessageBox::Discard;
    QStringList Asked;
};

// Saved, then opened in another window: the same scale, shown by the controls and the menus,
// under the file's name and without the mark of changes.
TEST_F(ScaleDocumentWindowTest, SaveAndOpenGiveTheSameScale) {
    EXPECT_EQ(form.ActionNew->shortcut(), QKeySequence(QKeySequence::New));
    EXPECT_EQ(form.ActionOpen->shortcut(), QKeySequence(QKeySequence::Open));
    EXPECT_EQ(form.ActionSave->shortcut(), QKeySequence(QKeySequence::Save));
    EXPECT_EQ(form.ActionSaveAs->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+S")));
    form.SetScale(SomeScale());
    // The chooser answers without a suffix, and the window saves to "my.graduator".
    SaveAnswer = FilePath("my");
    form.ActionSave->trigger();
    const QString saved = FilePath("my.graduator");
    ASSERT_TRUE(QFileInfo::exists(saved)) << "the suffix is added";
    EXPECT_FALSE(form.isWindowModified());
    // Qt replaces "[*]" with the modified mark only while the window is modified.
    EXPECT_EQ(form.windowTitle(), QStringLiteral("my.graduator[*] \u2014 Graduator"));

    TFormGraduator other;
    other.SetOpenFileChooser([&](const QString&) { return saved; });
    other.ActionOpen->trigger();
    EXPECT_TRUE(other.Scale() == SomeScale());
    EXPECT_EQ(other.Document().FilePath(), saved);
    EXPECT_FALSE(other.isWindowModified());
    EXPECT_EQ(other.ComboTipoInstrumento->currentIndex(), 0);
    EXPECT_EQ(other.EdDivGrau->value(), 2);
    EXPECT_FALSE(other.CBPaintVernier->isChecked());
    EXPECT_TRUE(other.ActionMadeToMeasure->isChecked());
    EXPECT_FALSE(other.ActionCheckRuler->isChecked());
    // Index 1 of the orientation group is landscape.
    EXPECT_EQ(other.RGPrintOrientation->ItemIndex(), 1);
    EXPECT_EQ(other.PreviewSubject().PageName, "A3 landscape");
    EXPECT_EQ(other.LastingSettings().RecentFiles().first(), saved);

    // Open Recent lists it, and opens it again.
    form.NewClick();
    // Open Recent fills its entries when it is about to show, so emitting the signal builds the
    // list without opening a menu.
    emit form.MenuOpenRecent->aboutToShow();
    ASSERT_FALSE(form.MenuOpenRecent->actions().isEmpty());
    EXPECT_EQ(form.MenuOpenRecent->actions().first()->text(), saved);
    form.MenuOpenRecent->actions().first()->trigger();
    EXPECT_TRUE(form.Scale() == SomeScale());

    // Saved again to its own file without asking; Save As… asks and moves to the new one.
    other.SetSaveFileChooser([](const QString&) {
        ADD_FAILURE() << "Save asked for a file";
        return QString();
    });
    other.EdDivGrau->setValue(1);
    EXPECT_TRUE(other.isWindowModified());
    other.ActionSave->trigger();
    EXPECT_FALSE(other.isWindowModified());
    TScaleDocument reread;
    reread.Open(saved);
    EXPECT_EQ(reread.Scale().Scale.DivPerDegree, 1);
    // Save As starts its chooser at the current file, then the document moves to the chosen copy.
    other.SetSaveFileChooser([&](const QString& start) {
        EXPECT_EQ(start, saved);
        return FilePath("copy.graduator");
    });
    other.ActionSaveAs->trigger();
    EXPECT_EQ(other.Document().FilePath(), FilePath("copy.graduator"));
    // Both files hold the same scale, so their bytes must match.
    EXPECT_EQ(Contents(FilePath("copy.graduator")), Contents(saved));
}

// The mark follows the scale, not the clicks: a value set back clears it.
TEST_F(ScaleDocumentWindowTest, TheTitleMarksChangesNotYetSaved) {
    EXPECT_EQ(form.windowTitle(), "Graduator");
    EXPECT_FALSE(form.isWindowModified());
    EXPECT_TRUE(form.Scale() == TScaleDescription()) << "the start values";
    form.CBMirrorSextant->click();
    EXPECT_TRUE(form.isWindowModified());
    EXPECT_EQ(form.windowTitle(), "Graduator[*]");
    EXPECT_FALSE(form.Scale().Scale.MirrorSextant);
    form.CBMirrorSextant->click();
    EXPECT_FALSE(form.isWindowModified());
    // Each edit starts from a fresh New and changes one part of the scale. The instrument edit
    // calls ComboTipoInstrumentoChange by hand after setting the index.
    const std::function<void()> edits[] = {
        [&] { form.ComboTipoInstrumento->setCurrentIndex(0), form.ComboTipoInstrumentoChange(); },
        [&] { form.CB_CDSextant->click(); },
        [&] { form.CBPaintVernier->click(); },
        [&] { form.EdDivGrau->setValue(4); },
        [&] { form.RGPrintOrientation->Button(1)->click(); },
        [&] { form.ActionMadeToMeasure->trigger(); },
        [&] { form.ActionCheckRuler->trigger(); },
    };
    for (const auto& edit : edits) {
        form.NewClick();
        ASSERT_FALSE(form.isWindowModified());
        edit();
        EXPECT_TRUE(form.isWindowModified());
        EXPECT_FALSE(form.Scale() == TScaleDescription());
    }
}

// New, Open and closing the window ask before changes are lost: Cancel keeps everything,
// Discard lets them go, Save writes them first (and a cancelled save dialog cancels).
TEST_F(ScaleDocumentWindowTest, ChangesAreNotLostWithoutAsking) {
    // A default document on disk, for the open command to load.
    const QString other = FilePath("other.graduator");
    {
        TScaleDocument document;
        document.SaveAs(other);
    }
    struct TCase {
        const char* Name;
        std::function<void()> Command;
    };
    const TCase commands[] = {
        {"new", [&] { form.ActionNew->trigger(); }},
        {"open", [&] { form.ActionOpen->trigger(); }},
        {"close", [&] { form.close(); }},
    };
    struct TAnswer {
        QMessageBox::StandardButton Button;
        const char* SaveTo; // empty: the save dialog is cancelled
        bool Goes;
    };
    // Cancel keeps the changes. Save with a cancelled save dialog also keeps them. Save with a
    // file name writes kept.graduator and lets the command go ahead. Discard lets them go.
    const TAnswer answers[] = {
        {QMessageBox::Cancel, "", false},
        {QMessageBox::Save, "", false},
        {QMessageBox::Save, "kept.graduator", true},
        {QMessageBox::Discard, "", true},
    };
    // Stops the application from quitting when close() hides its only window.
    QApplication::setQuitOnLastWindowClosed(false);
    OpenAnswer = other;
    for (const TCase& command : commands)
        for (const TAnswer& answer : answers) {
            SCOPED_TRACE(std::string(command.Name) + " " + std::to_string(answer.Button) + " " +
                         answer.SaveTo);
            // New, then a changed scale, leaves the window holding unsaved changes to "Untitled"
            // before each command.
            form.NewClick();
            form.show();
            form.SetScale(SomeScale());
            Asked.clear();
            ChangesAnswer = answer.Button;
            SaveAnswer = *answer.SaveTo ? FilePath(answer.SaveTo) : QString();
            // Removed before each case, so its presence shows that this case saved.
            QFile::remove(FilePath("kept.graduator"));
            command.Command();
            EXPECT_EQ(Asked, QStringList{"Untitled"});
            EXPECT_EQ(QFileInfo::exists(FilePath("kept.graduator")), *answer.SaveTo != 0);
            if (command.Name == std::string("close")) {
                EXPECT_EQ(form.isVisible(), !answer.Goes);
                continue;
            }
            // When the command goes ahead, the scale is replaced by New's defaults or by the
            // opened default file, so it no longer equals SomeScale.
            EXPECT_EQ(form.Scale() == SomeScale(), !answer.Goes);
        }
    QApplication::setQuitOnLastWindowClosed(true);
    // Nothing to lose, nothing to ask.
    form.NewClick();
    Asked.clear();
    form.ActionOpen->trigger();
    EXPECT_TRUE(Asked.isEmpty());
}

// A damaged, foreign or newer file, or one that cannot be drawn, is refused with its name and
// the reason; the scale, its file and its title stay as they were. An unknown key is told.
TEST_F(ScaleDocumentWindowTest, AFileThatCannotBeReadChangesNothing) {
    form.SetScale(SomeScale());
    const QString title = form.windowTitle();
    // The cases are broken JSON, a foreign format, a newer version and an instrument value the
    // reader refuses.
    const QByteArray refused[] = {
        "{ not json",
        R"({"format": "someone-else", "version": 1})",
        R"({"format": "graduator-scale", "version": 99})",
        R"({"format": "graduator-scale", "version": 1, "instrument": 7})",
    };
    for (const QByteArray& text : refused) {
        SCOPED_TRACE(text.toStdString());
        const QString path = FilePath("bad.graduator");
        WriteFile(path, text);
        try {
            form.OpenFile(path);
            ADD_FAILURE() << "opened";
        } catch (const EScaleFileError& refusal) {
            EXPECT_TRUE(QString::fromUtf8(refusal.what()).contains(path)) << refusal.what();
        }
        // SomeScale was never saved, so the window stays modified after each refusal.
        EXPECT_TRUE(form.Scale() == SomeScale());
        EXPECT_EQ(form.windowTitle(), title);
        EXPECT_TRUE(form.isWindowModified());
    }
    // A file that does not exist is refused the same way.
    EXPECT_THROW(form.OpenFile(FilePath("missing.graduator")), EScaleFileError);

    const QString unknown = FilePath("unknown.graduator");
    WriteFile(unknown, R"({"format": "graduator-scale", "version": 1, "colour of the sky": 3})");
    // An unknown key does not stop the open. The notice names the key, and the scale becomes the
    // file's default one.
    form.OpenFile(unknown);
    EXPECT_TRUE(form.LNotice->isVisibleTo(&form));
    EXPECT_TRUE(form.LNotice->text().contains("colour of the sky"))
        << qPrintable(form.LNotice->text());
    EXPECT_TRUE(form.Scale() == TScaleDescription());
}

// graduator FILE: the first argument Qt left that is no option.
TEST(WindowCommandLine, NamesTheScaleFileToOpen) {
    // The program name alone gives no file, and an unknown option is skipped. After "--", an
    // argument starting with a dash is still taken as the file.
    EXPECT_EQ(ScaleFileArgument({"graduator"}), std::nullopt);
    EXPECT_EQ(ScaleFileArgument({"graduator", "my.graduator"}), "my.graduator");
    EXPECT_EQ(ScaleFileArgument({"graduator", "--unknown", "a b.graduator"}), "a b.graduator");
    EXPECT_EQ(ScaleFileArgument({"graduator", "--", "-odd.graduator"}), "-odd.graduator");
}

// Each setting of the dialog, changed alone, reaches the scale, and only it.
TEST_F(ScaleDocumentWindowTest, EverySettingOfTheDialogReachesTheScale) {
    struct TCase {
        const char* Name;
        std::function<void(TMadeToMeasureDialog&)> Set;
        std::function<void(TScaleDescription&)> Expect;
    };
    // In each case, Set drives one control of the dialog and Expect makes the same change to the
    // defaults.
    const TCase cases[] = {
        {"radius", [](auto& d) { d.GivenRadius->click(), d.Radius->setValue(123.4); },
         [](auto& s) { s.Exact.RadiusMm = 123.4; }},
        {"line width", [](auto& d) { d.LineWidth->setValue(0.25); },
         [](auto& s) { s.Exact.LineWidthMm = 0.25; }},
        {"hairline", [](auto& d) { d.Hairline->click(); },
         [](auto& s) { s.Exact.LineWidthMm = TExactSettings::HairlineWidthMm; }},
        {"arc span", [](auto& d) { d.OwnArc->click(), d.ArcSpan->setValue(50); },
         [](auto& s) { s.Exact.Design.ArcDeg = 50; }},
        {"vernier step",
         [](auto& d) { d.VernierStep->setCurrentIndex(d.VernierStep->findData(30)); },
         [](auto& s) { s.Exact.Design.VernierStepSeconds = 30; }},
        {"drum",
         [](auto& d) {
             // The drum reads the minutes: a vernier step chosen before it is let go.
             d.VernierStep->setCurrentIndex(d.VernierStep->findData(30));
             d.Drum->click();
             EXPECT_FALSE(d.VernierStep->isEnabled());
             d.DrumDiameter->setValue(60);
             d.DrumVernier->setCurrentIndex(d.DrumVernier->findData(10));
         },
         [](auto& s) {
             // Choosing the drum drops the vernier step chosen before it, so Expect leaves
             // VernierStepSeconds at its default.
             s.Exact.Drum = TDrumSettings{60, 10};
         }},
        {"check ruler", [](auto& d) { d.CheckRuler->click(); },
         [](auto& s) { s.Exact.CheckRuler = false; }},
        {"text mode", [](auto& d) { d.TextMode->setCurrentIndex(2); },
         [](auto& s) { s.Exact.TextMode = TTextMode::Stroke; }},
        {"tiling", [](auto& d) { d.Tile->click(); }, [](auto& s) { s.Exact.Tile = false; }},
        {"paper", [](auto& d) { d.Paper->setCurrentIndex(d.Paper->findText("A3")); },
         [](auto& s) { s.Paper = QPageSize::A3; }},
        {"orientation", [](auto& d) { d.Orientation->setCurrentIndex(1); },
         [](auto& s) { s.Orientation = QPageLayout::Landscape; }},
    };
    // New before each case resets the scale, so only the one setting differs from the defaults.
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        form.NewClick();
        TScaleDescription expected = form.Scale();
        c.Expect(expected);
        // The lambda answers the dialog that MadeToMeasureSettingsClick opens.
        AnswerDialog<TMadeToMeasureDialog>(
            form,
            [&](TMadeToMeasureDialog& dialog) {
                c.Set(dialog);
                dialog.accept();
                // A hidden Refusal label shows that accept took the settings.
                EXPECT_FALSE(dialog.Refusal->isVisibleTo(&dialog))
                    << qPrintable(dialog.Refusal->text());
            },
            &TFormGraduator::MadeToMeasureSettingsClick);
        EXPECT_TRUE(form.Scale() == expected);
        EXPECT_TRUE(form.isWindowModified());
    }
    // The panel follows the dialog's orientation.
    EXPECT_EQ(form.RGPrintOrientation->ItemIndex(), 1);
}

// What the drawing cannot take is refused with the exporter's reason, in the dialog and in
// Arc span…, and nothing is kept.
TEST_F(ScaleDocumentWindowTest, AnArcSpanThatCannotBeDrawnIsRefused) {
    // Instrument 0 is chosen first, so the 60.3-degree span below is checked against that
    // instrument.
    form.ComboTipoInstrumento->setCurrentIndex(0);
    form.ComboTipoInstrumentoChange();
    const TScaleDescription before = form.Scale();
    AnswerDialog<TMadeToMeasureDialog>(
        form,
        [](TMadeToMeasureDialog& dialog) {
            dialog.OwnArc->click();
            dialog.ArcSpan->setValue(60.3);
            dialog.accept();
            // A refused accept leaves the dialog open, with a reason that names the value.
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_TRUE(dialog.Refusal->isVisibleTo(&dialog));
            EXPECT_TRUE(dialog.Refusal->text().contains("60.3"))
                << qPrintable(dialog.Refusal->text());
        },
        &TFormGraduator::MadeToMeasureSettingsClick);
    EXPECT_TRUE(form.Scale() == before);

    for (const double typed : {60.3, 200.0}) {
        SCOPED_TRACE(typed);
        try {
            AnswerDialog<QInputDialog>(
                form,
                [typed](QInputDialog& dialog) {
                    dialog.setDoubleValue(typed);
                    EXPECT_EQ(dialog.doubleValue(), typed) << "the field changed what was typed";
                    dialog.accept();
                },
                &TFormGraduator::ArcSpanClick);
            ADD_FAILURE() << "accepted";
        } catch (const EScaleError& refusal) {
            EXPECT_TRUE(QString::fromUtf8(refusal.what()).contains(QString::number(typed)))
                << refusal.what();
        }
        EXPECT_TRUE(form.Scale() == before);
    }
}

} // namespace
