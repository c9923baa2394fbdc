// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/MadeToMeasureDialog.h"

#include "engine/scale/ScaleChecks.h"
#include "ui/ControlDescription.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>

namespace {

// The papers offered; the scale's own is added when it is another.
const QPageSize::PageSizeId Papers[] = {
    QPageSize::A5, QPageSize::A4,     QPageSize::A3,    QPageSize::A2,     QPageSize::A1,
    QPageSize::A0, QPageSize::Letter, QPageSize::Legal, QPageSize::Ledger,
};

// The box keeps its value within low and high; the suffix follows the number, as in "12.5 mm".
QDoubleSpinBox* NumberBox(double low, double high, int decimals, const QString& suffix,
                          QWidget* parent) {
    auto* box = new QDoubleSpinBox(parent);
    box->setRange(low, high);
    box->setDecimals(decimals);
    box->setSuffix(suffix);
    return box;
}

// The widgets sit left to right with no margins, so the row lines up with the form's other fields.
// The closing stretch keeps them at their natural width on the left.
QWidget* Row(QWidget* parent, std::initializer_list<QWidget*> widgets) {
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QWidget* widget : widgets)
        layout->addWidget(widget);
    layout->addStretch();
    return row;
}

// findData gives -1 for data no item holds, and that falls back to the first item. ShowScale
// appends any missing vernier step or paper before it looks them up, so only the other boxes can
// fall back.
int IndexOfData(const QComboBox* box, const QVariant& data) {
    return std::max(0, box->findData(data));
}

} // namespace

// Given_ keeps the whole description, so Scale() hands back unchanged whatever the dialog does not
// show. ShowScale's setChecked calls reach FollowChoices only for a box that changes state, and so
// the last call sets every field's enabled state in all cases.
TMadeToMeasureDialog::TMadeToMeasureDialog(const TScaleDescription& scale, QWidget* parent)
    : QDialog(parent), Given_(scale) {
    setWindowTitle(tr("Made-to-measure settings"));
    CreateFields();
    ShowScale(scale);
    FollowChoices();
}

// Each field wider than what is drawn, so that the checks, not the field, refuse a value.
void TMadeToMeasureDialog::CreateFields() {
    // Both radio buttons end up in the same row widget, so Qt's auto-exclusive radio buttons work
    // them as a pair.
    FitToPage = new QRadioButton(tr("Fit to page"), this);
    GivenRadius = new QRadioButton(tr("Radius:"), this);
    Radius = NumberBox(1, 10 * TExactSettings::MaximumRadiusMm, 1, QStringLiteral(" mm"), this);
    Hairline = new QCheckBox(tr("Hairline (0.001 mm) for laser cutting"), this);
    LineWidth = NumberBox(0.001, 10, 3, QStringLiteral(" mm"), this);
    LineWidth->setSingleStep(0.01);
    OwnArc = new QCheckBox(tr("The instrument's own"), this);
    ArcSpan = NumberBox(1, 360, 1, QStringLiteral("\u00b0"), this);
    ArcSpan->setSingleStep(0.5);
    VernierStep = new QComboBox(this);
    // Each item carries its step in seconds as data, which Scale() reads back. Sixty shows as one
    // minute (1′), and any other step shows in seconds, as in 30″.
    for (const int seconds : VernierSteps())
        VernierStep->addItem(seconds == 60 ? QStringLiteral("1\u2032")
                                           : QStringLiteral("%1\u2033").arg(seconds),
                             seconds);
    Drum = new QCheckBox(tr("Micrometer drum (whole degrees on the arc)"), this);
    DrumDiameter =
        NumberBox(1, 10 * TDrumSettings::MaximumDiameterMm, 1, QStringLiteral(" mm"), this);
    DrumVernier = new QComboBox(this);
    // The data is the drum vernier's number of divisions; 0 stands for none.
    DrumVernier->addItem(tr("None"), 0);
    DrumVernier->addItem(tr("0.2′ (5 divisions)"), 5);
    DrumVernier->addItem(tr("0.1′ (10 divisions)"), 10);
    CheckRuler = new QCheckBox(tr("100 mm check ruler"), this);
    TextMode = new QComboBox(this);
    TextMode->addItem(tr("Text"), static_cast<int>(TTextMode::Text));
    TextMode->addItem(tr("Glyph outlines"), static_cast<int>(TTextMode::Outline));
    TextMode->addItem(tr("Single strokes (engraving)"), static_cast<int>(TTextMode::Stroke));
    Tile = new QCheckBox(tr("Larger than the paper: over several pages"), this);
    Layout = new QComboBox(this);
    Layout->addItem(tr("The whole page about the centre"),
                    static_cast<int>(TScaleLayout::WholePage));
    Layout->addItem(tr("The graduated band alone, as large as the paper allows"),
                    static_cast<int>(TScaleLayout::Band));
    VernierPiece = new QComboBox(this);
    VernierPiece->addItem(tr("None"), static_cast<int>(TVernierPiece::Off));
    VernierPiece->addItem(tr("Beside the arc's (to glue on the index arm)"),
                          static_cast<int>(TVernierPiece::On));
    VernierPiece->addItem(tr("Instead of the arc's"), static_cast<int>(TVernierPiece::Only));
    CutLines = new QCheckBox(tr("Outline the band to cut it out"), this);
    Reversed = new QCheckBox(tr("Mirror-reversed (toner transfer, film)"), this);
    Negative = new QCheckBox(tr("Negative: white on black (etching mask)"), this);
    Paper = new QComboBox(this);
    // Each paper shows Qt's name for its size and carries its QPageSize id as data.
    for (const QPageSize::PageSizeId id : Papers)
        Paper->addItem(QPageSize::name(id), static_cast<int>(id));
    Orientation = new QComboBox(this);
    Orientation->addItem(tr("Portrait"), static_cast<int>(QPageLayout::Portrait));
    Orientation->addItem(tr("Landscape"), static_cast<int>(QPageLayout::Landscape));
    // The label stays hidden until accept() finds reasons to refuse the settings.
    Refusal = new QLabel(this);
    Refusal->setObjectName(QStringLiteral("Refusal"));
    Refusal->setWordWrap(true);
    Refusal->setStyleSheet(QStringLiteral("color: #8b0000"));
    Refusal->hide();

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // OK goes to this class's accept(), so the checks run before the dialog closes. Cancel closes
    // it without them.
    connect(buttons, &QDialogButtonBox::accepted, this, &TMadeToMeasureDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // These four boxes decide which other fields can be edited, so each of their toggles runs
    // FollowChoices again.
    for (QAbstractButton* choice :
         {static_cast<QAbstractButton*>(GivenRadius), static_cast<QAbstractButton*>(Hairline),
          static_cast<QAbstractButton*>(OwnArc), static_cast<QAbstractButton*>(Drum)})
        connect(choice, &QAbstractButton::toggled, this, &TMadeToMeasureDialog::FollowChoices);

    auto* layout = new QFormLayout(this);
    layout->addRow(tr("Arc radius:"), Row(this, {FitToPage, GivenRadius, Radius}));
    layout->addRow(tr("Line width:"), Row(this, {LineWidth, Hairline}));
    layout->addRow(tr("Arc span:"), Row(this, {ArcSpan, OwnArc}));
    layout->addRow(tr("Vernier step:"), VernierStep);
    layout->addRow(tr("Drum:"), Drum);
    layout->addRow(tr("Drum diameter:"), DrumDiameter);
    layout->addRow(tr("Drum vernier:"), DrumVernier);
    layout->addRow(tr("Check ruler:"), CheckRuler);
    layout->addRow(tr("Labels:"), TextMode);
    layout->addRow(tr("Tiling:"), Tile);
    layout->addRow(tr("Layout:"), Layout);
    layout->addRow(tr("Vernier piece:"), VernierPiece);
    layout->addRow(tr("Cut lines:"), CutLines);
    layout->addRow(tr("Page:"), Row(this, {Reversed, Negative}));
    layout->addRow(tr("Paper:"), Row(this, {Paper, Orientation}));
    layout->addRow(Refusal);
    layout->addRow(buttons);
    // DescribeFields runs only once every field it names exists.
    DescribeFields();
}

void TMadeToMeasureDialog::DescribeFields() {
    // The ranges in the texts come from the same constants the checks use, so the stated limits
    // match what is refused.
    const std::pair<QWidget*, std::pair<QString, QString>> fields[] = {
        {FitToPage,
         {tr("Fit to page"),
          tr("The largest radius at which the whole scale fits the printable area")}},
        {GivenRadius, {tr("Radius of your own"), tr("Draw the arc at the radius beside")}},
        {Radius,
         {tr("Radius in millimetres"), tr("The arc's radius, from %1 to %2 mm")
                                           .arg(TExactSettings::MinimumRadiusMm)
                                           .arg(TExactSettings::MaximumRadiusMm)}},
        {LineWidth,
         {tr("Line width in millimetres"), tr("The width of every line, from %1 to %2 mm")
                                               .arg(TExactSettings::MinimumLineWidthMm)
                                               .arg(TExactSettings::MaximumLineWidthMm)}},
        {Hairline,
         {tr("Hairline"), tr("Every line 0.001 mm wide, which many laser cutters take as a cut")}},
        {ArcSpan,
         {tr("Arc span in degrees"),
          tr("The arc drawn, from %1 to %2 degrees; its reading range must be whole degrees")
              .arg(TArcDesign::MinimumArcDeg)
              .arg(TArcDesign::MaximumArcDeg)}},
        {OwnArc, {tr("The instrument's own arc"), tr("The arc of the chosen instrument type")}},
        {VernierStep,
         {tr("Vernier step"), tr("What the vernier reads to, from one minute down to 6 seconds")}},
        {Drum,
         {tr("Micrometer drum"),
          tr("Whole degrees on the arc and the minutes on a drum drawn beside it")}},
        {DrumDiameter,
         {tr("Drum diameter in millimetres"), tr("The drum's diameter, from %1 to %2 mm")
                                                  .arg(TDrumSettings::MinimumDiameterMm)
                                                  .arg(TDrumSettings::MaximumDiameterMm)}},
        {DrumVernier,
         {tr("Drum vernier"), tr("A fixed vernier beside the drum's index, to a fifth or a "
                                 "tenth of a minute")}},
        {CheckRuler,
         {tr("Check ruler"), tr("Bars of 100 mm ticked every millimetre, to check the printed "
                                "size with a steel rule")}},
        {TextMode,
         {tr("Labels"), tr("The numbers as text in the font, as the outlines of its glyphs, or "
                           "as single strokes for engraving")}},
        {Tile,
         {tr("Tiling"), tr("A scale larger than the paper is printed over several pages, with "
                           "register marks to glue them together")}},
        {Layout,
         {tr("Layout"), tr("The whole page about the arc's centre, or the graduated band alone "
                           "turned to the largest radius the paper allows")}},
        {VernierPiece,
         {tr("Vernier piece"), tr("The vernier drawn again as a piece of its own, to cut out and "
                                  "glue on the index arm")}},
        {CutLines,
         {tr("Cut lines"), tr("The band's outline at a margin around the ink, dashed on paper, "
                              "on the layer cut of a drawing")}},
        {Reversed,
         {tr("Mirror-reversed"), tr("The whole page reversed left to right, for toner transfer "
                                    "or printing on the back of a film")}},
        {Negative, {tr("Negative"), tr("White lines on a black page, for a photo-etching mask")}},
        {Paper, {tr("Paper"), tr("The paper the scale is printed on")}},
        {Orientation,
         {tr("Orientation"), tr("The paper upright (portrait) or across "
                                "(landscape)")}},
    };
    // Each field's short name and longer description go to DescribeControl.
    for (const auto& [field, text] : fields)
        DescribeControl(field, text.first, text.second);
    Refusal->setAccessibleName(tr("Why the settings are refused"));
}

void TMadeToMeasureDialog::ShowScale(const TScaleDescription& scale) {
    const TExactSettings& exact = scale.Exact;
    (exact.RadiusMm ? GivenRadius : FitToPage)->setChecked(true);
    // With fit to page, the radius field shows 100 mm, so choosing a radius of your own starts
    // from that value.
    Radius->setValue(exact.RadiusMm.value_or(100));
    const bool hairline = exact.LineWidthMm == TExactSettings::HairlineWidthMm;
    Hairline->setChecked(hairline);
    // When the scale uses a hairline, the width field shows the default width instead of 0.001 mm,
    // so unticking Hairline offers an ordinary width.
    LineWidth->setValue(hairline ? TExactSettings().LineWidthMm : exact.LineWidthMm);
    // An arc of 0 degrees stands for the instrument's own arc.
    OwnArc->setChecked(exact.Design.ArcDeg == 0);
    // An instrument beyond the presets is refused at OK; its field offers the sextant's arc.
    const TInstrumentType instrument =
        scale.Scale.InstrumentType <= 2 ? scale.Scale.InstrumentType : 0;
    ArcSpan->setValue(ArcDrawn(instrument, exact.Design));
    // A step the list lacks, say 45 seconds, is added as "45″", so the scale's own step is shown
    // instead of the first item.
    if (VernierStep->findData(exact.Design.VernierStepSeconds) < 0)
        VernierStep->addItem(QStringLiteral("%1\u2033").arg(exact.Design.VernierStepSeconds),
                             exact.Design.VernierStepSeconds);
    VernierStep->setCurrentIndex(IndexOfData(VernierStep, exact.Design.VernierStepSeconds));
    Drum->setChecked(exact.Drum.has_value());
    // Without a drum, the drum fields show the default drum, which is what ticking Drum then
    // starts from.
    const TDrumSettings drum = exact.Drum.value_or(TDrumSettings());
    DrumDiameter->setValue(drum.DiameterMm);
    DrumVernier->setCurrentIndex(IndexOfData(DrumVernier, drum.VernierDivisions));
    CheckRuler->setChecked(exact.CheckRuler);
    TextMode->setCurrentIndex(IndexOfData(TextMode, static_cast<int>(exact.TextMode)));
    Tile->setChecked(exact.Tile);
    Layout->setCurrentIndex(IndexOfData(Layout, static_cast<int>(exact.Layout)));
    VernierPiece->setCurrentIndex(IndexOfData(VernierPiece, static_cast<int>(exact.VernierPiece)));
    CutLines->setChecked(exact.CutLines);
    Reversed->setChecked(exact.Reversed);
    Negative->setChecked(exact.Negative);
    // A paper outside Papers, such as the scale's B5, is appended so that it can still be chosen.
    if (Paper->findData(static_cast<int>(scale.Paper)) < 0)
        Paper->addItem(QPageSize::name(scale.Paper), static_cast<int>(scale.Paper));
    Paper->setCurrentIndex(IndexOfData(Paper, static_cast<int>(scale.Paper)));
    Orientation->setCurrentIndex(IndexOfData(Orientation, static_cast<int>(scale.Orientation)));
}

// The enabled states follow the rules that Scale() applies: a disabled field's value is never read
// into the scale.
void TMadeToMeasureDialog::FollowChoices() {
    Radius->setEnabled(GivenRadius->isChecked());
    LineWidth->setEnabled(!Hairline->isChecked());
    ArcSpan->setEnabled(!OwnArc->isChecked());
    // With a drum, Scale() sets the vernier step to one minute, so the step field has nothing to
    // set.
    VernierStep->setEnabled(!Drum->isChecked());
    DrumDiameter->setEnabled(Drum->isChecked());
    DrumVernier->setEnabled(Drum->isChecked());
}

TScaleDescription TMadeToMeasureDialog::Scale() const {
    // Everything the dialog does not show is carried over from Given_ unchanged.
    TScaleDescription scale = Given_;
    TExactSettings& exact = scale.Exact;
    // The radius is cleared first and set only for a radius of your own; an empty radius means fit
    // to page.
    exact.RadiusMm.reset();
    if (GivenRadius->isChecked())
        exact.RadiusMm = Radius->value();
    exact.LineWidthMm =
        Hairline->isChecked() ? TExactSettings::HairlineWidthMm : LineWidth->value();
    exact.Design.ArcDeg = OwnArc->isChecked() ? 0 : ArcSpan->value();
    // A drum reads the minutes: the arc's vernier step is the minute's.
    exact.Design.VernierStepSeconds =
        Drum->isChecked() ? TArcDesign::MinuteSeconds : VernierStep->currentData().toInt();
    // Cleared first, so unticking Drum removes any drum the scale had.
    exact.Drum.reset();
    if (Drum->isChecked())
        exact.Drum = TDrumSettings{DrumDiameter->value(), DrumVernier->currentData().toInt()};
    exact.CheckRuler = CheckRuler->isChecked();
    exact.TextMode = static_cast<TTextMode>(TextMode->currentData().toInt());
    exact.Tile = Tile->isChecked();
    exact.Layout = static_cast<TScaleLayout>(Layout->currentData().toInt());
    exact.VernierPiece = static_cast<TVernierPiece>(VernierPiece->currentData().toInt());
    exact.CutLines = CutLines->isChecked();
    exact.Reversed = Reversed->isChecked();
    exact.Negative = Negative->isChecked();
    // The item data turns back into the page size id and the orientation that ShowScale matched.
    scale.Paper = static_cast<QPageSize::PageSizeId>(Paper->currentData().toInt());
    scale.Orientation = static_cast<QPageLayout::Orientation>(Orientation->currentData().toInt());
    return scale;
}

// The settings are checked as the made-to-measure drawing takes them, whichever geometry the
// window shows now.
QStringList TMadeToMeasureDialog::Refusals(const TScaleDescription& scale) {
    // The copy's geometry is set to made-to-measure, so the checks apply to these settings even
    // when the window shows another geometry. Only the reason texts of the refusals are kept.
    TScaleDescription checked = scale;
    checked.Geometry = TGeometry::MadeToMeasure;
    QStringList reasons;
    for (const TRefusal& refusal : ScaleRefusals(checked, TDrawnOn::Page))
        reasons << refusal.Reason;
    return reasons;
}

// A refused scale leaves the dialog open with one reason per line. The label keeps those reasons
// until the next OK.
void TMadeToMeasureDialog::accept() {
    const QStringList refusals = Refusals(Scale());
    if (!refusals.isEmpty()) {
        Refusal->setText(refusals.join(QLatin1Char('\n')));
        Refusal->show();
        return;
    }
    // Reached only when the checks find no reason to refuse, so the caller gets a scale the
    // made-to-measure drawing takes.
    QDialog::accept();
}
