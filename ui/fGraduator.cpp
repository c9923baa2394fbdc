// SPDX-License-Identifier: GPL-3.0-or-later
#include "fGraduator.h"

#include "HelpMenu.h"

#include "CalibrationDialog.h"
#include "ClassicCheckRuler.h"
#include "ExportProgress.h"
#include "FontDialog.h"
#include "Legibility.h"
#include "MadeToMeasureDialog.h"
#include "PageViewInput.h"
#include "PaintBox.h"
#include "PreviewPrinter.h"
#include "PrintScale.h"
#include "Printer.h"
#include "PrinterDialogs.h"
#include "RadioGroup.h"
#include "RadiusDialog.h"
#include "Rounding.h"
#include "ScaleExport.h"
#include "ScaleFile.h"
#include "Settings.h"
#include "SpinEdit.h"
#include "URLLabel.h"

#include <QActionGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QInputDialog>
#include <QLabel>
#include <QMenuBar>
#include <QPageLayout>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScreen>
#include <QSignalBlocker>
#include <QTextStream>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtMath>

#include <algorithm>
#include <utility>

namespace {

constexpr int PanelHeight = 146;
// The window of the design, below the menu bar.
constexpr QSize DesignSize(551, 575);

// The design's font. The face the design names is rarely installed off Windows, so a face of
// close metrics stands in for it; the captions were laid out for those widths.
QFont DesignFont(int points = 8, bool bold = false) {
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("Arial")});
    font.setPointSize(points);
    font.setBold(bold);
    return font;
}

double ScreenPixelsPerInch() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->logicalDotsPerInch() : 96.0;
}

// The design's place for the window where the whole window fits on the screen there; else as
// near it as that screen allows, from the screen's top left corner for a window larger than it.
QPoint PlaceOnScreen(QPoint designed, QSize size) {
    const QScreen* screen = QGuiApplication::screenAt(designed);
    if (screen == nullptr)
        screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return designed;
    const QRect area = screen->availableGeometry();
    const int x = std::max(area.left(), std::min(designed.x(), area.right() + 1 - size.width()));
    const int y = std::max(area.top(), std::min(designed.y(), area.bottom() + 1 - size.height()));
    return {x, y};
}

QIcon WindowIcon() {
    QIcon icon;
    icon.addFile(QStringLiteral(":/graduator/icon-32.png"), QSize(32, 32));
    icon.addFile(QStringLiteral(":/graduator/icon-256.png"), QSize(256, 256));
    return icon;
}

QLabel* MakeLabel(const QString& text, QWidget* parent, int x, int y) {
    auto* label = new QLabel(text, parent);
    label->adjustSize();
    label->move(x, y);
    return label;
}

// A caption that sits on the top edge of a frame and hides the line behind it.
QLabel* MakeFrameCaption(const QString& text, QWidget* parent, int x, int y) {
    QLabel* label = MakeLabel(text, parent, x, y);
    label->setAutoFillBackground(true);
    return label;
}

QFrame* MakeBevel(QWidget* parent, const QRect& geometry) {
    auto* bevel = new QFrame(parent);
    bevel->setFrameStyle(QFrame::Box | QFrame::Sunken);
    bevel->setGeometry(geometry);
    return bevel;
}

// A line of text between the panel and the preview, hidden until it has something to say.
QLabel* MakeLineUnderPanel(const QString& name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    label->setContentsMargins(6, 2, 6, 2);
    label->hide();
    return label;
}

QAction* AddCheckableAction(QMenu* menu, QActionGroup* group, const QString& text) {
    QAction* action = menu->addAction(text);
    action->setCheckable(true);
    group->addAction(action);
    return action;
}

} // namespace

TFormGraduator::TFormGraduator(QWidget* parent)
    : QWidget(parent), ScreenPixelsPerInch_(ScreenPixelsPerInch()),
      PixelsPerCm_(PixelsPerCmFromDpi(ScreenPixelsPerInch_)),
      FontChooser_([this](const TFont& current) { return ChooseFontWithDialog(current); }) {
    setWindowTitle(QStringLiteral("Graduator"));
    setWindowIcon(WindowIcon());
    setFont(DesignFont());

    CreateMenuBar();
    resize(DesignSize + QSize(0, MenuBar->sizeHint().height()));
    move(PlaceOnScreen(QPoint(272, 179), size()));
    CreatePanel();
    PaintBox1 = new TPaintBox(this);
    QPalette white = PaintBox1->palette();
    white.setColor(QPalette::Window, Qt::white);
    PaintBox1->setPalette(white);
    PaintBox1->OnPaint = [this](QPainter& painter) { PaintBox1Paint(painter); };
    LMissingFonts = new QLabel(PaintBox1);
    LMissingFonts->setWordWrap(true);
    LMissingFonts->setGeometry(8, 8, 535, 60);
    LMissingFonts->hide();
    PageViewInput_ = new TPageViewInput(PaintBox1, PageView_);
    // The page view's commands need the box they move; Help stays the last menu.
    ViewActions = AddViewMenu(MenuBar, PageView_, PaintBox1);
    ViewActions.SetEnabled(false);
    HelpActions = AddHelpMenu(MenuBar, this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(MenuBar);
    layout->addWidget(PanelMenu);
    LLegibility = MakeLineUnderPanel(QStringLiteral("LLegibility"), this);
    layout->addWidget(LLegibility);
    LNotice = MakeLineUnderPanel(QStringLiteral("LNotice"), this);
    layout->addWidget(LNotice);
    layout->addWidget(PaintBox1, 1);

    NameControls();
    ConnectHandlers();
    SetTabOrder();
    FormCreate();
}

TFormGraduator::~TFormGraduator() = default;

void TFormGraduator::CreateMenuBar() {
    MenuBar = new QMenuBar(this);
    // Inside the window on every desktop, so that the panel and the preview keep their places.
    MenuBar->setNativeMenuBar(false);

    QMenu* file = MenuBar->addMenu(QStringLiteral("&File"));
    CreateFileMenu(file);
    ActionPrint = file->addAction(QStringLiteral("&Print scale"));
    ActionPrint->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    ActionPrintPreview = file->addAction(QStringLiteral("Print pre&view\u2026"));
    ActionPrintPreview->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    ActionExport = file->addAction(QStringLiteral("&Export\u2026"));
    ActionExport->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    ActionCalibrate = file->addAction(QStringLiteral("&Calibrate printer\u2026"));
    file->addSeparator();
    ActionQuit = file->addAction(QStringLiteral("&Quit"));
    ActionQuit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

    QMenu* scale = MenuBar->addMenu(QStringLiteral("&Scale"));
    auto* geometry = new QActionGroup(this);
    ActionClassic = AddCheckableAction(scale, geometry, QStringLiteral("&Classic (pixel grid)"));
    ActionMadeToMeasure = AddCheckableAction(scale, geometry, QStringLiteral("&Made to measure"));
    ActionClassic->setChecked(true);
    scale->addSeparator();
    ActionRadius = scale->addAction(QStringLiteral("&Radius\u2026"));
    ActionLineWidth = scale->addAction(QStringLiteral("&Line width\u2026"));
    ActionArcSpan = scale->addAction(QStringLiteral("&Arc span\u2026"));
    ActionCheckRuler = scale->addAction(QStringLiteral("Chec&k ruler"));
    ActionCheckRuler->setCheckable(true);
    ActionMadeToMeasureSettings =
        scale->addAction(QStringLiteral("Made-to-measure &settings\u2026"));
    scale->addSeparator();
    // The Font.. button takes no focus, so the keyboard reaches the font here.
    ActionFont = scale->addAction(QStringLiteral("&Font\u2026"));
}

void TFormGraduator::CreateFileMenu(QMenu* file) {
    ActionNew = file->addAction(QStringLiteral("&New"));
    ActionNew->setShortcut(QKeySequence::New);
    ActionOpen = file->addAction(QStringLiteral("&Open\u2026"));
    ActionOpen->setShortcut(QKeySequence::Open);
    MenuOpenRecent = file->addMenu(QStringLiteral("Open &Recent"));
    ActionSave = file->addAction(QStringLiteral("&Save"));
    ActionSave->setShortcut(QKeySequence::Save);
    ActionSaveAs = file->addAction(QStringLiteral("Save &As\u2026"));
    ActionSaveAs->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    file->addSeparator();
}

void TFormGraduator::CreatePanel() {
    PanelMenu = new QFrame(this);
    PanelMenu->setFrameStyle(QFrame::Panel | QFrame::Raised);
    PanelMenu->setFixedHeight(PanelHeight);
    // Bevels first, so that the captions on their edges stay on top.
    Bevel1 = MakeBevel(PanelMenu, QRect(5, 9, 540, 77));
    Bevel2 = MakeBevel(PanelMenu, QRect(240, 16, 130, 61));
    CreateOptionControls();
    CreateCommandControls();
    CreateCredits();
}

void TFormGraduator::CreateOptionControls() {
    Label2 = MakeFrameCaption(QStringLiteral("Options "), PanelMenu, 16, 2);

    CBMirrorSextant = new QCheckBox(QStringLiteral("Mirror sextant (scale/2)"), PanelMenu);
    CBMirrorSextant->setGeometry(16, 15, 134, 23);
    CBMirrorSextant->setChecked(true);
    CBMirrorSextant->setToolTip(QStringLiteral("Prints scale for mirror sextant (recommended)"));

    Label1 = MakeLabel(QStringLiteral("Instrument type:"), PanelMenu, 11, 40);
    ComboTipoInstrumento = new QComboBox(PanelMenu);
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

    FontDialog1 = new TFontDialog(this);

    BPrint = new QPushButton(QIcon(QStringLiteral(":/graduator/print-glyph.xpm")),
                             QStringLiteral("Print scale"), PanelMenu);
    BPrint->setFont(DesignFont(8, true));
    BPrint->setGeometry(138, 60, 97, 22);

    RGPrintOrientation = new TRadioGroup(
        QStringLiteral("Print Orientation"),
        {QStringLiteral("Portrait (vertical)"), QStringLiteral("Landscape (horizontal)")},
        PanelMenu);
    RGPrintOrientation->setGeometry(373, 11, 166, 46);
    RGPrintOrientation->SetItemIndex(0);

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
        QStringLiteral("Free to use, copy and share. The scale is drawn with care but comes "
                       "without any warranty: check it against a known instrument before you "
                       "trust it for navigation."),
        PanelMenu);
    LTermsOfUse->setWordWrap(true);
    LTermsOfUse->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LTermsOfUse->setGeometry(240, 90, 300, 52);
}

// The controls answer to the names the code gives them, so that tools driving the window from
// outside (and its tests) find them without copying their places.
void TFormGraduator::NameControls() {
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
    connect(RGPrintOrientation->Button(1), &QRadioButton::toggled, this,
            &TFormGraduator::RGPrintOrientationClick);
    ConnectFileCommands();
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
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void TFormGraduator::FormCreate() {
    ScaleMaker = std::make_unique<TSextantScaleMaker>();
    Printer_ = std::make_unique<TSystemPrinter>();
    ScaleMaker->Canvas = &PreviewCanvas_;
    ComboTipoInstrumento->setCurrentIndex(2);
    ShowMissingFonts();
    OpenLastingSettings();
    ShowTitle();
}

void TFormGraduator::OpenLastingSettings() {
    Lasting_ = std::make_unique<TLastingSettings>();
    Lasting_->SetWriteFailureHandler([this](const QString& message) { ShowNotice(message); });
    const QByteArray geometry = Lasting_->WindowGeometry();
    if (!geometry.isEmpty())
        restoreGeometry(geometry);
}

void TFormGraduator::closeEvent(QCloseEvent* event) {
    if (!MayLoseChanges()) {
        event->ignore();
        return;
    }
    Lasting_->SetWindowGeometry(saveGeometry());
    QWidget::closeEvent(event);
}

void TFormGraduator::ShowNotice(const QString& text) {
    LNotice->setText(text);
    LNotice->setVisible(!text.isEmpty());
}

void TFormGraduator::ShowMissingFonts() {
    const QString message = MissingFontsMessage(ScaleMaker->Font);
    if (message.isEmpty())
        return;
    // The window's own text may be empty boxes too, so the message also goes to the terminal.
    QTextStream(stderr) << QStringLiteral("graduator: ") << message << QLatin1Char('\n');
    LMissingFonts->setText(message);
    LMissingFonts->show();
}

void TFormGraduator::PaintBox1Paint(QPainter& painter) {
    if (Scale().MadeToMeasure()) {
        PaintPage(painter);
        return;
    }
    const qreal ratio = painter.device()->devicePixelRatio();
    if (ratio == 1) {
        DrawPreview(painter, PaintBox1->size(), PixelsPerCm_);
        return;
    }
    // A HiDPI screen: the same drawing on the device's own pixels, as on a box ratio times as
    // large at ratio times the screen's resolution, then shown at the box's size. Drawn on
    // logical pixels instead, every line would be scaled up into steps.
    const QSize devicePixels(qCeil(PaintBox1->width() * ratio), qCeil(PaintBox1->height() * ratio));
    const long double pixelsPerInch = ScreenPixelsPerInch_ * ratio;
    QImage image(devicePixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent); // the box's erase colour shows through outside the drawing
    image.setDotsPerMeterX(Round(pixelsPerInch / 0.0254L));
    image.setDotsPerMeterY(Round(pixelsPerInch / 0.0254L));
    {
        QPainter imagePainter(&image);
        DrawPreview(imagePainter, devicePixels, PixelsPerCmFromDpi(pixelsPerInch));
    }
    image.setDevicePixelRatio(ratio);
    painter.drawImage(QPointF(0, 0), image);
}

void TFormGraduator::DrawPreview(QPainter& painter, QSize size, std::int32_t pixelsPerCm) {
    PreviewCanvas_.SetPainter(&painter);
    const auto detach = qScopeGuard([this] { PreviewCanvas_.SetPainter(nullptr); });
    PrepareScaleMaker(*ScaleMaker, Options(), &PreviewSurface(), size.width(), size.height(),
                      pixelsPerCm);
    ScaleMaker->DrawScale();
    if (Options().CheckRuler)
        DrawClassicCheckRuler(*ScaleMaker, pixelsPerCm / 10.0, QString());
}

void TFormGraduator::PaintPage(QPainter& painter) {
    const TPagePreview::TSubject subject = PreviewSubject();
    PageView_.SetBox(PaintBox1->size());
    PageView_.SetPage(subject.Page.Paper);
    PagePreview_.Paint(painter, *ScaleMaker, subject, PageView_);
}

TPagePreview::TSubject TFormGraduator::PreviewSubject() const {
    const QPageLayout layout = PrintedPageLayout();
    const QString turn = layout.orientation() == QPageLayout::Landscape
                             ? QStringLiteral("landscape")
                             : QStringLiteral("portrait");
    return {Options(), PrintedExactSettings(), PageFrameOf(layout),
            layout.pageSize().name() + QLatin1Char(' ') + turn};
}

QPageLayout TFormGraduator::PrintedPageLayout() const {
    QPageLayout layout = Printer_->QtPrinter().pageLayout();
    layout.setPageSize(QPageSize(Scale().Paper), layout.minimumMargins());
    layout.setOrientation(Scale().Orientation);
    return layout;
}

void TFormGraduator::RepaintPreview() {
    PaintBox1->update();
}

void TFormGraduator::RepaintPageChange() {
    if (Scale().MadeToMeasure())
        RepaintPreview();
}

template <class TChange> void TFormGraduator::Edit(TChange change) {
    TScaleDescription scale = Scale();
    change(scale);
    Document_.SetScale(scale);
    ShowTitle();
}

void TFormGraduator::SetScale(const TScaleDescription& scale) {
    if (scale.Font != ScaleMaker->Font)
        ScaleMaker->SetFont(scale.Font);
    const bool turned = scale.Geometry != Scale().Geometry;
    Document_.SetScale(scale);
    ShowScale();
    ShowTitle();
    if (turned)
        PageView_.Fit();
    RepaintPreview();
}

// Signals held, so that showing a value is not taken for the user's change of it.
void TFormGraduator::ShowScale() {
    const TScaleDescription& scale = Scale();
    {
        const QSignalBlocker combo(ComboTipoInstrumento), mirror(CBMirrorSextant),
            vernier(CBPaintVernier), divisions(EdDivGrau), cd(CB_CDSextant),
            portrait(RGPrintOrientation->Button(0)), landscape(RGPrintOrientation->Button(1));
        ComboTipoInstrumento->setCurrentIndex(scale.Scale.InstrumentType);
        CBMirrorSextant->setChecked(scale.Scale.MirrorSextant);
        CBPaintVernier->setChecked(scale.Scale.PaintVernier);
        EdDivGrau->setValue(scale.Scale.DivPerDegree);
        CB_CDSextant->setChecked(scale.Scale.CDSextant);
        RGPrintOrientation->SetItemIndex(scale.Orientation == QPageLayout::Landscape ? 1 : 0);
    }
    const QSignalBlocker classic(ActionClassic), exact(ActionMadeToMeasure),
        ruler(ActionCheckRuler);
    (scale.MadeToMeasure() ? ActionMadeToMeasure : ActionClassic)->setChecked(true);
    ActionCheckRuler->setChecked(scale.MadeToMeasure() ? scale.Exact.CheckRuler
                                                       : scale.Scale.CheckRuler);
    PageViewInput_->SetEnabled(scale.MadeToMeasure());
    ViewActions.SetEnabled(scale.MadeToMeasure());
}

// "my.graduator[*] — Graduator", or the program's name alone for a scale never saved (the
// design's caption, while nothing has changed).
void TFormGraduator::ShowTitle() {
    const QString program = QStringLiteral("Graduator");
    if (!Document_.FilePath().isEmpty())
        setWindowTitle(Document_.DisplayName() + QStringLiteral("[*] \u2014 ") + program);
    else
        setWindowTitle(Document_.Modified() ? program + QStringLiteral("[*]") : program);
    setWindowModified(Document_.Modified());
}

void TFormGraduator::SetMadeToMeasure(bool madeToMeasure) {
    if (madeToMeasure == Scale().MadeToMeasure())
        return;
    Edit([&](TScaleDescription& scale) {
        scale.Geometry = madeToMeasure ? TGeometry::MadeToMeasure : TGeometry::Classic;
    });
    ShowScale();
    PageView_.Fit();
    RepaintPreview();
}

void TFormGraduator::SetExactSettings(const TExactSettings& settings) {
    Edit([&](TScaleDescription& scale) { scale.Exact = settings; });
    ShowScale();
    RepaintPageChange();
}

// The classic drawing has it off and made to measure on until the user chooses; the choice
// then holds in both.
void TFormGraduator::SetCheckRuler(bool shown) {
    Edit([&](TScaleDescription& scale) {
        scale.Scale.CheckRuler = shown;
        scale.Exact.CheckRuler = shown;
    });
    ShowScale();
    RepaintPreview();
}

TExactSettings TFormGraduator::PrintedExactSettings() const {
    TExactSettings settings = Scale().Exact;
    settings.Correction = Lasting_->Calibration(PrinterName());
    return settings;
}

QString TFormGraduator::PrinterName() const {
    const QString name = Printer_->QtPrinter().printerName();
    return name.isEmpty() ? QStringLiteral("Print to File") : name;
}

void TFormGraduator::SetCalibrationChooser(TCalibrationChooser chooser) {
    CalibrationChooser_ = std::move(chooser);
}

std::optional<TPrinterCalibration> TFormGraduator::AskForCalibration(const TCalibrationPage& page) {
    TCalibrationDialog dialog(page.HorizontalLength(), page.VerticalLength(), PrinterName(), this);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Calibration();
}

QString TFormGraduator::AskForCalibrationFile(const QString& suggested) {
    // Qt's save dialog asks before it replaces a file.
    return QFileDialog::getSaveFileName(this, QStringLiteral("Write the calibration page to"),
                                        suggested, QStringLiteral("PDF page (*.pdf)"));
}

// A PDF printer's page goes to a file of its own, so that the scale written last is kept.
std::optional<TCalibrationPage> TFormGraduator::PrintCalibrationPageOnPrinter() {
    TurnPrinterAsTheScale();
    QPrinter& printer = Printer_->QtPrinter();
    if (printer.outputFormat() != QPrinter::PdfFormat)
        return PrintCalibrationPage(*Printer_, OrientationIndex());
    const QString scaleFile = printer.outputFileName();
    const QDir folder =
        scaleFile.isEmpty() ? QDir(Lasting_->LastFolder()) : QFileInfo(scaleFile).dir();
    const QString suggested = folder.filePath(QStringLiteral("calibration.pdf"));
    const QString path = CalibrationFileChooser_ ? CalibrationFileChooser_(suggested)
                                                 : AskForCalibrationFile(suggested);
    if (path.isEmpty())
        return std::nullopt;
    printer.setOutputFileName(path);
    const auto restore = qScopeGuard([&] { printer.setOutputFileName(scaleFile); });
    return PrintCalibrationPage(*Printer_, OrientationIndex());
}

void TFormGraduator::SetCalibrationFileChooser(TCalibrationFileChooser chooser) {
    CalibrationFileChooser_ = std::move(chooser);
}

void TFormGraduator::CalibrateClick() {
    const std::optional<TCalibrationPage> printed = PrintCalibrationPageOnPrinter();
    if (!printed)
        return;
    const TCalibrationPage& page = *printed;
    const std::optional<TPrinterCalibration> calibration =
        CalibrationChooser_ ? CalibrationChooser_(page) : AskForCalibration(page);
    // A chooser that skips the dialog's check still cannot keep a page scaled to fit.
    if (!calibration)
        return;
    const QString refusal = calibration->Refusal();
    if (!refusal.isEmpty())
        throw EScaleError(refusal.toStdString());
    Lasting_->SetCalibration(PrinterName(), *calibration);
    RepaintPageChange();
}

void TFormGraduator::RadiusClick() {
    // While it fits the page, the box offers the radius the preview shows.
    std::optional<double> fitted;
    if (Scale().MadeToMeasure() && !Scale().Exact.RadiusMm && PagePreview_.Layout())
        fitted = PagePreview_.Layout()->Radius();
    TRadiusDialog dialog(Scale().Exact.RadiusMm, fitted, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    TExactSettings settings = Scale().Exact;
    settings.RadiusMm = dialog.RadiusMm();
    SetExactSettings(settings);
}

void TFormGraduator::LineWidthClick() {
    bool accepted = false;
    const double width = QInputDialog::getDouble(
        this, QStringLiteral("Line width"), QStringLiteral("Line width of the scale:"),
        Scale().Exact.LineWidthMm, TExactSettings::MinimumLineWidthMm,
        TExactSettings::MaximumLineWidthMm, 2, &accepted, Qt::WindowFlags(), 0.01);
    if (!accepted)
        return;
    TExactSettings settings = Scale().Exact;
    settings.LineWidthMm = width;
    SetExactSettings(settings);
}

// The arc drawn made to measure; the instrument's own arc clears the choice, so that the
// instrument type chooses it again. An arc the drawing cannot take is refused with the reason
// the exporter gives, and nothing changes.
void TFormGraduator::ArcSpanClick() {
    const double own = 2 * InstrumentHalfArc(Options().InstrumentType);
    const double current = Scale().Exact.Design.ArcDeg > 0 ? Scale().Exact.Design.ArcDeg : own;
    bool accepted = false;
    // Wider than the drawing takes, so that a refused arc is told, not clipped as it is typed.
    const double arc = QInputDialog::getDouble(
        this, QStringLiteral("Arc span"),
        QStringLiteral("Arc drawn, in degrees (made to measure; %1 is the instrument's own):")
            .arg(own),
        current, 1, 360, 1, &accepted, Qt::WindowFlags(), 0.5);
    if (!accepted)
        return;
    TScaleDescription scale = Scale();
    scale.Exact.Design.ArcDeg = arc == own ? 0 : arc;
    RefuseWhatCannotBeDrawn(scale);
    SetExactSettings(scale.Exact);
}

void TFormGraduator::MadeToMeasureSettingsClick() {
    TMadeToMeasureDialog dialog(Scale(), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    SetScale(dialog.Scale());
}

void TFormGraduator::RefuseWhatCannotBeDrawn(const TScaleDescription& scale) {
    const QStringList refusals = TMadeToMeasureDialog::Refusals(scale);
    if (!refusals.isEmpty())
        throw EScaleError(refusals.first().toStdString());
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
        scale.Orientation =
            RGPrintOrientation->ItemIndex() == 1 ? QPageLayout::Landscape : QPageLayout::Portrait;
    });
}

int TFormGraduator::OrientationIndex() const {
    return Scale().Orientation == QPageLayout::Landscape ? 1 : 0;
}

void TFormGraduator::CBMirrorSextantClick() {
    TakePanel();
    RepaintPreview();
}

void TFormGraduator::ComboTipoInstrumentoChange() {
    TakePanel();
    RepaintPreview();
}

void TFormGraduator::CB_CDSextantClick() {
    TakePanel();
    RepaintPreview();
    EdDivGrau->setValue(CB_CDSextant->isChecked() ? 1 : 3);
}

// The page turns in the made-to-measure preview only.
void TFormGraduator::RGPrintOrientationClick() {
    TakePanel();
    RepaintPageChange();
}

void TFormGraduator::SetFontChooser(TFontChooser chooser) {
    FontChooser_ = std::move(chooser);
}

std::optional<TFont> TFormGraduator::ChooseFontWithDialog(const TFont& current) {
    FontDialog1->SetFont(current);
    if (FontDialog1->exec() != QDialog::Accepted)
        return std::nullopt;
    return FontDialog1->Font();
}

void TFormGraduator::BFontClick() {
    // An empty chooser would end in "Use only true type fonts", which misleads.
    const QString missingFonts = MissingFontsMessage(ScaleMaker->Font);
    if (!missingFonts.isEmpty())
        throw EScaleError(missingFonts.toStdString());
    const std::optional<TFont> chosen = FontChooser_(ScaleMaker->Font);
    if (!chosen)
        return;
    ScaleMaker->SetFont(*chosen);
    Edit([this](TScaleDescription& scale) { scale.Font = ScaleMaker->Font; });
    RepaintPreview();
}

void TFormGraduator::SetExportChooser(TExportChooser chooser) {
    ExportChooser_ = std::move(chooser);
}

TExportOptions TFormGraduator::ExportOptionsFor(const TExportChoice& choice) const {
    TExportOptions options;
    options.Format = choice.Format;
    options.Output = choice.Path;
    options.Description = Scale();
    TScaleDescription& scale = options.Description;
    // A cutter's DXF exists only made to measure.
    if (choice.Format == TExportFormat::Dxf)
        scale.Geometry = TGeometry::MadeToMeasure;
    const bool madeToMeasure = Scale().MadeToMeasure();
    if (TakesTextMode(choice.Format, madeToMeasure))
        scale.Exact.TextMode = choice.TextMode;
    if (TakesHairline(choice.Format, madeToMeasure) && choice.Hairline)
        scale.Exact.LineWidthMm = TExactSettings::HairlineWidthMm;
    if (choice.Format != TExportFormat::Pdf && !options.Exact())
        scale.Dpi = qRound(ScreenPixelsPerInch_);
    // The classic image is the preview as it stands.
    scale.Image.Width = PaintBox1->width();
    scale.Image.Height = PaintBox1->height();
    return options;
}

void TFormGraduator::ExportClick() {
    const std::optional<TExportChoice> choice =
        ExportChooser_ ? ExportChooser_()
                       : ChooseExport(this, Scale().Exact.TextMode,
                                      Scale().Exact.LineWidthMm == TExactSettings::HairlineWidthMm,
                                      Scale().MadeToMeasure());
    if (!choice)
        return;
    ExportWithProgress(this, ExportOptionsFor(*choice));
}

std::optional<QString> TFormGraduator::LegibilityWarning() {
    TurnPrinterAsTheScale();
    const TPrinter& printer = *Printer_;
    const int dpi = printer.VerticalResolution();
    // A drawing that fails says so when it is printed.
    try {
        if (!Scale().MadeToMeasure())
            return TLegibility::ClassicWarning(Options(), printer.PageWidth(), printer.PageHeight(),
                                               dpi);
        ApplyScaleOptions(*ScaleMaker, Options());
        TExactSettings printed = PrintedExactSettings();
        printed.DrumMayTakeItsOwnPage = true;
        const TExactScale scale(*ScaleMaker, printed, printer.PageFrame());
        return TLegibility::ExactWarning(scale, Options().MirrorSextant, dpi,
                                         Scale().Exact.LineWidthMm);
    } catch (const EScaleError&) {
        return std::nullopt;
    }
}

void TFormGraduator::ShowLegibility() {
    const std::optional<QString> warning = LegibilityWarning();
    LLegibility->setText(warning.value_or(QString()));
    LLegibility->setVisible(warning.has_value());
}

void TFormGraduator::BPrintClick() {
    ShowLegibility();
    // A print that fails says why in its own box; the line speaks only of what was printed.
    auto hideWarning = qScopeGuard([this] { LLegibility->hide(); });
    TurnPrinterAsTheScale();
    PrintOn(*Printer_);
    hideWarning.dismiss();
}

void TFormGraduator::PrintOn(TPrinter& printer) {
    if (Scale().MadeToMeasure()) {
        PrintExactScale(*ScaleMaker, Options(), PrintedExactSettings(), OrientationIndex(), printer,
                        &PreviewSurface());
        return;
    }
    PrintScale(*ScaleMaker, Options(), OrientationIndex(), printer, &PreviewSurface());
}

std::unique_ptr<QPrintPreviewDialog> TFormGraduator::CreatePrintPreview() {
    TurnPrinterAsTheScale();
    auto dialog = std::make_unique<QPrintPreviewDialog>(&Printer_->QtPrinter(), this);
    PreviewFailure_ = nullptr;
    // Qt's signal cannot carry an exception: the last failure waits until the dialog closes.
    connect(dialog.get(), &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* printer) {
        // The preview's own buttons turn its printer's page: the scale follows them.
        FollowPrinterPage();
        try {
            TPreviewPrinter preview(*printer);
            PrintOn(preview);
            PreviewFailure_ = nullptr;
        } catch (...) {
            PreviewFailure_ = std::current_exception();
        }
    });
    return dialog;
}

void TFormGraduator::PrintPreviewClick() {
    const std::unique_ptr<QPrintPreviewDialog> dialog = CreatePrintPreview();
    dialog->exec();
    // The preview may have turned the page; the window's preview follows it.
    RepaintPageChange();
    if (PreviewFailure_)
        std::rethrow_exception(std::exchange(PreviewFailure_, nullptr));
}

// The printer prints the scale's paper in the scale's orientation, and the dialogs open on
// them; what the dialogs choose comes back to the scale, so that the panel's orientation is
// the one there is.
void TFormGraduator::TurnPrinterAsTheScale() {
    QPrinter& printer = Printer_->QtPrinter();
    if (printer.pageLayout().pageSize().id() != Scale().Paper)
        printer.setPageSize(QPageSize(Scale().Paper));
    Printer_->SetOrientation(Scale().Orientation == QPageLayout::Landscape
                                 ? TPrinterOrientation::Landscape
                                 : TPrinterOrientation::Portrait);
}

void TFormGraduator::FollowPrinterPage() {
    const QPageLayout page = Printer_->QtPrinter().pageLayout();
    Edit([&](TScaleDescription& scale) {
        // A size of the user's own has no name to keep.
        if (page.pageSize().id() != QPageSize::Custom)
            scale.Paper = page.pageSize().id();
        scale.Orientation = page.orientation();
    });
    ShowScale();
}

void TFormGraduator::BPrinterSetupClick() {
    TurnPrinterAsTheScale();
    if (ShowPrinterSetupDialog(*Printer_, this))
        FollowPrinterPage();
    RepaintPageChange();
}

void TFormGraduator::BPrinterClick() {
    TurnPrinterAsTheScale();
    if (ShowPrinterChoiceDialog(*Printer_, this))
        FollowPrinterPage();
    RepaintPageChange();
}

void TFormGraduator::ConnectFileCommands() {
    connect(ActionNew, &QAction::triggered, this, &TFormGraduator::NewClick);
    connect(ActionOpen, &QAction::triggered, this, &TFormGraduator::OpenClick);
    connect(ActionSave, &QAction::triggered, this, &TFormGraduator::SaveClick);
    connect(ActionSaveAs, &QAction::triggered, this, &TFormGraduator::SaveAsClick);
    connect(MenuOpenRecent, &QMenu::aboutToShow, this, &TFormGraduator::ShowRecentFiles);
}

void TFormGraduator::SetOpenFileChooser(TFileChooser chooser) {
    OpenFileChooser_ = std::move(chooser);
}

void TFormGraduator::SetSaveFileChooser(TFileChooser chooser) {
    SaveFileChooser_ = std::move(chooser);
}

void TFormGraduator::SetChangesChooser(TChangesChooser chooser) {
    ChangesChooser_ = std::move(chooser);
}

QString TFormGraduator::AskForFile(bool save, const QString& start) {
    const TFileChooser& chooser = save ? SaveFileChooser_ : OpenFileChooser_;
    if (chooser)
        return chooser(start);
    const QString filter = QStringLiteral("Graduator scale (*.%1)").arg(ScaleFile::Suffix);
    // Qt's save dialog asks before it replaces a file.
    return save
               ? QFileDialog::getSaveFileName(this, QStringLiteral("Save the scale"), start, filter)
               : QFileDialog::getOpenFileName(this, QStringLiteral("Open a scale"), start, filter);
}

QMessageBox::StandardButton TFormGraduator::AskAboutChanges(const QString& name) {
    if (ChangesChooser_)
        return ChangesChooser_(name);
    return QMessageBox::warning(
        this, QStringLiteral("Graduator"),
        QStringLiteral("The scale \"%1\" has changes that are not saved.").arg(name),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
}

bool TFormGraduator::MayLoseChanges() {
    if (!Document_.Modified())
        return true;
    switch (AskAboutChanges(Document_.DisplayName())) {
    case QMessageBox::Save:
        return SaveClick();
    case QMessageBox::Discard:
        return true;
    default:
        return false;
    }
}

void TFormGraduator::NewClick() {
    if (!MayLoseChanges())
        return;
    ShowNotice(QString());
    TScaleDocument fresh;
    // The start values' font is the maker's own: no check of the installed faces is needed.
    if (fresh.Scale().Font != ScaleMaker->Font)
        ScaleMaker->SetFont(fresh.Scale().Font);
    Document_ = fresh;
    ShowScale();
    ShowTitle();
    PageView_.Fit();
    RepaintPreview();
}

void TFormGraduator::OpenClick() {
    if (!MayLoseChanges())
        return;
    const QString path = AskForFile(false, Lasting_->LastFolder());
    if (!path.isEmpty())
        OpenFile(path);
}

void TFormGraduator::OpenFile(const QString& path) {
    TScaleDocument opened;
    const QStringList warnings = opened.Open(path);
    if (opened.Scale().Font != ScaleMaker->Font) {
        try {
            ScaleMaker->SetFont(opened.Scale().Font);
        } catch (const EScaleError& refusal) {
            throw EScaleFileError(
                QStringLiteral("%1: %2").arg(path, QString::fromUtf8(refusal.what())));
        }
    }
    Document_ = opened;
    ShowScale();
    ShowTitle();
    PageView_.Fit();
    RepaintPreview();
    for (const QString& warning : warnings)
        QTextStream(stderr) << QStringLiteral("graduator: warning: ") << warning
                            << QLatin1Char('\n');
    ShowNotice(warnings.join(QLatin1Char('\n')));
    Lasting_->AddRecentFile(QFileInfo(path).absoluteFilePath());
    Lasting_->SetLastFolder(QFileInfo(path).absolutePath());
}

bool TFormGraduator::SaveClick() {
    if (Document_.FilePath().isEmpty())
        return SaveAsClick();
    SaveTo(Document_.FilePath());
    return true;
}

bool TFormGraduator::SaveAsClick() {
    const QString start =
        Document_.FilePath().isEmpty()
            ? QDir(Lasting_->LastFolder()).filePath(QStringLiteral("scale.") + ScaleFile::Suffix)
            : Document_.FilePath();
    QString path = AskForFile(true, start);
    if (path.isEmpty())
        return false;
    if (QFileInfo(path).suffix().isEmpty())
        path += QLatin1Char('.') + ScaleFile::Suffix;
    SaveTo(path);
    return true;
}

void TFormGraduator::SaveTo(const QString& path) {
    Document_.SaveAs(path);
    ShowTitle();
    Lasting_->AddRecentFile(QFileInfo(path).absoluteFilePath());
    Lasting_->SetLastFolder(QFileInfo(path).absolutePath());
}

void TFormGraduator::ShowRecentFiles() {
    MenuOpenRecent->clear();
    for (const QString& path : Lasting_->RecentFiles())
        connect(MenuOpenRecent->addAction(path), &QAction::triggered, this,
                [this, path] { OpenRecentFile(path); });
    if (MenuOpenRecent->isEmpty())
        MenuOpenRecent->addAction(QStringLiteral("No recent scales"))->setEnabled(false);
}

// A file that has gone leaves the list as it is refused.
void TFormGraduator::OpenRecentFile(const QString& path) {
    if (!MayLoseChanges())
        return;
    if (!QFileInfo::exists(path))
        Lasting_->RemoveRecentFile(path);
    OpenFile(path);
}
