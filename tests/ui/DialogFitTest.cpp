// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowTestSupport.h"
#include "ui/CalibrationDialog.h"

#include <QApplication>
#include <QDoubleSpinBox>
#include <QLabel>

#include <gtest/gtest.h>

namespace {

// Every visible label of the dialog shows its whole text: as tall as its width needs, and
// inside the dialog.
void ExpectEveryLabelWhole(const QWidget& dialog) {
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        if (!label->isVisible() || label->text().isEmpty())
            continue;
        SCOPED_TRACE(label->text().toStdString());
        if (label->wordWrap()) {
            EXPECT_GE(label->height(), label->heightForWidth(label->width()));
        }
        EXPECT_TRUE(dialog.rect().contains(label->geometry()));
    }
}

} // namespace

TEST(DialogFit, CalibrationDialogGrowsForItsRefusal) {
    // A larger desktop font makes every text take more room.
    QFont large = QApplication::font();
    large.setPointSizeF(large.pointSizeF() * 1.6);
    for (const QFont& font : {QApplication::font(), large}) {
        TCalibrationDialog dialog(180, 250, QStringLiteral("Office-Laser on the first floor"));
        dialog.setFont(font);
        dialog.show();
        Settle();
        ExpectEveryLabelWhole(dialog);
        dialog.MeasuredHorizontal->setValue(150);
        dialog.accept();
        Settle();
        ASSERT_TRUE(dialog.Refusal->isVisible());
        ExpectEveryLabelWhole(dialog);
    }
}
