// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ExportDialog.h"

#include "export/ExportOptionTable.h"
#include "ui/ControlDescription.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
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
    {TExportFormat::Pdf, QT_TRANSLATE_NOOP("ExportDialog", "PDF page (*.pdf)"), "pdf"},
    {TExportFormat::Svg, QT_TRANSLATE_NOOP("ExportDialog", "SVG drawing (*.svg)"), "svg"},
    {TExportFormat::Png, QT_TRANSLATE_NOOP("ExportDialog", "PNG image (*.png)"), "png"},
    {TExportFormat::Dxf, QT_TRANSLATE_NOOP("ExportDialog", "DXF drawing for cutters (*.dxf)"),
     "dxf"},
};

// The filter as the dialog shows it, in the user's language.
QString FilterText(const TFormatFilter& filter) {
    return QCoreApplication::translate("ExportDialog", filter.Filter);
}

} // namespace

// A DXF is always made to measure.
bool TakesTextMode(TExportFormat format, bool madeToMeasure) {
    return OptionApplies(QStringLiteral("text"), format,
                         madeToMeasure || format == TExportFormat::Dxf);
}

bool TakesHairline(TExportFormat format, bool madeToMeasure) {
    return OptionApplies(QStringLiteral("hairline"), format,
                         madeToMeasure || format == TExportFormat::Dxf);
}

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

QString ExportSuffix(TExportFormat format) {
    for (const TFormatFilter& f : Filters)
        if (f.Format == format)
            return QString::fromLatin1(f.Suffix);
    return QString::fromLatin1(Filters[0].Suffix);
}

std::optional<TExportChoice> ChooseExport(QWidget* parent, const TExportChoice& start,
                                          bool madeToMeasure) {
    QFileDialog dialog(parent, QCoreApplication::translate("ExportDialog", "Export the scale"));
    // Qt's own dialog, so that the text mode and the hairline can sit beside the file name.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    QStringList filters;
    for (const TFormatFilter& f : Filters)
        filters << FilterText(f);
    dialog.setNameFilters(filters);
    const auto formatIndex = [](TExportFormat format) {
        for (std::size_t i = 0; i < std::size(Filters); ++i)
            if (Filters[i].Format == format)
                return int(i);
        return 0;
    };
    const QString startFilter = filters[formatIndex(start.Format)];
    dialog.selectNameFilter(startFilter);
    dialog.setDefaultSuffix(ExportSuffix(start.Format));
    if (!start.Path.isEmpty()) {
        const QFileInfo file(start.Path);
        dialog.setDirectory(file.absolutePath());
        dialog.selectFile(file.fileName());
    }

    auto* textModes = new QComboBox(&dialog);
    textModes->setObjectName(QStringLiteral("ExportTextMode"));
    textModes->addItems(
        {QCoreApplication::translate("ExportDialog", "Text"),
         QCoreApplication::translate("ExportDialog", "Glyph outlines"),
         QCoreApplication::translate("ExportDialog", "Single strokes (engraving)")});
    textModes->setCurrentIndex(static_cast<int>(start.TextMode));
    auto* hairlineBox = new QCheckBox(
        QCoreApplication::translate("ExportDialog", "Hairline (0.001 mm) for laser cutting"),
        &dialog);
    hairlineBox->setObjectName(QStringLiteral("ExportHairline"));
    hairlineBox->setChecked(start.Hairline);
    auto* labels = new QLabel(QCoreApplication::translate("ExportDialog", "Labels:"), &dialog);
    labels->setBuddy(textModes);
    DescribeControl(
        textModes, QCoreApplication::translate("ExportDialog", "Labels"),
        QCoreApplication::translate("ExportDialog",
                                    "How the scale's numbers are written: as text in the font, as "
                                    "the outlines of its glyphs, or as single strokes for "
                                    "engraving (vector files made to measure, and DXF)"));
    DescribeControl(
        hairlineBox, QCoreApplication::translate("ExportDialog", "Hairline"),
        QCoreApplication::translate("ExportDialog",
                                    "Every line 0.001 mm wide, which many laser cutters take as a "
                                    "cut (vector files made to measure, and DXF)"));
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout())) {
        const int row = grid->rowCount();
        grid->addWidget(labels, row, 0);
        grid->addWidget(textModes, row, 1);
        grid->addWidget(hairlineBox, row + 1, 1);
    }
    const auto offerCutterChoices = [&](const QString& filter) {
        const TExportFormat format = ExportFormatOf(filter, QString());
        textModes->setEnabled(TakesTextMode(format, madeToMeasure));
        hairlineBox->setEnabled(TakesHairline(format, madeToMeasure));
    };
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, offerCutterChoices);
    offerCutterChoices(startFilter);
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString& filter) {
        dialog.setDefaultSuffix(
            QString::fromLatin1(Filters[std::max<int>(0, filters.indexOf(filter))].Suffix));
    });

    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    TExportChoice choice;
    choice.Path = dialog.selectedFiles().first();
    choice.Format = ExportFormatOf(dialog.selectedNameFilter(), choice.Path);
    choice.TextMode = static_cast<TTextMode>(textModes->currentIndex());
    choice.Hairline = hairlineBox->isChecked();
    return choice;
}
