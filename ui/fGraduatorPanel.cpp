// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/fGraduator.h"

#include "engine/Settings.h"
#include "ui/ControlDescription.h"
#include "ui/DesignFont.h"
#include "ui/FontDialog.h"
#include "ui/PaintBox.h"
#include "ui/RadioGroup.h"
#include "ui/SpinEdit.h"
#include "ui/URLLabel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QPageLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <algorithm>
#include <array>
#include <utility>

namespace {

// The panel's fixed height in pixels. Its lowest controls end at 142, for example the terms at 90
// + 52, which leaves a small margin inside the raised frame.
constexpr int PanelHeight = 146;

// The label is sized to its text before it is moved, so (x, y) is its top-left corner and its
// width fits the text.
QLabel* MakeLabel(const QString& text, QWidget* parent, int x, int y) {
    auto* label = new QLabel(text, parent);
    label->adjustSize();
    label->move(x, y);
    return label;
}

// A caption that sits on the top edge of a frame and hides the line behind it.
QLabel* MakeFrameCaption(const QString& text, QWidget* parent, int x, int y) {
    QLabel* label = MakeLabel(text, parent, x, y);
    // Filling the background paints the panel's colour over the bevel line under the text.
    label->setAutoFillBackground(true);
    return label;
}

// A decoration only: a sunken box at a fixed place, owned by its parent like every control of the
// panel.
QFrame* MakeBevel(QWidget* parent, const QRect& geometry) {
    auto* bevel = new QFrame(parent);
    bevel->setFrameStyle(QFrame::Box | QFrame::Sunken);
    bevel->setGeometry(geometry);
    return bevel;
}

} // namespace

// The panel and its controls are parented to the window, which deletes them. The description,
// naming, connection, tab order and minimum-size steps all dereference these members, so they can
// only run after this one.
void TFormGraduator::CreatePanel() {
    PanelMenu = new QFrame(this);
    PanelMenu->setFrameStyle(QFrame::Panel | QFrame::Raised);
    PanelMenu->setFixedHeight(PanelHeight);
    // Bevels first, so that the captions on their edges stay on top.
    Bevel1 = MakeBevel(PanelMenu, QRect(5, 9, 540, 77));
    // The vernier box inside Bevel1 encloses its check box and division count, which sit between x
    // 248 and 361.
    Bevel2 = MakeBevel(PanelMenu, QRect(240, 16, 130, 61));
    CreateOptionControls();
    CreateCommandControls();
    CreateCredits();
}

void TFormGraduator::CreateOptionControls() {
    // At y 2, the caption sits across Bevel1's top edge at y 9.
    Label2 = MakeFrameCaption(QStringLiteral("Options "), PanelMenu, 16, 2);

    CBMirrorSextant = new QCheckBox(QStringLiteral("Mirror sextant (scale/2)"), PanelMenu);
    CBMirrorSextant->setGeometry(16, 15, 134, 23);
    CBMirrorSextant->setChecked(true);
    CBMirrorSextant->setToolTip(QStringLiteral("Prints scale for mirror sextant (recommended)"));

    Label1 = MakeLabel(QStringLiteral("Instrument type:"), PanelMenu, 11, 40);
    ComboTipoInstrumento = new QComboBox(PanelMenu);
    // TakePanel casts the selected index straight to TInstrumentType, so the order of these items
    // must follow that enum's values.
    ComboTipoInstrumento->addItems(
        {QStringLiteral("Sextant"), QStringLiteral("Quadrant"), QStringLiteral("Octant")});
    ComboTipoInstrumento->setGeometry(91, 36, 145, 21);

    CB_CDSextant = new QCheckBox(QStringLiteral("CD Sextant "), PanelMenu);
    CB_CDSextant->setGeometry(16, 64, 81, 17);

    Label3 = MakeFrameCaption(QStringLiteral("Vernier"), PanelMenu, 265, 13);
    CBPaintVernier = new QCheckBox(QStringLiteral("paint Vernier"), PanelMenu);
    CBPaintVernier->setGeometry(249, 27, 88, 17);
    CBPaintVernier->setChecked(true);

    Label4 = MakeLabel(QStringLiteral("div/degree:"), PanelMenu, 248, 51);
    EdDivGrau = new TSpinEdit(PanelMenu);
    // The range is 1 to 4 and the start value is 3. CB_CDSextantClick switches between 1 and 3,
    // and SetMaxLength(2) caps how many characters can be typed.
    EdDivGrau->setRange(1, 4);
    EdDivGrau->setValue(3);
    EdDivGrau->SetMaxLength(2);
    EdDivGrau->setGeometry(312, 48, 49, 22);
}

void TFormGraduator::CreateCommandControls() {
    BFont = new QToolButton(PanelMenu);
    BFont->setText(QStringLiteral("Font.."));
    BFont->setIcon(QIcon(QStringLiteral(":/graduator/font-glyph.xpm")));
    BFont->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    BFont->setFocusPolicy(Qt::NoFocus);
    BFont->setGeometry(160, 13, 73, 19);

    BPrint = new QPushButton(QIcon(QStringLiteral(":/graduator/print-glyph.xpm")),
                             QStringLiteral("Print scale"), PanelMenu);
    BPrint->setFont(DesignFont(8, true));
    BPrint->setGeometry(138, 60, 97, 22);

    // Item 0 is portrait and item 1 is landscape, the same order as PrintOrientationItems. The
    // panel starts on portrait.
    RGPrintOrientation = new TRadioGroup(
        QStringLiteral("Print Orientation"),
        {QStringLiteral("Portrait (vertical)"), QStringLiteral("Landscape (horizontal)")},
        PanelMenu);
    RGPrintOrientation->setGeometry(373, 11, 166, 46);
    RGPrintOrientation->SetItemIndex(0);

    // Two 81-pixel buttons, at 373 and 458, span the same 373 to 539 as the radio group above
    // them.
    BPrinterSetup = new QPushButton(QStringLiteral("Printer setup.."), PanelMenu);
    BPrinterSetup->setGeometry(373, 59, 81, 17);
    BPrinter = new QPushButton(QStringLiteral("choose Printer.."), PanelMenu);
    BPrinter->setGeometry(458, 59, 81, 17);
}

void TFormGraduator::CreateCredits() {
    Label5 = new QLabel(QStringLiteral("Graduator"), PanelMenu);
    Label5->setFont(DesignFont(12, true));
    Label5->setGeometry(13, 88, 190, 20);

    LCopyright = new QLabel(QStringLiteral("Sextant scales for amateur makers\n"
                                           "Written by the Graduator authors"),
                            PanelMenu);
    LCopyright->setGeometry(13, 106, 220, 24);

    const QString creditUrl =
        QStringLiteral("http://") + QString::fromUtf8(Settings::CreditAddress);
    URLLabel1 = new TURLLabel(PanelMenu);
    URLLabel1->setText(creditUrl);
    URLLabel1->URL = creditUrl;
    URLLabel1->setFont(DesignFont(8, true));
    URLLabel1->SetLinkColour(QColor(0x80, 0x00, 0x00)); // maroon
    URLLabel1->SetMouseOverUnderline(true);
    URLLabel1->setGeometry(13, 129, 184, 13);

    LTermsOfUse = new QLabel(
        tr("Free to use, copy and share. The scale is drawn with care but comes without any "
           "warranty: check it against a known instrument before you trust it for navigation."),
        PanelMenu);
    // Wrapped into a 300 × 52 box beside the credits, top-left aligned, so longer translations
    // stay inside the panel.
    LTermsOfUse->setWordWrap(true);
    LTermsOfUse->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LTermsOfUse->setGeometry(240, 90, 300, 52);
}

// What a screen reader says for each control and what its tooltip shows; the labels name
// their fields.
void TFormGraduator::DescribeControls() {
    Label1->setBuddy(ComboTipoInstrumento);
    Label4->setBuddy(EdDivGrau);
    // Each entry holds a control, then its accessible name, then its tooltip. The mirror check box
    // reuses the tooltip set in CreateOptionControls, so this must run after it. The two
    // orientation buttons are described apart from their group, so each is named when it takes the
    // focus.
    const std::pair<QWidget*, std::pair<QString, QString>> controls[] = {
        // The design's own tooltip.
        {CBMirrorSextant, {tr("Mirror sextant"), CBMirrorSextant->toolTip()}},
        {ComboTipoInstrumento,
         {tr("Instrument type"),
          tr("The arc of the instrument: sextant 60\u00b0, quadrant 90\u00b0 or octant "
             "45\u00b0")}},
        {CB_CDSextant,
         {tr("CD sextant"),
          tr("Lay the scale out for a sextant built on a compact disc, at its real size")}},
        {BFont,
         {tr("Font"), tr("Choose the TrueType face, size and style of the scale's numbers")}},
        {CBPaintVernier,
         {tr("Paint vernier"), tr("Add the vernier that reads the scale to one minute of arc")}},
        {EdDivGrau,
         {tr("Divisions per degree"),
          tr("How many divisions each degree of the main scale has, from 1 to 4")}},
        {RGPrintOrientation,
         {tr("Print orientation"), tr("The paper upright or across, for the printed page")}},
        {RGPrintOrientation->Button(0),
         {tr("Portrait"), tr("Print on the paper upright (portrait)")}},
        {RGPrintOrientation->Button(1),
         {tr("Landscape"), tr("Print on the paper across (landscape)")}},
        {BPrint, {tr("Print scale"), tr("Print the scale on the chosen printer (Ctrl+P)")}},
        {BPrinterSetup,
         {tr("Printer setup"), tr("Set up the paper and the page of the current printer")}},
        {BPrinter, {tr("Choose printer"), tr("Choose the printer, or Print to File for a PDF")}},
        {URLLabel1,
         {tr("Graduator's web page"), tr("Open %1 in the web browser").arg(URLLabel1->URL)}},
        {PaintBox1,
         {tr("Preview of the scale"),
          tr("The scale as it prints; made to measure, the wheel zooms, dragging pans and the "
             "arrow keys pan once it has the focus")}},
    };
    for (const auto& [control, text] : controls)
        DescribeControl(control, text.first, text.second);
}

// The panel keeps the design's places, so the window is never narrower than its controls
// reach, nor lower than the panel over a preview that still shows something.
void TFormGraduator::HoldMinimumSize() {
    // childrenRect bounds the visible children. Adding the left margin again after the right edge
    // leaves the same gap on both sides. Here Bevel1 gives left 5 and right 5 + 540 − 1 = 544, so
    // the panel is at least 544 + 1 + 5 = 550 wide.
    constexpr int SmallestPreview = 100;
    const QRect controls = PanelMenu->childrenRect();
    PanelMenu->setMinimumWidth(controls.right() + 1 + controls.left());
    PaintBox1->setMinimumHeight(SmallestPreview);
}

// The controls answer to the names the code gives them, so that tools driving the window from
// outside (and its tests) find them without copying their places.
void TFormGraduator::NameControls() {
    // Each name is the member's own, except the orientation buttons, which are named Portrait and
    // Landscape.
    const std::pair<QWidget*, const char*> controls[] = {
        {PanelMenu, "PanelMenu"},
        {CBMirrorSextant, "CBMirrorSextant"},
        {ComboTipoInstrumento, "ComboTipoInstrumento"},
        {CB_CDSextant, "CB_CDSextant"},
        {CBPaintVernier, "CBPaintVernier"},
        {EdDivGrau, "EdDivGrau"},
        {BFont, "BFont"},
        {BPrint, "BPrint"},
        {RGPrintOrientation, "RGPrintOrientation"},
        {RGPrintOrientation->Button(0), "Portrait"},
        {RGPrintOrientation->Button(1), "Landscape"},
        {BPrinterSetup, "BPrinterSetup"},
        {BPrinter, "BPrinter"},
        {URLLabel1, "URLLabel1"},
        {PaintBox1, "PaintBox1"},
    };
    for (const auto& [control, name] : controls)
        control->setObjectName(QString::fromLatin1(name));
}

void TFormGraduator::ConnectHandlers() {
    // Connects the menu bar's actions and the panel's controls, so it must run after both are
    // created.
    connect(ActionPrint, &QAction::triggered, this, &TFormGraduator::BPrintClick);
    connect(ActionPrintPreview, &QAction::triggered, this, &TFormGraduator::PrintPreviewClick);
    connect(ActionExport, &QAction::triggered, this, &TFormGraduator::ExportClick);
    connect(ActionQuit, &QAction::triggered, this, &QWidget::close);
    connect(ActionMadeToMeasure, &QAction::toggled, this, &TFormGraduator::SetMadeToMeasure);
    connect(ActionRadius, &QAction::triggered, this, &TFormGraduator::RadiusClick);
    connect(ActionLineWidth, &QAction::triggered, this, &TFormGraduator::LineWidthClick);
    connect(ActionArcSpan, &QAction::triggered, this, &TFormGraduator::ArcSpanClick);
    connect(ActionMadeToMeasureSettings, &QAction::triggered, this,
            &TFormGraduator::MadeToMeasureSettingsClick);
    // The user's click only: following the geometry sets the mark without a choice.
    connect(ActionCheckRuler, &QAction::triggered, this, &TFormGraduator::SetCheckRuler);
    connect(ActionCalibrate, &QAction::triggered, this, &TFormGraduator::CalibrateClick);
    // Only the landscape button is connected. With two exclusive buttons, every change of choice
    // toggles it, either on or off, so each change raises one edit rather than two. toggled fires
    // whoever changes the button.
    connect(RGPrintOrientation->Button(1), &QRadioButton::toggled, this,
            &TFormGraduator::RGPrintOrientationClick);
    ConnectFileCommands();
    // The vernier box and the division count share the mirror handler, because that handler reads
    // the whole panel whichever control changed.
    connect(CBMirrorSextant, &QCheckBox::toggled, this, &TFormGraduator::CBMirrorSextantClick);
    connect(CBPaintVernier, &QCheckBox::toggled, this, &TFormGraduator::CBMirrorSextantClick);
    connect(EdDivGrau, &TSpinEdit::Changed, this, &TFormGraduator::CBMirrorSextantClick);
    // A user's choice only: selecting an item in code raises no change.
    connect(ComboTipoInstrumento, &QComboBox::activated, this,
            &TFormGraduator::ComboTipoInstrumentoChange);
    // Any selection is the scale's, the code's too, but repaints only when the user chose.
    connect(ComboTipoInstrumento, &QComboBox::currentIndexChanged, this,
            &TFormGraduator::TakePanel);
    connect(CB_CDSextant, &QCheckBox::toggled, this, &TFormGraduator::CB_CDSextantClick);
    connect(BFont, &QToolButton::clicked, this, &TFormGraduator::BFontClick);
    connect(ActionFont, &QAction::triggered, this, &TFormGraduator::BFontClick);
    connect(BPrint, &QPushButton::clicked, this, &TFormGraduator::BPrintClick);
    connect(BPrinterSetup, &QPushButton::clicked, this, &TFormGraduator::BPrinterSetupClick);
    connect(BPrinter, &QPushButton::clicked, this, &TFormGraduator::BPrinterClick);
}

void TFormGraduator::SetTabOrder() {
    // Keyboard order through the panel, not its visual order. The font button takes no focus, and
    // the link and the preview are left out of the chain.
    QWidget* const order[] = {CBMirrorSextant,
                              ComboTipoInstrumento,
                              RGPrintOrientation->Button(0),
                              RGPrintOrientation->Button(1),
                              BPrint,
                              CBPaintVernier,
                              EdDivGrau,
                              BPrinterSetup,
                              BPrinter,
                              CB_CDSextant};
    // Links each control to the one after it: ten controls make nine links.
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

// Every control of the panel, as one change of the scale.
void TFormGraduator::TakePanel() {
    Edit([this](TScaleDescription& scale) {
        // Kept in 8 bits: no selection (-1) arrives as 255, which the drawing refuses.
        scale.Scale.InstrumentType =
            static_cast<TInstrumentType>(ComboTipoInstrumento->currentIndex());
        scale.Scale.MirrorSextant = CBMirrorSextant->isChecked();
        scale.Scale.PaintVernier = CBPaintVernier->isChecked();
        // Held within 1..4 even while a typed number outside them waits for the focus to go.
        scale.Scale.DivPerDegree = EdDivGrau->value();
        scale.Scale.CDSextant = CB_CDSextant->isChecked();
        scale.Orientation = PanelOrientation();
    });
}

namespace {

// The print orientation's radio items, top to bottom.
constexpr std::array<QPageLayout::Orientation, 2> PrintOrientationItems{QPageLayout::Portrait,
                                                                        QPageLayout::Landscape};

} // namespace

// Item 1 gives landscape. Item 0, no selection (−1) or any index past the list all give portrait.
QPageLayout::Orientation TFormGraduator::PanelOrientation() const {
    const int item = RGPrintOrientation->ItemIndex();
    return item > 0 && item < int(PrintOrientationItems.size()) ? PrintOrientationItems[item]
                                                                : PrintOrientationItems[0];
}

// An orientation not found in the list is shown as item 0, portrait.
void TFormGraduator::ShowOrientation(QPageLayout::Orientation orientation) {
    const auto item =
        std::find(PrintOrientationItems.begin(), PrintOrientationItems.end(), orientation);
    RGPrintOrientation->SetItemIndex(
        item == PrintOrientationItems.end() ? 0 : int(item - PrintOrientationItems.begin()));
}

// Records the whole panel as one undoable step, then redraws the preview.
void TFormGraduator::CBMirrorSextantClick() {
    TakePanel();
    RepaintPreview();
}

void TFormGraduator::ComboTipoInstrumentoChange() {
    TakePanel();
    RepaintPreview();
}

// The CD's one division comes with it, in the same step to undo.
void TFormGraduator::CB_CDSextantClick() {
    {
        // With Changed blocked, setting the count does not run the shared handler as a separate
        // edit. The block ends at the brace, before TakePanel records both the CD setting and the
        // count in one step: checked gives 1, unchecked returns to the start value of 3.
        const QSignalBlocker divisions(EdDivGrau);
        EdDivGrau->setValue(CB_CDSextant->isChecked() ? 1 : 3);
    }
    TakePanel();
    RepaintPreview();
}

// The page turns in the made-to-measure preview only.
void TFormGraduator::RGPrintOrientationClick() {
    TakePanel();
    // Repaints through the page-change path, which handles a turned page.
    RepaintPageChange();
}

void TFormGraduator::SetFontChooser(TFontChooser chooser) {
    FontChooser_ = std::move(chooser);
}

TFontDialog& TFormGraduator::FontDialog() {
    // Parented to the window, which deletes it.
    if (FontDialog1 == nullptr)
        FontDialog1 = new TFontDialog(this);
    return *FontDialog1;
}

std::optional<TFont> TFormGraduator::ChooseFontWithDialog(const TFont& current) {
    TFontDialog& dialog = FontDialog();
    // The one dialog is reused, so it is set to the current font each time. Cancelling gives
    // nothing.
    dialog.SetFont(current);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Font();
}

void TFormGraduator::BFontClick() {
    // An empty chooser would end in "Use only true type fonts", which misleads.
    const QString missingFonts = MissingFontsMessage(ScaleMaker->Font);
    // The message is empty when TrueType faces are installed; otherwise it is thrown before any
    // dialog opens.
    if (!missingFonts.isEmpty())
        throw EScaleError(missingFonts.toStdString());
    // The chooser starts from the font the maker holds.
    const std::optional<TFont> chosen = FontChooser_(ScaleMaker->Font);
    if (!chosen)
        return;
    // The maker takes the font first; if it throws, the edit below never runs and the scale is
    // unchanged. The edit then records the font the maker kept, so the scale and the maker agree.
    ScaleMaker->SetFont(*chosen);
    Edit([this](TScaleDescription& scale) { scale.Font = ScaleMaker->Font; });
    RepaintPreview();
}
