// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ExportDialog.h"

#include "export/ExportOptionTable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>

namespace {

// A format with its dialog filter, marked for translation and translated where it is used, and the
// suffix that names it.
struct TFormatFilter {
    TExportFormat Format;
    const char* Filter;
    const char* Suffix;
};

// The dialog shows the filters in this order, and the suffix handler indexes this array by a
// filter's position in that list, so the two orders must match.
const TFormatFilter Filters[] = {
    {TExportFormat::Pdf, QT_TRANSLATE_NOOP("ExportDialog", "PDF page (*.pdf)"), "pdf"},
    {TExportFormat::Svg, QT_TRANSLATE_NOOP("ExportDialog", "SVG drawing (*.svg)"), "svg"},
    {TExportFormat::Png, QT_TRANSLATE_NOOP("ExportDialog", "PNG image (*.png)"), "png"},
    {TExportFormat::Dxf, QT_TRANSLATE_NOOP("ExportDialog", "DXF drawing for cutters (*.dxf)"),
     "dxf"},
};

// The filter as the dialog shows it, in the user's language.
QString FilterText(const TFormatFilter& filter) {
    // Translated in the same context the filters were marked in, so the text matches what
    // filterSelected and selectedNameFilter give back.
    return QCoreApplication::translate("ExportDialog", filter.Filter);
}

} // namespace

// A DXF is always made to measure.
bool TakesTextMode(TExportFormat format, bool madeToMeasure) {
    // Asks the option table whether "text" applies to the format when drawn in the scale's
    // geometry.
    return OptionApplies(QStringLiteral("text"), format,
                         madeToMeasure || format == TExportFormat::Dxf);
}

bool TakesHairline(TExportFormat format, bool madeToMeasure) {
    return OptionApplies(QStringLiteral("hairline"), format,
                         madeToMeasure || format == TExportFormat::Dxf);
}

// The suffix, compared in lower case, wins over the filter. Example: "scale.SVG" with the PNG
// filter gives Svg, "scale" with the DXF filter gives Dxf, and neither gives Pdf.
TExportFormat ExportFormatOf(const QString& filter, const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    for (const TFormatFilter& f : Filters)
        if (suffix == QLatin1String(f.Suffix))
            return f.Format;
    for (const TFormatFilter& f : Filters)
        if (filter == FilterText(f))
            return f.Format;
    return TExportFormat::Pdf;
}

std::optional<TExportChoice> ChooseExport(QWidget* parent, TTextMode textMode, bool hairline,
                                          bool madeToMeasure) {
    QFileDialog dialog(parent, QCoreApplication::translate("ExportDialog", "Export the scale"));
    // Qt's own dialog, so that the text mode and the hairline can sit beside the file name.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    QStringList filters;
    for (const TFormatFilter& f : Filters)
        filters << FilterText(f);
    dialog.setNameFilters(filters);
    dialog.setDefaultSuffix(QStringLiteral("pdf"));

    auto* textModes = new QComboBox(&dialog);
    textModes->addItems(
        {QCoreApplication::translate("ExportDialog", "Text"),
         QCoreApplication::translate("ExportDialog", "Glyph outlines"),
         QCoreApplication::translate("ExportDialog", "Single strokes (engraving)")});
    // The combo's items follow TTextMode's values, so the mode converts straight to an index here
    // and back again when the choice is read.
    textModes->setCurrentIndex(static_cast<int>(textMode));
    auto* hairlineBox = new QCheckBox(
        QCoreApplication::translate("ExportDialog", "Hairline (0.001 mm) for laser cutting"),
        &dialog);
    hairlineBox->setChecked(hairline);
    // The extra controls are added only when the dialog's layout is a grid. Otherwise they stay
    // unseen, but their starting values still reach the choice.
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout())) {
        const int row = grid->rowCount();
        grid->addWidget(new QLabel(QCoreApplication::translate("ExportDialog", "Labels:"), &dialog),
                        row, 0);
        grid->addWidget(textModes, row, 1);
        grid->addWidget(hairlineBox, row + 1, 1);
    }
    // Enables the controls for the format the filter names. The empty path lets the filter alone
    // decide.
    const auto offerCutterChoices = [&](const QString& filter) {
        const TExportFormat format = ExportFormatOf(filter, QString());
        textModes->setEnabled(TakesTextMode(format, madeToMeasure));
        hairlineBox->setEnabled(TakesHairline(format, madeToMeasure));
    };
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, offerCutterChoices);
    // Sets the starting state for the filter shown first, since no filterSelected arrives for it.
    offerCutterChoices(dialog.selectedNameFilter());
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString& filter) {
        // Example: picking the PNG filter (index 2) makes "png" the default suffix. A filter not
        // found (index -1) falls back to the first entry, "pdf".
        dialog.setDefaultSuffix(
            QString::fromLatin1(Filters[std::max<int>(0, filters.indexOf(filter))].Suffix));
    });

    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    TExportChoice choice;
    choice.Path = dialog.selectedFiles().first();
    // The suffix is checked before the filter, so a typed ".svg" overrides the selected PDF
    // filter.
    choice.Format = ExportFormatOf(dialog.selectedNameFilter(), choice.Path);
    choice.TextMode = static_cast<TTextMode>(textModes->currentIndex());
    choice.Hairline = hairlineBox->isChecked();
    return choice;
}
