// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/SpinEdit.h"

#include <QFocusEvent>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The divisions field as the window sets it up.
class SpinEditTest : public ::testing::Test {
protected:
    SpinEditTest() {
        edit.setRange(1, 4);
        edit.setValue(3);
        edit.SetMaxLength(2);
        edit.Beep = [this] { ++beeps; };
    }

    void Retype(const QString& keys) {
        edit.clear();
        QTest::keyClicks(&edit, keys);
    }

    void LoseFocus() {
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(&edit, &out);
    }

    TSpinEdit edit;
    int beeps = 0;
};

} // namespace

TEST_F(SpinEditTest, AcceptsOnlyDigitsSignsAndTheDecimalSeparator) {
    struct TCase {
        const char* Keys;
        const char* Text;
        int Value;
        int Beeps;
    };
    const TCase cases[] = {
        {"2", "2", 2, 0},    {"+4", "+4", 4, 0}, {"x", "", 1, 1},  {" 3", "3", 3, 1},
        {"1.", "1.", 1, 0},  {"-", "-", 1, 0},   {"9", "9", 4, 0}, {"0", "0", 1, 0},
        {"123", "12", 4, 0}, {"a2b", "2", 2, 2},
    };
    for (const TCase& c : cases) {
        beeps = 0;
        Retype(c.Keys);
        EXPECT_EQ(edit.text(), c.Text) << c.Keys;
        EXPECT_EQ(edit.value(), c.Value) << c.Keys;
        EXPECT_EQ(beeps, c.Beeps) << c.Keys;
    }
}

TEST_F(SpinEditTest, EnterIsRefusedWhileOtherControlKeysWork) {
    Retype("9");
    QTest::keyClick(&edit, Qt::Key_Return);
    QTest::keyClick(&edit, Qt::Key_Enter);
    EXPECT_EQ(beeps, 2);
    EXPECT_EQ(edit.text(), "9"); // not written back as a bound

    QTest::keyClick(&edit, Qt::Key_Backspace);
    EXPECT_EQ(edit.text(), "");
    EXPECT_EQ(beeps, 2);
}

// Once the focus goes, the field shows the number that is drawn.
TEST_F(SpinEditTest, LosingTheFocusShowsTheNumberRead) {
    const std::pair<const char*, const char*> cases[] = {
        {"9", "4"},
        {"0", "1"},
        {"-5", "1"},
        {"12", "4"},
        {"2", "2"},
        {"+3", "3"},
        {"03", "3"},
        // Not a whole number: it reads as 1, and says so.
        {"3.", "1"},
        {"1.", "1"},
        {"-", "1"},
        {"+", "1"},
        {"", "1"},
    };
    for (const auto& [typed, shown] : cases) {
        Retype(typed);
        const int read = edit.value();
        LoseFocus();
        EXPECT_EQ(edit.text(), shown) << typed;
        EXPECT_EQ(edit.value(), read) << typed;
        EXPECT_EQ(edit.text(), QString::number(edit.value())) << typed;
    }
}

TEST_F(SpinEditTest, ButtonsArrowsAndCodeStayWithinTheRange) {
    edit.setValue(4);
    edit.stepUp();
    EXPECT_EQ(edit.value(), 4);
    QTest::keyClick(&edit, Qt::Key_Down);
    EXPECT_EQ(edit.value(), 3);
    edit.setValue(1);
    QTest::keyClick(&edit, Qt::Key_Down);
    EXPECT_EQ(edit.value(), 1);
    QTest::keyClick(&edit, Qt::Key_Up);
    EXPECT_EQ(edit.text(), "2");
    edit.setValue(9);
    EXPECT_EQ(edit.value(), 4);
    edit.setValue(-3);
    EXPECT_EQ(edit.value(), 1);

    Retype("-"); // reads as 1, so a step up gives 2
    edit.stepUp();
    EXPECT_EQ(edit.text(), "2");
}

TEST_F(SpinEditTest, EveryTextChangeIsAChange) {
    QSignalSpy changes(&edit, &TSpinEdit::Changed);
    Retype("-1"); // clearing, then two keys
    EXPECT_EQ(changes.count(), 3);
    edit.setValue(2);
    EXPECT_EQ(changes.count(), 4);
    QTest::keyClick(&edit, Qt::Key_Q); // refused: no change
    EXPECT_EQ(changes.count(), 4);
    Retype("7"); // clearing, then one key; the 7 reads as 4
    LoseFocus(); // the text becomes 4 while the value stays
    EXPECT_EQ(changes.count(), 7);
}
