// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/scale/SextantScaleMaker.h"
#include "ui/GraduatorApplication.h"

#include <QFileInfo>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Holds what the presenter was asked to show for one box, read from the QMessageBox before
// WhileOpen runs.
struct TShownBox {
    QMessageBox::Icon Icon;
    QString Title;
    QString Text;
    QMessageBox::StandardButtons Buttons;
};

// Stands in for the modal box: notes what it would show, and runs `whileOpen` as if the
// user's session went on behind it.
class FailureHandlerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Instead of a modal exec, each box is only recorded, and then WhileOpen, if set, runs in
        // its place, so a test can drive paints and events as if the box were open.
        Reporter().SetPresenter([this](QMessageBox& box) {
            Shown.push_back({box.icon(), box.windowTitle(), box.text(), box.standardButtons()});
            if (WhileOpen)
                WhileOpen();
        });
    }
    // Puts back a presenter that runs the box modally, so later tests in the same program do not
    // call into this destroyed fixture.
    void TearDown() override {
        Reporter().SetPresenter([](QMessageBox& box) { box.exec(); });
    }

    static TFailureReporter& Reporter() {
        // The reporter belongs to the application object, which FailureHandlerMain creates as a
        // TGraduatorApplication; the cast depends on that.
        return static_cast<TGraduatorApplication*>(qApp)->FailureReporter();
    }
    // Several passes let events posted while earlier ones are handled, such as a deferred report,
    // run as well.
    static void Settle() {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }

    std::vector<TShownBox> Shown;
    std::function<void()> WhileOpen;
};

// Paints a black square, then fails, at every paint.
class TFailingBox : public QWidget {
public:
    int Paints = 0;

protected:
    // Counts every paint, draws a white field with a 10x10 black square at the top left, then
    // throws, so tests can check both how often painting ran and what was drawn before the
    // failure.
    void paintEvent(QPaintEvent*) override {
        ++Paints;
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        painter.fillRect(0, 0, 10, 10, Qt::black);
        throw EScaleError("Invalid instrument type");
    }
};

} // namespace

// Each pair is a message and the box text expected from it: "page 9" and "a/" gain a full stop,
// while text ending in '.', '!', ')' or '-', and the empty string, stay as they are.
TEST_F(FailureHandlerTest, FullStopIsAddedAfterCharactersThatSortAfterIt) {
    const std::pair<const char*, const char*> cases[] = {
        {"Invalid instrument type", "Invalid instrument type."},
        {"Use only true type fonts", "Use only true type fonts."},
        {"page 9", "page 9."},
        {"a/", "a/."},
        {"Done.", "Done."},
        {"Stop!", "Stop!"},
        {"(see above)", "(see above)"},
        {"a-", "a-"},
        {"", ""},
    };
    for (const auto& [message, shown] : cases)
        EXPECT_EQ(TFailureReporter::BoxText(message), shown) << message;
}

TEST_F(FailureHandlerTest, FailingHandlerIsReportedLaterInAStopBoxAndTheProgramGoesOn) {
    QPushButton failing(QStringLiteral("fail"));
    QObject::connect(&failing, &QPushButton::clicked,
                     [] { throw EScaleError("Use only true type fonts"); });
    int laterClicks = 0;
    QPushButton later(QStringLiteral("later"));
    QObject::connect(&later, &QPushButton::clicked, [&] { ++laterClicks; });

    QTest::mouseClick(&failing, Qt::LeftButton);
    // The failure is reported only after the click returns, through the event loop, so nothing is
    // shown until Settle runs it.
    EXPECT_TRUE(Shown.empty()) << "the box must wait for the event loop";
    Settle();
    ASSERT_EQ(Shown.size(), 1u);
    EXPECT_EQ(Shown[0].Icon, QMessageBox::Critical);
    EXPECT_EQ(Shown[0].Title, QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    EXPECT_EQ(Shown[0].Text, "Use only true type fonts.");
    EXPECT_EQ(Shown[0].Buttons, QMessageBox::StandardButtons(QMessageBox::Ok));

    // A second button that still answers shows that the failing slot left the program working.
    QTest::mouseClick(&later, Qt::LeftButton);
    EXPECT_EQ(laterClicks, 1);
}

TEST_F(FailureHandlerTest, FailedPaintKeepsWhatItDrew) {
    TFailingBox box;
    box.resize(40, 40);
    // grab() paints once and the paint throws; the image still holds what was drawn before the
    // throw, and Settle then delivers the report.
    const QImage drawn = box.grab().toImage();
    Settle();
    EXPECT_EQ(drawn.pixelColor(5, 5), QColor(Qt::black));
    EXPECT_EQ(drawn.pixelColor(20, 20), QColor(Qt::white));
    ASSERT_EQ(Shown.size(), 1u);
    EXPECT_EQ(Shown[0].Text, "Invalid instrument type.");
}

TEST_F(FailureHandlerTest, PaintFailingEveryTimeShowsOneBoxAtATime) {
    TFailingBox box;
    box.resize(60, 60);
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    // While the one box is open, three more failing repaints happen; Paints reaches at least 4,
    // yet only one box is recorded, and none follows once it closes.
    WhileOpen = [&] {
        for (int i = 0; i < 3; ++i) {
            box.repaint();
            Settle();
        }
    };
    Settle();
    EXPECT_GE(box.Paints, 4);
    EXPECT_EQ(Shown.size(), 1u);

    // Once the box is gone nothing brings it back until the next failing paint.
    WhileOpen = nullptr;
    Settle();
    EXPECT_EQ(Shown.size(), 1u);
    // update() schedules a new failing paint, which is reported in a second box.
    box.update();
    Settle();
    EXPECT_EQ(Shown.size(), 2u);
}

TEST_F(FailureHandlerTest, ClosingARealBoxOverAFailingPaintDoesNotLoop) {
    TFailingBox box;
    box.resize(200, 200);
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    int opened = 0;
    // This presenter runs the real modal exec and a timer closes the box after 20 ms; the failing
    // widget stays on screen beneath it, and the test checks that closing opens no further box and
    // that the reporter is not left busy.
    Reporter().SetPresenter([&](QMessageBox& message) {
        ++opened;
        QTimer::singleShot(20, &message, &QMessageBox::accept);
        message.exec();
    });
    Settle();
    QTest::qWait(200);
    Settle();
    EXPECT_EQ(opened, 1) << "closing the box brought another one";
    EXPECT_FALSE(Reporter().IsBusy());
}
