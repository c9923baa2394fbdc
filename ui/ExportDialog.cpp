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

bool CutterFormat(TExportFormat format) {
    return format == TExportFormat::Svg || format == TExportFormat::Dxf;
}

} // namespace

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

std::optional<TExportChoice> ChooseExport(QWidget* parent) {
    QFileDialog dialog(parent, QStringLiteral("Export the scale"));
    // Qt's own dialog, so that the text mode and the hairline can sit beside the file name.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    QStringList filters;
    for (const TFormatFilter& f : Filters)
        filters << QString::fromLatin1(f.Filter);
    dialog.setNameFilters(filters);
    dialog.setDefaultSuffix(QStringLiteral("pdf"));

    auto* textMode = new QComboBox(&dialog);
    textMode->addItems({QStringLiteral("Text"), QStringLiteral("Glyph outlines"),
                        QStringLiteral("Single strokes (engraving)")});
    auto* hairline =
        new QCheckBox(QStringLiteral("Hairline (0.001 mm) for laser cutting"), &dialog);
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout())) {
        const int row = grid->rowCount();
        grid->addWidget(new QLabel(QStringLiteral("Labels:"), &dialog), row, 0);
        grid->addWidget(textMode, row, 1);
        grid->addWidget(hairline, row + 1, 1);
    }
    const auto offerCutterChoices = [&](const QString& filter) {
        const bool cutter = CutterFormat(ExportFormatOf(filter, QString()));
        textMode->setEnabled(cutter);
        hairline->setEnabled(cutter);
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
    if (CutterFormat(choice.Format)) {
        choice.TextMode = static_cast<TTextMode>(textMode->currentIndex());
        choice.Hairline = hairline->isChecked();
    }
    return choice;
}
