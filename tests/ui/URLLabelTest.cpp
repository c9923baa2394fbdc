// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/URLLabel.h"

#include <QDesktopServices>
#include <QEnterEvent>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

// Stands in for the browser: records every address the label asks to open.
class TUrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> Opened;
public slots:
    // A slot, because QDesktopServices calls the handler by the method name given to
    // setUrlHandler.
    void Open(const QUrl& url) { Opened.append(url); }
};

class URLLabelTest : public ::testing::Test {
protected:
    TUrlCatcher Catcher;
    TURLLabel Label;

    void SetUp() override {
        // Sends http addresses to the catcher instead of the system's browser for the length of
        // each test.
        QDesktopServices::setUrlHandler("http", &Catcher, "Open");
        // The text is only what the label shows; the address it opens is in URL, which starts as
        // DefaultURL.
        Label.setText("http://www.example.org");
        // The point (5, 5) used for presses and enter events lies inside this size, while (500, 5)
        // lies outside.
        Label.resize(184, 13);
        Label.show();
    }
    // The handler must go before the object it points at.
    void TearDown() override { QDesktopServices::unsetUrlHandler("http"); }

    void Enter() {
        // Local and window positions at (5, 5) and the global one mapped from the label, so the
        // pointer seems to come in over the text.
        QEnterEvent event(QPointF(5, 5), QPointF(5, 5), Label.mapToGlobal(QPointF(5, 5)));
        QCoreApplication::sendEvent(&Label, &event);
    }
    void Leave() {
        QEvent event(QEvent::Leave);
        QCoreApplication::sendEvent(&Label, &event);
    }
    // The underline is read from the label's font, where the hover handling switches it.
    bool Underlined() const { return Label.font().underline(); }
};

TEST_F(URLLabelTest, StartsAsABlueBoldUnderlinedHandCursorLink) {
    EXPECT_EQ(Label.cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(Label.palette().color(QPalette::WindowText), QColor(Qt::blue));
    EXPECT_TRUE(Label.font().bold());
    EXPECT_TRUE(Underlined());
    EXPECT_EQ(Label.URL, QString::fromLatin1(TURLLabel::DefaultURL));
    // An empty OnURLClicked leaves the click to open URL.
    EXPECT_FALSE(Label.OnURLClicked);
    EXPECT_FALSE(Label.MouseOverUnderline());
    EXPECT_FALSE(Label.MouseIsOver());
}

TEST_F(URLLabelTest, ClickOpensTheAddress) {
    Label.URL = "http://www.example.org/scales";
    // With no point given, QTest clicks at the centre of the label.
    QTest::mouseClick(&Label, Qt::LeftButton);
    ASSERT_EQ(Catcher.Opened.size(), 1);
    EXPECT_EQ(Catcher.Opened.front(), QUrl("http://www.example.org/scales"));
}

TEST_F(URLLabelTest, OnlyALeftButtonReleasedInsideClicks) {
    QTest::mouseClick(&Label, Qt::RightButton);
    QTest::mousePress(&Label, Qt::LeftButton, {}, QPoint(5, 5));
    // The release lands at x 500, beyond the 184-pixel width, so this press does not count as a
    // click any more than the right click does.
    QTest::mouseRelease(&Label, Qt::LeftButton, {}, QPoint(500, 5));
    EXPECT_TRUE(Catcher.Opened.isEmpty());
}

TEST_F(URLLabelTest, OnURLClickedReplacesTheOpening) {
    QObject* sender = nullptr;
    // The handler is given the label itself as the sender, and nothing is opened.
    Label.OnURLClicked = [&](QObject* from) { sender = from; };
    QTest::mouseClick(&Label, Qt::LeftButton);
    EXPECT_EQ(sender, &Label);
    EXPECT_TRUE(Catcher.Opened.isEmpty());
}

TEST_F(URLLabelTest, ReplacedClickEventReplacesBothOpeningAndOnURLClicked) {
    int clicks = 0;
    bool urlClicked = false;
    Label.OnURLClicked = [&](QObject*) { urlClicked = true; };
    // OnClick, once set, takes the click before either the handler or the opening.
    Label.OnClick = [&](QObject*) { ++clicks; };
    QTest::mouseClick(&Label, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(urlClicked);
    EXPECT_TRUE(Catcher.Opened.isEmpty());
}

TEST_F(URLLabelTest, MouseOverUnderlineShowsTheUnderlineOnlyUnderTheMouse) {
    Label.SetMouseOverUnderline(true);
    EXPECT_FALSE(Underlined()) << "switching the feature on removes the underline";
    EXPECT_TRUE(Label.font().bold()) << "the other styles stay";

    Enter();
    EXPECT_TRUE(Underlined());
    EXPECT_TRUE(Label.MouseIsOver());
    Leave();
    EXPECT_FALSE(Underlined());
    EXPECT_FALSE(Label.MouseIsOver());

    // Set again while the mouse is away, the same value adds no underline.
    Label.SetMouseOverUnderline(true);
    EXPECT_FALSE(Underlined()) << "setting the same value changes nothing";

    // Switched off, the underline stays whatever the mouse does afterwards.
    Label.SetMouseOverUnderline(false);
    EXPECT_TRUE(Underlined()) << "switching it off underlines for good";
    Enter();
    Leave();
    EXPECT_TRUE(Underlined());
}

TEST_F(URLLabelTest, NoUnderlineWhileAnotherWidgetHoldsTheMouse) {
    Label.SetMouseOverUnderline(true);
    QWidget other;
    other.show();
    // While another widget holds the mouse, an enter event on the label is not taken as the mouse
    // being over it.
    other.grabMouse();
    Enter();
    EXPECT_FALSE(Underlined());
    EXPECT_FALSE(Label.MouseIsOver());

    other.releaseMouse();
    Enter();
    EXPECT_TRUE(Underlined());
}

TEST_F(URLLabelTest, DisabledLabelNeverChangesItsUnderline) {
    Label.SetMouseOverUnderline(true);
    Label.setEnabled(false);
    Enter();
    EXPECT_FALSE(Underlined());

    Label.setEnabled(true);
    Enter();
    ASSERT_TRUE(Underlined());
    // Disabled after the underline appeared, a leave does not remove it: the label keeps whatever
    // underline it had.
    Label.setEnabled(false);
    Leave();
    EXPECT_TRUE(Underlined());
}

// The maroon link keeps its hue in every theme and reads on the theme's background.
TEST_F(URLLabelTest, LinkColourKeepsItsHueAndReadsOnAnyBackground) {
    const QColor maroon(0x80, 0x00, 0x00);
    struct TCase {
        const char* Theme;
        QColor Background;
    };
    for (const TCase& theme :
         {TCase{"light", QColor(0xEF, 0xEF, 0xEF)}, TCase{"dark", QColor(0x2A, 0x2A, 0x2A)},
          TCase{"black", QColor(Qt::black)}}) {
        SCOPED_TRACE(theme.Theme);
        QPalette colours = Label.palette();
        colours.setColor(QPalette::Window, theme.Background);
        Label.setPalette(colours);
        Label.SetLinkColour(maroon);
        const QColor shown = Label.palette().color(QPalette::WindowText);
        // Light grey has a lightness above 128, so maroon must be kept as is; on the dark and
        // black backgrounds only its hue has to stay.
        if (theme.Background.lightness() > 128) {
            EXPECT_EQ(shown, maroon);
        }
        EXPECT_EQ(shown.hslHue(), maroon.hslHue());
        // Passing the shown colour through LegibleColour again must change nothing, which is how
        // the test tells that it already reads on the background.
        EXPECT_EQ(TURLLabel::LegibleColour(shown, theme.Background), shown)
            << "not legible: " << shown.name().toStdString();
    }
}

// A theme changed later is followed too.
TEST_F(URLLabelTest, LinkColourFollowsAChangeOfTheme) {
    const QColor maroon(0x80, 0x00, 0x00);
    Label.SetLinkColour(maroon);
    ASSERT_EQ(Label.palette().color(QPalette::WindowText), maroon);
    QPalette dark = Label.palette();
    dark.setColor(QPalette::Window, QColor(0x20, 0x20, 0x20));
    // Setting a new palette makes the label work out its colour again from the stored maroon; on a
    // 0x20 grey it must come out lighter.
    Label.setPalette(dark);
    EXPECT_NE(Label.palette().color(QPalette::WindowText), maroon);
    EXPECT_GT(Label.palette().color(QPalette::WindowText).lightness(), maroon.lightness());
}

} // namespace

#include "URLLabelTest.moc"
