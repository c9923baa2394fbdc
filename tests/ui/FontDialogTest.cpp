// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowTestSupport.h"

#include "BitmapFont.h"
#include "ui/FontDialog.h"
#include "ui/PaintBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFontInfo>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QSet>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

class FontDialogTest : public ::testing::Test {
protected:
    // Waits until the form is exposed and settled so its start-up paints are over, then zeroes the
    // counter so that tests count only the paints they cause.
    void SetUp() override {
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        Settle();
        paints.Count = 0;
    }

    // Clicks "Font..", lets the test work the dialog once it is up, and returns whether the
    // dialog ran.
    bool WorkFontDialog(const std::function<void(TFontDialog&)>& work) {
        bool ran = false;
        // The dialog runs modally inside BFontClick, so the work is queued on a zero timer that
        // fires once the dialog's event loop runs; ran records whether the dialog was visible at
        // that moment.
        QTimer::singleShot(0, &form, [&] {
            ran = form.FontDialog1->isVisible();
            work(*form.FontDialog1);
        });
        form.BFontClick();
        Settle();
        return ran;
    }

    // Grabs PaintBox1 as an image so that the scale preview can be compared pixel for pixel.
    QImage Preview() { return form.PaintBox1->grab().toImage(); }

    TRecordingForm form;
    // Declared after form, so form is built first and PaintBox1 already exists when the counter
    // attaches to it.
    TPaintCounter paints{form.PaintBox1};
};

// Gives an empty string when no row is current.
QString SelectedFamily(const TFontDialog& dialog) {
    const QListWidgetItem* item = dialog.FamilyList->currentItem();
    return item != nullptr ? item->text() : QString();
}

void SelectFamily(TFontDialog& dialog, const QString& family) {
    // Exactly one exact match is required; a failed ASSERT returns from this helper only, so the
    // caller goes on with the family unchanged.
    const QList<QListWidgetItem*> found = dialog.FamilyList->findItems(family, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << qPrintable(family);
    dialog.FamilyList->setCurrentItem(found.first());
}

// Picks the colour in the colour dialog that the colour button opens.
void ChooseColour(TFontDialog& dialog, const QColor& colour) {
    bool picked = false;
    // The colour dialog is modal as well, so the same zero-timer step picks the colour once it is
    // the active modal widget; if another widget is active, nothing is picked and the check below
    // fails.
    QTimer::singleShot(0, &dialog, [&] {
        auto* chooser = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
        if (chooser == nullptr)
            return;
        chooser->setCurrentColor(colour);
        chooser->accept();
        picked = true;
    });
    dialog.ColorButton->click();
    EXPECT_TRUE(picked) << "no colour dialog came up";
}

// Changes every control of the dialog away from the scale's default font.
void ChangeEverything(TFontDialog& dialog) {
    // Each value differs from what the dialog opens on (Liberation Sans, size 6, Regular), and
    // colour, underline and strike-out are set too.
    SelectFamily(dialog, QStringLiteral("Liberation Serif"));
    dialog.StyleBox->setCurrentIndex(dialog.StyleBox->findText(QStringLiteral("Bold Italic")));
    dialog.SizeBox->setValue(14);
    dialog.UnderlineBox->setChecked(true);
    dialog.StrikeOutBox->setChecked(true);
    ChooseColour(dialog, QColor(0x33, 0x66, 0x99));
}

// fontconfig's own account of the families with outlines of another kind than TrueType.
QSet<QString> FamiliesOfFormat(const QString& format) {
    // fc-list with a fontformat pattern prints one line per font with its family names separated
    // by commas; each name is trimmed into the set, and it waits up to 30 seconds.
    QProcess list;
    list.start(QStringLiteral("fc-list"),
               {QStringLiteral(":fontformat=") + format, QStringLiteral("family")});
    EXPECT_TRUE(list.waitForFinished(30000));
    QSet<QString> families;
    for (const QString& line : QString::fromUtf8(list.readAllStandardOutput()).split('\n'))
        for (const QString& family : line.split(QLatin1Char(','), Qt::SkipEmptyParts))
            families.insert(family.trimmed());
    return families;
}

TEST_F(FontDialogTest, OpensOnTheFaceThatDrawsTheScale) {
    QString opened;
    EXPECT_TRUE(WorkFontDialog([&](TFontDialog& dialog) {
        opened = SelectedFamily(dialog);
        EXPECT_EQ(dialog.SizeBox->value(), 6);
        EXPECT_EQ(dialog.StyleBox->currentText(), QStringLiteral("Regular"));
        dialog.reject();
    }));
    // "Arial" is not installed; fontconfig draws it in its metric twin.
    EXPECT_EQ(opened, QFontInfo(TFont().toQFont()).family());
    // Both the face that QFontInfo resolves for the default TFont and the dialog's starting row
    // must be Liberation Sans.
    EXPECT_EQ(opened, QStringLiteral("Liberation Sans"));
}

TEST_F(FontDialogTest, OkUntouchedKeepsTheFontAndEveryPixel) {
    // On the start-up font, then on a font with every effect chosen in the dialog.
    for (const bool styled : {false, true}) {
        // The second round first styles the font through the dialog, so pressing OK untouched is
        // also checked on a font that is not the default.
        if (styled) {
            EXPECT_TRUE(WorkFontDialog([](TFontDialog& dialog) {
                ChangeEverything(dialog);
                dialog.accept();
            }));
        }
        const TFont before = form.Maker().Font;
        const QImage pixels = Preview();
        paints.Count = 0;
        EXPECT_TRUE(WorkFontDialog([](TFontDialog& dialog) { dialog.accept(); }));
        // OK with nothing changed must give an equal font and an identical preview image.
        EXPECT_EQ(form.Maker().Font, before) << styled;
        EXPECT_EQ(Preview(), pixels) << styled;
    }
    // Confirms that the styled round took effect, so the second comparison was not made on the
    // default font again.
    EXPECT_TRUE(form.Maker().Font.StrikeOut);
}

TEST_F(FontDialogTest, ListsTrueTypeFamiliesOnly) {
    QTemporaryDir dir;
    // The bitmap family is installed from the temporary directory; an empty name means loading
    // failed.
    const QString bitmap = LoadBitmapFont(dir.path(), QStringLiteral("DialogBitmap"));
    ASSERT_FALSE(bitmap.isEmpty()) << "the bitmap font did not load";
    QStringList listed;
    EXPECT_TRUE(WorkFontDialog([&](TFontDialog& dialog) {
        for (int row = 0; row < dialog.FamilyList->count(); ++row)
            listed.append(dialog.FamilyList->item(row)->text());
        dialog.reject();
    }));
    EXPECT_TRUE(listed.contains(QStringLiteral("Liberation Sans")));
    EXPECT_TRUE(listed.contains(QStringLiteral("Liberation Serif")));
    EXPECT_FALSE(listed.contains(bitmap));
    // Families found in CFF or Type 1 outlines but never as TrueType must not be listed; a family
    // that also has a TrueType face is allowed.
    QSet<QString> otherOutlines =
        FamiliesOfFormat(QStringLiteral("CFF")) | FamiliesOfFormat(QStringLiteral("Type 1"));
    otherOutlines.subtract(FamiliesOfFormat(QStringLiteral("TrueType")));
    for (const QString& family : listed)
        EXPECT_FALSE(otherOutlines.contains(family)) << qPrintable(family);
}

TEST_F(FontDialogTest, EveryChoiceReachesTheScaleFont) {
    EXPECT_TRUE(WorkFontDialog([](TFontDialog& dialog) {
        ChangeEverything(dialog);
        dialog.accept();
    }));
    // "Bold Italic" in the style box must set both Bold and Italic.
    TFont expected;
    expected.Name = QStringLiteral("Liberation Serif");
    expected.Size = 14;
    expected.Bold = true;
    expected.Italic = true;
    expected.Underline = true;
    expected.StrikeOut = true;
    expected.Color = QColor(0x33, 0x66, 0x99);
    EXPECT_EQ(form.Maker().Font, expected);
    // At least one paint shows that the preview redrew with the new font.
    EXPECT_GE(paints.Count, 1);
}

TEST_F(FontDialogTest, CancelChangesNothing) {
    const QImage before = Preview();
    paints.Count = 0;
    EXPECT_TRUE(WorkFontDialog([](TFontDialog& dialog) {
        ChangeEverything(dialog);
        dialog.reject();
    }));
    // Cancel after every control was changed leaves the default font, no repaint and the same
    // pixels.
    EXPECT_EQ(form.Maker().Font, TFont());
    EXPECT_EQ(paints.Count, 0);
    EXPECT_EQ(Preview(), before);
}

} // namespace
