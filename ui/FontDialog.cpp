// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/FontDialog.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// The styles a TFont can hold, in the order bit 0 = italic, bit 1 = bold.
const char* const StyleNames[] = {
    QT_TRANSLATE_NOOP("TFontDialog", "Regular"), QT_TRANSLATE_NOOP("TFontDialog", "Italic"),
    QT_TRANSLATE_NOOP("TFontDialog", "Bold"), QT_TRANSLATE_NOOP("TFontDialog", "Bold Italic")};
// Bits of the style box's index, in StyleNames' order. Example: bold and italic give index 3,
// "Bold Italic".
constexpr int ItalicBit = 1;
constexpr int BoldBit = 2;

// Wide enough for a scale printed on a poster; the scale itself sets no limit.
constexpr int LargestSize = 1000;

// A small pixmap filled with the colour, used as the colour button's icon.
QIcon ColorSwatch(const QColor& color) {
    QPixmap swatch(24, 12);
    swatch.fill(color);
    return QIcon(swatch);
}

} // namespace

// Builds the widgets and connects every choice to ShowSample, so the sample follows each change.
// The family list stays empty until SetFont fills it.
TFontDialog::TFontDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Font"));

    FamilyList = new QListWidget(this);
    FamilyList->setObjectName(QStringLiteral("FamilyList"));
    StyleBox = new QComboBox(this);
    StyleBox->setObjectName(QStringLiteral("StyleBox"));
    for (const char* name : StyleNames)
        StyleBox->addItem(QCoreApplication::translate("TFontDialog", name));
    SizeBox = new QSpinBox(this);
    SizeBox->setObjectName(QStringLiteral("SizeBox"));
    SizeBox->setRange(1, LargestSize);
    SizeBox->setSuffix(QStringLiteral(" pt"));

    auto* effects = new QGroupBox(tr("Effects"), this);
    UnderlineBox = new QCheckBox(tr("&Underline"), effects);
    UnderlineBox->setObjectName(QStringLiteral("UnderlineBox"));
    StrikeOutBox = new QCheckBox(tr("Stri&keout"), effects);
    StrikeOutBox->setObjectName(QStringLiteral("StrikeOutBox"));
    ColorButton = new QPushButton(tr("&Colour..."), effects);
    ColorButton->setObjectName(QStringLiteral("ColorButton"));
    auto* effectsLayout = new QVBoxLayout(effects);
    effectsLayout->addWidget(UnderlineBox);
    effectsLayout->addWidget(StrikeOutBox);
    effectsLayout->addWidget(ColorButton);

    Sample = new QLabel(QStringLiteral("AaBbYyZz 0 10 20"), this);
    Sample->setObjectName(QStringLiteral("Sample"));
    Sample->setMinimumHeight(48);
    Sample->setAlignment(Qt::AlignCenter);

    Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);

    auto* form = new QFormLayout;
    form->addRow(tr("&Style:"), StyleBox);
    form->addRow(tr("Si&ze:"), SizeBox);
    auto* side = new QVBoxLayout;
    side->addLayout(form);
    side->addWidget(effects);
    side->addStretch(1);
    auto* choices = new QHBoxLayout;
    choices->addWidget(FamilyList, 1);
    choices->addLayout(side);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(choices, 1);
    layout->addWidget(Sample);
    layout->addWidget(Buttons);

    connect(Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(ColorButton, &QPushButton::clicked, this, &TFontDialog::ChooseColor);
    connect(FamilyList, &QListWidget::currentRowChanged, this, &TFontDialog::ShowSample);
    connect(StyleBox, &QComboBox::currentIndexChanged, this, &TFontDialog::ShowSample);
    connect(SizeBox, &QSpinBox::valueChanged, this, &TFontDialog::ShowSample);
    connect(UnderlineBox, &QCheckBox::toggled, this, &TFontDialog::ShowSample);
    connect(StrikeOutBox, &QCheckBox::toggled, this, &TFontDialog::ShowSample);
}

// Keeps the given font, so Font can leave unchanged choices as they were given. Refills the
// families and selects the rendered family whole and regardless of case; no family is selected
// when that face is absent.
void TFontDialog::SetFont(const TFont& font) {
    Given_ = font;
    GivenFamily_ = RenderedFamily(font);
    Color_ = font.Color;
    // Faces may have come or gone since the last time.
    FillFamilies();
    const QList<QListWidgetItem*> found = FamilyList->findItems(GivenFamily_, Qt::MatchFixedString);
    FamilyList->setCurrentItem(found.isEmpty() ? nullptr : found.first());
    if (!found.isEmpty())
        FamilyList->scrollToItem(found.first());
    StyleBox->setCurrentIndex((font.Italic ? ItalicBit : 0) | (font.Bold ? BoldBit : 0));
    SizeBox->setValue(font.Size);
    UnderlineBox->setChecked(font.Underline);
    StrikeOutBox->setChecked(font.StrikeOut);
    ShowColor();
    ShowSample();
}

TFont TFontDialog::Font() const {
    TFont font = Given_;
    const QListWidgetItem* family = FamilyList->currentItem();
    // The face the given name resolves to keeps the given name.
    if (family != nullptr && family->text().compare(GivenFamily_, Qt::CaseInsensitive) != 0)
        font.Name = family->text();
    const int style = StyleBox->currentIndex();
    font.Italic = (style & ItalicBit) != 0;
    font.Bold = (style & BoldBit) != 0;
    // The box holds the given size bounded to 1..1000, and only a value different from that
    // bounded size replaces it. Example: a given size of 1200 shows as 1000 and is returned as
    // 1200 unless the user picks another size.
    if (SizeBox->value() != qBound(1, Given_.Size, LargestSize))
        font.Size = SizeBox->value();
    font.Underline = UnderlineBox->isChecked();
    font.StrikeOut = StrikeOutBox->isChecked();
    font.Color = Color_;
    return font;
}

void TFontDialog::FillFamilies() {
    // Blocking currentRowChanged while the list is cleared and refilled keeps ShowSample from
    // running on an empty or half-filled list.
    const QSignalBlocker quiet(FamilyList);
    FamilyList->clear();
    FamilyList->addItems(TrueTypeFamilies());
}

void TFontDialog::ChooseColor() {
    QColorDialog dialog(Color_, this);
    dialog.setObjectName(QStringLiteral("ColorDialog"));
    // Cancelling keeps the previous colour.
    if (dialog.exec() != QDialog::Accepted)
        return;
    Color_ = dialog.selectedColor();
    ShowColor();
    ShowSample();
}

void TFontDialog::ShowColor() {
    ColorButton->setIcon(ColorSwatch(Color_));
}

void TFontDialog::ShowSample() {
    // Built from Font, so the sample shows exactly the font the dialog would return.
    QFont font = Font().toQFont();
    // The sample shows the face and effects; a scale-sized sample would be unreadable.
    font.setPointSize(qBound(8, font.pointSize(), 36));
    Sample->setFont(font);
    QPalette palette = Sample->palette();
    // QFont carries no colour, so the colour goes through the label's palette.
    palette.setColor(QPalette::WindowText, Color_);
    Sample->setPalette(palette);
}
