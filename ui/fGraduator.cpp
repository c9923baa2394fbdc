// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/fGraduator.h"

#include "print/Printer.h"
#include "ui/DesignFont.h"
#include "ui/OverlayStatusBar.h"
#include "ui/PageControls.h"
#include "ui/PageViewInput.h"
#include "ui/PaintBox.h"
#include "ui/RadioGroup.h"
#include "ui/SpinEdit.h"

#include <QActionGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QMenuBar>
#include <QPageLayout>
#include <QPainter>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QTextStream>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {

// The window of the design, below the menu bar.
constexpr QSize DesignSize(551, 575);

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
    EditActions = AddEditMenu(MenuBar, Document_.UndoStack());
    connect(&Document_, &TScaleDocument::Restored, this, &TFormGraduator::ShowChangedScale);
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
    ViewActions = AddViewMenu(MenuBar, PageView_, PagePreview_, PaintBox1);
    ViewActions.SetEnabled(false, PagePreview_);
    HelpActions = AddHelpMenu(MenuBar, this);
    PageControls = new TPageControls(ViewActions, this);
    PageControls->hide();
    // Laid over the preview, so that a message never moves the drawing under it.
    StatusBar = new TOverlayStatusBar(PaintBox1);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(MenuBar);
    layout->addWidget(PanelMenu);
    LLegibility = MakeLineUnderPanel(QStringLiteral("LLegibility"), this);
    layout->addWidget(LLegibility);
    LNotice = MakeLineUnderPanel(QStringLiteral("LNotice"), this);
    layout->addWidget(LNotice);
    layout->addWidget(PageControls);
    layout->addWidget(PaintBox1, 1);

    NameControls();
    DescribeControls();
    HoldMinimumSize();
    ConnectHandlers();
    SetTabOrder();
    FormCreate();
}

TFormGraduator::~TFormGraduator() = default;

void TFormGraduator::CreateMenuBar() {
    MenuBar = new QMenuBar(this);
    // Inside the window on every desktop, so that the panel and the preview keep their places.
    MenuBar->setNativeMenuBar(false);

    QMenu* file = MenuBar->addMenu(tr("&File"));
    CreateFileMenu(file);
    ActionPrint = file->addAction(QStringLiteral("&Print scale"));
    ActionPrint->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    ActionPrintPreview = file->addAction(tr("Print pre&view…"));
    ActionPrintPreview->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    ActionExport = file->addAction(tr("&Export…"));
    ActionExport->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    ActionCalibrate = file->addAction(QStringLiteral("&Calibrate printer\u2026"));
    file->addSeparator();
    ActionQuit = file->addAction(tr("&Quit"));
    ActionQuit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

    QMenu* scale = MenuBar->addMenu(tr("&Scale"));
    auto* geometry = new QActionGroup(this);
    ActionClassic = AddCheckableAction(scale, geometry, tr("&Classic (pixel grid)"));
    ActionMadeToMeasure = AddCheckableAction(scale, geometry, tr("&Made to measure"));
    ActionClassic->setChecked(true);
    scale->addSeparator();
    ActionRadius = scale->addAction(tr("&Radius…"));
    ActionLineWidth = scale->addAction(tr("&Line width…"));
    ActionArcSpan = scale->addAction(tr("&Arc span…"));
    ActionCheckRuler = scale->addAction(tr("Chec&k ruler"));
    ActionCheckRuler->setCheckable(true);
    ActionMadeToMeasureSettings = scale->addAction(tr("Made-to-measure &settings…"));
    scale->addSeparator();
    // The Font.. button takes no focus, so the keyboard reaches the font here.
    ActionFont = scale->addAction(tr("&Font…"));
}

void TFormGraduator::FormCreate() {
    ScaleMaker = std::make_unique<TSextantScaleMaker>();
    ScaleMaker->Canvas = &PreviewCanvas_;
    ComboTipoInstrumento->setCurrentIndex(2);
    ShowMissingFonts();
    OpenLastingSettings();
    ShowTitle();
}

TSystemPrinter& TFormGraduator::ThePrinter() const {
    if (!Printer_)
        Printer_ = std::make_unique<TSystemPrinter>();
    return *Printer_;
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
    ExportNotesOf_.reset();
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

void TFormGraduator::SetScale(const TScaleDescription& scale, const QString& nameOfSeveral) {
    if (scale.Font != ScaleMaker->Font)
        ScaleMaker->SetFont(scale.Font);
    const TScaleDescription previous = Scale();
    Document_.Change(scale, nameOfSeveral);
    ShowChangedScale(previous);
}

void TFormGraduator::ShowChangedScale(const TScaleDescription& previous) {
    // Undo brings back a font the maker had before, which was taken then.
    if (Scale().Font != ScaleMaker->Font)
        ScaleMaker->SetFont(Scale().Font);
    ShowScale();
    ShowTitle();
    if (Scale().Geometry != previous.Geometry)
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
        ShowOrientation(scale.Orientation);
    }
    // The geometry's actions are not held: their group keeps one checked only as it hears of
    // them, and SetMadeToMeasure takes the geometry the scale has already as no change.
    const QSignalBlocker ruler(ActionCheckRuler);
    (scale.MadeToMeasure() ? ActionMadeToMeasure : ActionClassic)->setChecked(true);
    ActionCheckRuler->setChecked(scale.MadeToMeasure() ? scale.Exact.CheckRuler
                                                       : scale.Scale.CheckRuler);
    PageViewInput_->SetEnabled(scale.MadeToMeasure());
    ViewActions.SetEnabled(scale.MadeToMeasure(), PagePreview_);
    PageControls->setVisible(scale.MadeToMeasure());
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
