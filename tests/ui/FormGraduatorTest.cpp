// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowTestSupport.h"

#include "BitmapFont.h"
#include "engine/Settings.h"
#include "print/Printer.h"
#include "ui/PaintBox.h"
#include "ui/RadioGroup.h"
#include "ui/SpinEdit.h"
#include "ui/URLLabel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>

#include <cstdio>
#include <functional>

namespace {

// Each test starts from a shown, exposed window whose start-up painting has already happened. The
// paint counter is then zeroed, so any paint a test counts comes from what that test did.
class FormGraduatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        Settle();
        // Zeroed after Settle so the paints of the first showing are not counted. Without this,
        // PrintOrientationDoesNotRepaint could not expect zero.
        paints.Count = 0;
    }

    // Paints one frame of the preview now and returns what it drew.
    QString PaintOnce() {
        // Cleared first so the returned string holds only this frame. QWidget::repaint paints at
        // once rather than queueing, so the trace is complete when it returns.
        form.Trace.clear();
        form.PaintBox1->repaint();
        return form.Trace;
    }

    TRecordingForm form;
    // Declared after form because members are built in declaration order, and the counter needs
    // form.PaintBox1 to exist already.
    TPaintCounter paints{form.PaintBox1};
};

// Holds both what the engine did, as text, and what it produced, as pixels. The tests compare the
// preview against each of them.
struct TEngineDrawing {
    QString Trace;
    QImage Image;
};

// What the engine itself draws for these options on a fresh image of the preview's size and
// resolution, erased first in the colour the window erases with.
TEngineDrawing DrawWithEngine(const TScaleOptions& options, QSize size, const QColor& erase,
                              int pixelsPerInch = 96) {
    TEngineDrawing result;
    result.Image = QImage(size, QImage::Format_ARGB32_Premultiplied);
    result.Image.setDotsPerMeterX(qRound(pixelsPerInch / 0.0254)); // 3780 at 96 pixels per inch
    // Both axes get the same resolution as the preview's device, so the painter on the image works
    // at the density the window uses.
    result.Image.setDotsPerMeterY(qRound(pixelsPerInch / 0.0254));
    // Filled before any drawing so pixels the engine leaves untouched match the window's erased
    // background, for example the band outside the cleared rectangle.
    result.Image.fill(erase);
    QPainter painter(&result.Image);
    TPainterCanvas canvas(&painter);
    QTextStream stream(&result.Trace);
    // Drawing goes through the recorder into the painter and is also written to the trace stream.
    // Comparing that trace with form.Trace shows the preview made the same calls in the same
    // order.
    TRecordingCanvas recorder(canvas, stream);
    TSextantScaleMaker maker;
    // The pixels per centimetre come from the same resolution as the image. For the traces to
    // match, they must agree with what the form uses; at 96 pixels per inch the form reports 38.
    PrepareScaleMaker(maker, options, &recorder, size.width(), size.height(),
                      PixelsPerCmFromDpi(pixelsPerInch));
    maker.DrawScale();
    return result;
}

// Copies each option onto the control that holds it, so the form's own change handlers run as they
// would for a user.
void ApplyOptions(TFormGraduator& form, const TScaleOptions& options) {
    form.CB_CDSextant->setChecked(options.CDSextant);
    form.ComboTipoInstrumento->setCurrentIndex(options.InstrumentType);
    form.CBMirrorSextant->setChecked(options.MirrorSextant);
    form.CBPaintVernier->setChecked(options.PaintVernier);
    // The divisions are set last because switching the CD box rewrites the divisions field (1 when
    // on, 3 when off, see CDBoxSetsTheDivisionsOverridingTheUsersChoice). Setting them earlier
    // would let that rewrite win over the options' value.
    form.EdDivGrau->setValue(options.DivPerDegree);
}

} // namespace

TEST_F(FormGraduatorTest, StartsWithTheDesignedOptions) {
    EXPECT_EQ(form.windowTitle(), "Graduator");
    EXPECT_FALSE(form.windowIcon().isNull());
    // The design's window below a menu bar of the style's height.
    const int menu = form.MenuBar->height();
    EXPECT_GT(menu, 10);
    EXPECT_EQ(form.MenuBar->geometry(), QRect(0, 0, 551, menu));
    // The window's height is the panel's 146 plus the paint box's 429, which is 575, plus the menu
    // bar.
    EXPECT_EQ(form.size(), QSize(551, 575 + menu));
    EXPECT_EQ(form.PanelMenu->geometry(), QRect(0, menu, 551, 146));
    EXPECT_EQ(form.PaintBox1->geometry(), QRect(0, menu + 146, 551, 429));

    EXPECT_EQ(form.ComboTipoInstrumento->count(), 3);
    EXPECT_EQ(form.ComboTipoInstrumento->itemText(0), "Sextant");
    EXPECT_EQ(form.ComboTipoInstrumento->itemText(1), "Quadrant");
    // Index 2 is the third item, the Octant, which is the start-up instrument.
    EXPECT_EQ(form.ComboTipoInstrumento->currentIndex(), 2);
    EXPECT_EQ(form.ComboTipoInstrumento->currentText(), "Octant");
    EXPECT_FALSE(form.ComboTipoInstrumento->isEditable());
    EXPECT_TRUE(form.CBMirrorSextant->isChecked());
    EXPECT_TRUE(form.CBPaintVernier->isChecked());
    EXPECT_FALSE(form.CB_CDSextant->isChecked());
    EXPECT_EQ(form.EdDivGrau->value(), 3);
    EXPECT_EQ(form.EdDivGrau->minimum(), 1);
    EXPECT_EQ(form.EdDivGrau->maximum(), 4);
    EXPECT_EQ(form.RGPrintOrientation->ItemIndex(), 0);

    const TScaleOptions options = form.Options();
    EXPECT_EQ(options.InstrumentType, 2);
    EXPECT_TRUE(options.MirrorSextant);
    EXPECT_TRUE(options.PaintVernier);
    EXPECT_EQ(options.DivPerDegree, 3);
    EXPECT_FALSE(options.CDSextant);
    // The start-up resolution the preview draws with, checked again on the maker in
    // StartUpPreviewUsesTheDesignSizeSettings.
    EXPECT_EQ(form.PixelsPerCm(), 38);
    EXPECT_EQ(form.Maker().Font, TFont());
}

TEST_F(FormGraduatorTest, ControlsSitWhereTheDesignPutsThemWithTheirCaptions) {
    struct TPlace {
        QWidget* Control;
        QRect Geometry;
        QString Caption;
    };
    const TPlace places[] = {
        {form.Bevel1, {5, 9, 540, 77}, {}},
        {form.CBMirrorSextant, {16, 15, 134, 23}, "Mirror sextant (scale/2)"},
        {form.ComboTipoInstrumento, {91, 36, 145, 21}, {}},
        {form.CB_CDSextant, {16, 64, 81, 17}, "CD Sextant "},
        {form.BFont, {160, 13, 73, 19}, "Font.."},
        {form.BPrint, {138, 60, 97, 22}, "Print scale"},
        {form.Bevel2, {240, 16, 130, 61}, {}},
        {form.CBPaintVernier, {249, 27, 88, 17}, "paint Vernier"},
        {form.EdDivGrau, {312, 48, 49, 22}, {}},
        {form.RGPrintOrientation, {373, 11, 166, 46}, "Print Orientation"},
        {form.BPrinterSetup, {373, 59, 81, 17}, "Printer setup.."},
        {form.BPrinter, {458, 59, 81, 17}, "choose Printer.."},
        {form.URLLabel1, {13, 129, 184, 13}, QStringLiteral("http://") + Settings::CreditAddress},
    };
    for (const TPlace& place : places) {
        SCOPED_TRACE(place.Control->metaObject()->className());
        EXPECT_EQ(place.Control->parentWidget(), form.PanelMenu);
        EXPECT_EQ(place.Control->geometry(), place.Geometry);
        // Bevels, the combo box and the spin edit carry no caption, so only their parent and
        // geometry are checked.
        if (place.Caption.isEmpty())
            continue;
        // The caption is read through the generic "text" property so that check boxes, buttons and
        // labels share one path.
        QString caption = place.Control->property("text").toString();
        // The print orientation group shows its caption as a group box title rather than a text
        // property, so the title replaces whatever was read above.
        if (auto* group = qobject_cast<QGroupBox*>(place.Control))
            caption = group->title();
        EXPECT_EQ(caption, place.Caption);
    }
    const std::pair<QLabel*, QPoint> labels[] = {{form.Label2, {16, 2}},
                                                 {form.Label1, {11, 40}},
                                                 {form.Label3, {265, 13}},
                                                 {form.Label4, {248, 51}}};
    // These texts pair with labels by index, so both arrays must keep the same order and length.
    const char* const texts[] = {"Options ", "Instrument type:", "Vernier", "div/degree:"};
    for (std::size_t i = 0; i < std::size(labels); ++i) {
        EXPECT_EQ(labels[i].first->text(), texts[i]);
        EXPECT_EQ(labels[i].first->pos(), labels[i].second);
    }
    EXPECT_EQ(form.RGPrintOrientation->Button(0)->text(), "Portrait (vertical)");
    EXPECT_EQ(form.RGPrintOrientation->Button(1)->text(), "Landscape (horizontal)");
    EXPECT_EQ(form.CBMirrorSextant->toolTip(), "Prints scale for mirror sextant (recommended)");
    EXPECT_TRUE(form.BPrint->font().bold());
    EXPECT_FALSE(form.BPrint->icon().isNull());
    EXPECT_FALSE(form.BFont->icon().isNull());
    EXPECT_EQ(form.BFont->focusPolicy(), Qt::NoFocus);
    EXPECT_TRUE(form.URLLabel1->font().bold());
    EXPECT_EQ(form.URLLabel1->palette().color(QPalette::WindowText), QColor(0x80, 0, 0));
}

TEST_F(FormGraduatorTest, TabVisitsTheOptionsInTheDesignedOrder) {
    QWidget* const expected[] = {form.CBMirrorSextant,
                                 form.ComboTipoInstrumento,
                                 form.RGPrintOrientation->Button(0),
                                 form.RGPrintOrientation->Button(1),
                                 form.BPrint,
                                 form.CBPaintVernier,
                                 form.EdDivGrau,
                                 form.BPrinterSetup,
                                 form.BPrinter,
                                 form.CB_CDSextant};
    // Each stop is compared with the one after it, so the ten stops give nine checks and the last
    // stop is never a starting point.
    for (std::size_t i = 0; i + 1 < std::size(expected); ++i) {
        QWidget* next = expected[i]->nextInFocusChain();
        // Widgets that take no Tab focus, or that hand their focus to a proxy, are stepped over.
        // Only the places Tab really stops at are compared.
        while (next->focusPolicy() == Qt::NoFocus || next->focusProxy() != nullptr)
            next = next->nextInFocusChain();
        EXPECT_EQ(next, expected[i + 1]) << "after stop " << i;
    }
}

TEST_F(FormGraduatorTest, EveryOptionChangeRepaintsThePreview) {
    // One change per control that feeds the drawing. From index 2, Key_Up moves the instrument to
    // index 1. Backspace removes the last character of the divisions field.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"mirror", [&] { form.CBMirrorSextant->click(); }},
        {"vernier", [&] { form.CBPaintVernier->click(); }},
        {"CD layout", [&] { form.CB_CDSextant->click(); }},
        {"instrument", [&] { QTest::keyClick(form.ComboTipoInstrumento, Qt::Key_Up); }},
        {"divisions by button", [&] { form.EdDivGrau->stepUp(); }},
        {"divisions typed", [&] { QTest::keyClick(form.EdDivGrau, Qt::Key_Backspace); }},
    };
    for (const auto& [name, change] : changes) {
        // Zeroed for each change so one change's repaint cannot count for the next.
        paints.Count = 0;
        change();
        Settle();
        EXPECT_GE(paints.Count, 1) << name;
    }
}

TEST_F(FormGraduatorTest, PrintOrientationDoesNotRepaint) {
    form.RGPrintOrientation->Button(1)->click();
    Settle();
    // Confirms the first click did select landscape, so the zero paint count below does not come
    // from clicks that changed nothing.
    EXPECT_EQ(form.RGPrintOrientation->ItemIndex(), 1);
    form.RGPrintOrientation->Button(0)->click();
    Settle();
    EXPECT_EQ(paints.Count, 0);
}

// Four option sets, including the CD layout and both ends of the divisions range, each compared
// with the engine both call by call and pixel by pixel.
TEST_F(FormGraduatorTest, PreviewDrawsExactlyWhatTheEngineDraws) {
    TScaleOptions startUp;
    TScaleOptions sextant;
    sextant.InstrumentType = 0;
    sextant.MirrorSextant = false;
    sextant.PaintVernier = false;
    sextant.DivPerDegree = 1;
    TScaleOptions quadrant;
    quadrant.InstrumentType = 1;
    quadrant.DivPerDegree = 4;
    TScaleOptions cd;
    cd.CDSextant = true;
    cd.DivPerDegree = 1;

    // The button colour is the erase colour the engine's image is filled with, matching the
    // window's background.
    const QColor buttonFace = form.palette().color(QPalette::Button);
    for (const TScaleOptions& options : {startUp, sextant, quadrant, cd}) {
        SCOPED_TRACE(testing::Message() << "instrument " << int(options.InstrumentType) << " CD "
                                        << options.CDSextant);
        ApplyOptions(form, options);
        Settle();
        const TEngineDrawing engine = DrawWithEngine(options, form.PaintBox1->size(), buttonFace);
        // Stops here because an empty engine trace would make the trace comparison below pass
        // without proving anything.
        ASSERT_FALSE(engine.Trace.isEmpty());
        EXPECT_EQ(PaintOnce(), engine.Trace);
        // The grab is converted to the engine image's format so that QImage equality compares
        // pixels, not a difference of format.
        const QImage shown =
            form.PaintBox1->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        EXPECT_TRUE(shown == engine.Image) << "the preview's pixels differ from the engine's";
    }
}

TEST_F(FormGraduatorTest, StartUpPreviewUsesTheDesignSizeSettings) {
    PaintOnce();
    const TSextantScaleMaker& maker = form.Maker();
    EXPECT_EQ(maker.Width, 551);
    EXPECT_EQ(maker.Height, 429);
    EXPECT_EQ(maker.Margin, 21);
    EXPECT_EQ(maker.CenterRadius, 43);
    EXPECT_EQ(maker.PixelsPerCm, 38);
    EXPECT_EQ(maker.InstrumentType, 2);
    EXPECT_EQ(maker.DivPerDegree, 3);
    // The band outside the cleared rectangle keeps the erase colour.
    const QImage shown = form.PaintBox1->grab().toImage();
    EXPECT_EQ(shown.pixelColor(5, 5), form.palette().color(QPalette::Button));
    EXPECT_EQ(shown.pixelColor(100, 100), QColor(Qt::white));
}

TEST_F(FormGraduatorTest, PreviewFollowsTheBoxWhenTheWindowIsResized) {
    // Of the 646 below the menu bar, the panel keeps 146, so the paint box becomes 300 by 500.
    form.resize(300, form.MenuBar->height() + 646);
    Settle();
    PaintOnce();
    EXPECT_EQ(form.PaintBox1->size(), QSize(300, 500));
    EXPECT_EQ(form.Maker().Width, 300);
    EXPECT_EQ(form.Maker().Height, 500);
    // The 300 width is now the smaller side, where the design size's smaller side was its 429
    // height.
    EXPECT_EQ(form.Maker().Margin, 15); // the narrower side rules
    EXPECT_EQ(form.Maker().CenterRadius, 30);
}

TEST_F(FormGraduatorTest, NoInstrumentSelectedReachesTheDrawingAs255) {
    // An index of -1 means no item is selected.
    form.ComboTipoInstrumento->setCurrentIndex(-1);
    // That "none" index -1 reaches the options as 255.
    EXPECT_EQ(form.Options().InstrumentType, 255);
    QImage image(form.PaintBox1->size(), QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    try {
        // The paint handler is called directly on a local painter so that the exception reaches
        // this test rather than escaping inside a Qt paint event.
        form.PaintBox1Paint(painter);
        // Reached only when no exception was thrown.
        ADD_FAILURE() << "a paint without an instrument succeeded";
    } catch (const EScaleError& failure) {
        EXPECT_STREQ(failure.what(), "Invalid instrument type");
    }
}

TEST_F(FormGraduatorTest, CDBoxSetsTheDivisionsOverridingTheUsersChoice) {
    // A user's choice of 4 is overridden once the CD box is switched on.
    form.EdDivGrau->setValue(4);
    form.CB_CDSextant->click();
    EXPECT_EQ(form.EdDivGrau->value(), 1);
    PaintOnce();
    EXPECT_TRUE(form.Maker().CDSextant);
    EXPECT_EQ(form.Maker().DivPerDegree, 1);

    form.EdDivGrau->setValue(2);
    form.CB_CDSextant->click();
    // Switching the CD box off sets 3 and discards the 2 the user had set meanwhile.
    EXPECT_EQ(form.EdDivGrau->value(), 3);
    PaintOnce();
    EXPECT_FALSE(form.Maker().CDSextant);
    EXPECT_EQ(form.Maker().DivPerDegree, 3);
}

TEST_F(FormGraduatorTest, TypedDivisionsOutsideTheRangeDrawAsTheNearestBound) {
    // Each case pairs the typed text with the division count expected in the drawing. Above 4
    // becomes 4; 0, negatives and a lone minus sign become 1.
    const std::pair<const char*, int> cases[] = {{"9", 4}, {"0", 1}, {"-7", 1}, {"-", 1}};
    for (const auto& [typed, drawn] : cases) {
        form.EdDivGrau->clear();
        QTest::keyClicks(form.EdDivGrau, typed);
        // The field still shows exactly what was typed, so the bound is applied to the drawn
        // value, not to the text while editing.
        EXPECT_EQ(form.EdDivGrau->text(), typed);
        PaintOnce();
        EXPECT_EQ(form.Maker().DivPerDegree, drawn) << typed;
    }
}

// "3." reads as 1: once the focus leaves the field, it shows the 1 that is drawn.
TEST_F(FormGraduatorTest, DivisionsFieldShowsWhatIsDrawnOnceTheFocusLeaves) {
    form.EdDivGrau->setFocus();
    form.EdDivGrau->clear();
    QTest::keyClicks(form.EdDivGrau, "3.");
    // Moving the focus away is what makes the field replace "3." with the value that is drawn.
    form.CBPaintVernier->setFocus();
    Settle();
    PaintOnce();
    EXPECT_EQ(form.Maker().DivPerDegree, 1);
    EXPECT_EQ(form.EdDivGrau->text(), "1");
}

TEST_F(FormGraduatorTest, FontChoiceReachesTheScaleAndRepaints) {
    TFont offered;
    TFont chosen;
    chosen.Name = "Liberation Serif";
    chosen.Size = 14;
    chosen.Bold = true;
    chosen.Italic = true;
    chosen.Color = QColor("#336699");
    // The chooser records the font it was offered and answers with the chosen one, standing in for
    // the font dialog.
    form.SetFontChooser([&](const TFont& current) -> std::optional<TFont> {
        offered = current;
        return chosen;
    });
    form.BFontClick();
    Settle();
    EXPECT_EQ(offered, TFont()); // "Arial" 6 points at start
    EXPECT_EQ(form.Maker().Font, chosen);
    EXPECT_GE(paints.Count, 1);

    // Zeroed so that only paints caused by the cancelled choice would be counted.
    paints.Count = 0;
    // Returning no font acts as a cancelled dialog. The font chosen before must stay and nothing
    // is repainted.
    form.SetFontChooser([](const TFont&) { return std::nullopt; });
    form.BFontClick();
    Settle();
    EXPECT_EQ(form.Maker().Font, chosen);
    EXPECT_EQ(paints.Count, 0);
}

TEST_F(FormGraduatorTest, NonTrueTypeFontIsRefusedWithoutRepaint) {
    // The bitmap font is loaded from a temporary folder that lives as long as this test.
    QTemporaryDir dir;
    TFont bitmap;
    bitmap.Name = LoadBitmapFont(dir.path());
    // Without a loaded face the refusal below could not be tested, so the test stops here.
    ASSERT_FALSE(bitmap.Name.isEmpty()) << "the bitmap font did not load";
    form.SetFontChooser([&](const TFont&) { return bitmap; });
    try {
        form.BFontClick();
        // Reached only when the bitmap face was accepted without an exception.
        ADD_FAILURE() << "a bitmap face was accepted";
    } catch (const EScaleError& failure) {
        EXPECT_STREQ(failure.what(), "Use only true type fonts");
    }
    Settle();
    // The refused face left the maker's font at its default.
    EXPECT_EQ(form.Maker().Font, TFont());
    EXPECT_EQ(paints.Count, 0);
}

TEST_F(FormGraduatorTest, PrintScalePrintsOnePageInTheChosenOrientation) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("scale.pdf"));
    QPrinter& printer = form.Printer().QtPrinter();
    // PDF output to a temporary file lets printing run without a physical printer, and the file
    // can be checked afterwards.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    // Item 1 is landscape, checked below on the printer's page layout.
    form.RGPrintOrientation->SetItemIndex(1);

    form.BPrint->click();

    // More than 1000 bytes shows the page had content, not just an empty PDF shell.
    EXPECT_GT(QFileInfo(path).size(), 1000);
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
    EXPECT_FALSE(form.Printer().Printing());
    // After printing, the maker must draw on the preview again, not on the printer's canvas.
    EXPECT_NE(form.Maker().Canvas, &form.Printer().Canvas()) << "the maker is back on the preview";
    // The next preview frame opens with a font assignment, so the preview's font is set again
    // after printing.
    EXPECT_TRUE(PaintOnce().startsWith(QStringLiteral("Font.Assign")));
}

TEST_F(FormGraduatorTest, CreditLinkOpensTheCreditAddressAndUnderlinesOnlyUnderTheMouse) {
    EXPECT_EQ(form.URLLabel1->URL, QStringLiteral("http://") + Settings::CreditAddress);
    EXPECT_TRUE(form.URLLabel1->MouseOverUnderline());
    EXPECT_FALSE(form.URLLabel1->font().underline());
    EXPECT_EQ(form.URLLabel1->cursor().shape(), Qt::PointingHandCursor);
}

// Checks that need a screen of their own run in a child process of this program, on an
// offscreen screen set up for them; in the ordinary run they are skipped.
constexpr const char* ChildCheckVariable = "GRADUATOR_WINDOW_CHILD_CHECK";

// The outcome of one child check, with its merged output kept for failure messages.
struct TChildRun {
    bool Passed = false;
    QString Out;
};

TChildRun RunChildCheck(const char* test, const QString& screenConfig, const char* scaleFactor) {
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The variable stops WindowChildCheck's SetUp from skipping inside the child.
    env.insert(ChildCheckVariable, "1");
    // Qt's offscreen platform reads its screens from the written file, giving the child a screen
    // of known size and position.
    env.insert("QT_QPA_PLATFORM", "offscreen:configfile=" + screenConfig);
    if (scaleFactor != nullptr)
        env.insert("QT_SCALE_FACTOR", scaleFactor);
    child.setProcessEnvironment(env);
    // Standard error is merged into the output, so Qt warnings and test failures show up together
    // in Out.
    child.setProcessChannelMode(QProcess::MergedChannels);
    // The child is this same test program, filtered to the one WindowChildCheck test.
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=WindowChildCheck.") + test});
    TChildRun run;
    // A child still running after 60 seconds is killed and then waited for, so it is reaped before
    // the function returns.
    if (!child.waitForFinished(60000)) {
        child.kill();
        child.waitForFinished();
        run.Out = "the child check hung";
        return run;
    }
    run.Out = QString::fromUtf8(child.readAll());
    // Besides a normal exit with code 0, the output must report exactly one passed test. A skipped
    // test, or a filter that matches nothing, does not print that line.
    run.Passed = child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0 &&
                 run.Out.contains("[  PASSED  ] 1 test");
    return run;
}

// One JSON file per screen size with a logical resolution of 96. The offset is written too, which
// the screen away from the origin needs.
QString WriteScreenConfig(const QTemporaryDir& dir, const QRect& geometry) {
    const QString path = dir.filePath(
        QStringLiteral("screen-%1x%2.json").arg(geometry.width()).arg(geometry.height()));
    QFile file(path);
    // EXPECT rather than ASSERT, because a fatal assertion cannot return from a function that
    // returns a value.
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QStringLiteral("{\"screens\": [{\"name\": \"test\", \"x\": %1, \"y\": %2, "
                              "\"width\": %3, \"height\": %4, \"logicalDpi\": 96}]}")
                   .arg(geometry.x())
                   .arg(geometry.y())
                   .arg(geometry.width())
                   .arg(geometry.height())
                   .toUtf8());
    return path;
}

class WindowChildCheck : public ::testing::Test {
protected:
    // Outside a child process these checks skip, because they need the screen that RunChildCheck
    // sets up.
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty(ChildCheckVariable))
            GTEST_SKIP() << "run by the window's screen tests in a child process";
    }
};

TEST_F(WindowChildCheck, ReportsThePosition) {
    TFormGraduator form;
    // The window is not shown. The printed line reports the place it takes when built, in the form
    // the parent searches the output for.
    std::printf("position %d %d\n", form.pos().x(), form.pos().y());
}

// The preview drawn on the device's pixels is the engine's drawing of a box ratio times as
// large at ratio times the resolution, pixel for pixel.
TEST_F(WindowChildCheck, PreviewIsDrawnOnTheDevicesPixels) {
    TFormGraduator form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    Settle();
    const qreal ratio = form.PaintBox1->devicePixelRatioF();
    // A ratio of 2 comes from the QT_SCALE_FACTOR of "2" that WindowOnHiDpiScreen gives the child.
    ASSERT_EQ(ratio, 2);
    const QImage shown = form.PaintBox1->grab().toImage();
    ASSERT_EQ(shown.size(), form.PaintBox1->size() * 2);
    // 192 is 96 times the ratio, matching the doubled image size.
    const QImage drawn =
        DrawWithEngine(form.Options(), shown.size(), form.palette().color(QPalette::Button), 192)
            .Image;
    // Both images are converted to RGB32 so that only colours are compared, without the alpha
    // channel.
    EXPECT_TRUE(shown.convertToFormat(QImage::Format_RGB32) ==
                drawn.convertToFormat(QImage::Format_RGB32));
}

// A screen's geometry and the window position expected on it.
struct TPlacementCase {
    QRect Screen;
    QPoint Position;
};

TEST(WindowPlacement, DesignPositionWhereTheWindowFitsElseOnTheScreen) {
    // The design's window and the menu bar above its panel.
    const int height = TFormGraduator().height();
    // The design position is 272, 179 with a width of 551. 272 + 551 = 823 just fits. At 800 wide
    // x becomes 800 − 551 = 249, and at 640 it becomes 89. On the screen at x 1920, the design x
    // lies left of the screen, so the window goes to its left edge.
    const TPlacementCase cases[] = {
        {{0, 0, 1920, 1080}, {272, 179}},        // fits: the design's place
        {{0, 0, 823, 179 + height}, {272, 179}}, // just fits
        {{0, 0, 800, 800}, {249, 179}},          // too narrow: moved left only
        {{0, 0, 640, 480}, {89, 0}},             // too low as well: from the top
        {{0, 0, 500, 400}, {0, 0}},              // smaller than the window: its top left corner
        {{1920, 0, 1024, 768},
         {1920, std::min(179, 768 - height)}}, // a screen away from the origin
    };
    QTemporaryDir dir;
    for (const TPlacementCase& c : cases) {
        SCOPED_TRACE(qPrintable(QStringLiteral("%1x%2+%3+%4")
                                    .arg(c.Screen.width())
                                    .arg(c.Screen.height())
                                    .arg(c.Screen.x())
                                    .arg(c.Screen.y())));
        // Each case runs in its own child process, since a process's offscreen screens come from
        // its environment when it starts.
        const TChildRun run =
            RunChildCheck("ReportsThePosition", WriteScreenConfig(dir, c.Screen), nullptr);
        ASSERT_TRUE(run.Passed) << qPrintable(run.Out);
        EXPECT_TRUE(run.Out.contains(
            QStringLiteral("position %1 %2\n").arg(c.Position.x()).arg(c.Position.y())))
            << qPrintable(run.Out);
    }
}

// Runs the device-pixel check in a child process at twice the scale on a 1920 by 1080 screen.
TEST(WindowOnHiDpiScreen, PreviewIsDrawnOnTheDevicesPixels) {
    QTemporaryDir dir;
    const TChildRun run = RunChildCheck("PreviewIsDrawnOnTheDevicesPixels",
                                        WriteScreenConfig(dir, {0, 0, 1920, 1080}), "2");
    EXPECT_TRUE(run.Passed) << qPrintable(run.Out);
}
