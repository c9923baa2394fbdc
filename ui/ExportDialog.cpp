// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExportDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>

namespace {

struct TFormatFilter {
    TExportFormat Format;
    const char* Filter;
    const char* Suffix;
};

const TFormatFilter Filters[] = {
    {TExportFormat::Pdf, "PDF page (*.pdf)", "pdf"},
    {TExportFormat::Svg, "SVG drawing (*.svg)", "svg"},
    {TExportFormat::Png, "PNG image (*.png)", "png"},
    {TExportFormat::Dxf, "DXF drawing for cutters (*.dxf)", "dxf"},
};

} // namespace

bool OffersCutterChoices(TExportFormat format) {
    return format == TExportFormat::Svg || format == TExportFormat::Dxf;
}

TExportFormat ExportFormatOf(const QString& filter, const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    for (const TFormatFilter& f : Filters)
        if (suffix == QLatin1String(f.Suffix))
            return f.Format;
    for (const TFormatFilter& f : Filters)
        if (filter == QLatin1String(f.Filter))
            return f.Format;
    return TExportFormat::Pdf;
}

std::optional<TExportChoice> ChooseExport(QWidget* parent, TTextMode textMode, bool hairline) {
    QFileDialog dialog(parent, QStringLiteral("Export the scale"));
    // Qt's own dialog, so that the text mode and the hairline can sit beside the file name.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    QStringList filters;
    for (const TFormatFilter& f : Filters)
        filters << QString::fromLatin1(f.Filter);
    dialog.setNameFilters(filters);
    dialog.setDefaultSuffix(QStringLiteral("pdf"));

    auto* textModes = new QComboBox(&dialog);
    textModes->addItems({QStringLiteral("Text"), QStringLiteral("Glyph outlines"),
                         QStringLiteral("Single strokes (engraving)")});
    textModes->setCurrentIndex(static_cast<int>(textMode));
    auto* hairlineBox =
        new QCheckBox(QStringLiteral("Hairline (0.001 mm) for laser cutting"), &dialog);
    hairlineBox->setChecked(hairline);
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout())) {
        const int row = grid->rowCount();
        grid->addWidget(new QLabel(QStringLiteral("Labels:"), &dialog), row, 0);
        grid->addWidget(textModes, row, 1);
        grid->addWidget(hairlineBox, row + 1, 1);
    }
    const auto offerCutterChoices = [&](const QString& filter) {
        const bool cutter = OffersCutterChoices(ExportFormatOf(filter, QString()));
        textModes->setEnabled(cutter);
        hairlineBox->setEnabled(cutter);
    };
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, offerCutterChoices);
    offerCutterChoices(dialog.selectedNameFilter());
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString& filter) {
        dialog.setDefaultSuffix(
            QString::fromLatin1(Filters[std::max<int>(0, filters.indexOf(filter))].Suffix));
    });

    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    TExportChoice choice;
    choice.Path = dialog.selectedFiles().first();
    choice.Format = ExportFormatOf(dialog.selectedNameFilter(), choice.Path);
    if (OffersCutterChoices(choice.Format)) {
        choice.TextMode = static_cast<TTextMode>(textModes->currentIndex());
        choice.Hairline = hairlineBox->isChecked();
    }
    return choice;
}
