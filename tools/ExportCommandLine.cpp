// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/ExportCommandLine.h"

#include "engine/scale/ScaleFile.h"
#include "export/ExportArguments.h"
#include "export/ExportDrawing.h"
#include "export/ExportOptionTable.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace {

// The row's name as the parser knows it, a long option name without dashes, used both to declare
// and to look up the option.
QString Name(const TOptionRow& row) {
    return QLatin1String(row.Name);
}

// Declares one option for each row of the shared option table, in table order. A row with a value
// name becomes an option that takes a value, any other becomes a flag. Only the output row gets
// the short alias o, put first in its names.
void DeclareOptions(QCommandLineParser& parser) {
    parser.setApplicationDescription(QCoreApplication::translate(
        "Exporter",
        "Draws one instrument scale without a window, with the settings the preview would use, as "
        "a drawing trace, a PNG image, an SVG drawing, a PDF page printed as the window prints it, "
        "or a DXF drawing for a laser or an engraver (always made to measure)."));
    parser.addHelpOption();
    parser.addVersionOption();
    for (const TOptionRow& row : ExportOptionRows()) {
        QStringList names{Name(row)};
        if (names.first() == QLatin1String("output"))
            names.prepend(QStringLiteral("o"));
        const QString help = QCoreApplication::translate("ExportOptions", row.Help);
        parser.addOption(row.ValueName
                             ? QCommandLineOption(names, help, QLatin1String(row.ValueName))
                             : QCommandLineOption(names, help));
    }
}

// Whether the drawing the command line asks for is made to measure: an option that implies it,
// a cutter's drawing, which has no pixels to round to, or a scale file made to measure.
bool MadeToMeasureAsked(const QCommandLineParser& parser, const TExportOptions& options) {
    // At this point options hold only the format and whatever the scale file set, since no row's
    // value has been read yet, so options.Exact() answers for the file alone.
    if (options.Exact() || options.Format == TExportFormat::Dxf)
        return true;
    for (const TOptionRow& row : ExportOptionRows())
        if (row.ImpliesMadeToMeasure && parser.isSet(Name(row)))
            return true;
    // Only the value on counts: --drum off is set on the parser but asks for no made-to-measure
    // drawing.
    return parser.isSet(QStringLiteral("drum")) &&
           parser.value(QStringLiteral("drum")) == QLatin1String("on");
}

// The options given that mean nothing to the drawing asked for.
void RefuseWhatDoesNotApply(const QCommandLineParser& parser, const TExportOptions& options) {
    // Options are checked in table order and the first one with a reason throws, so only one
    // refusal is reported even when several options do not apply; an empty reason means the option
    // is accepted.
    for (const TOptionRow& row : ExportOptionRows()) {
        if (!parser.isSet(Name(row)))
            continue;
        const QString reason = WhyOptionDoesNotApply(row, options.Format, options.Exact());
        if (!reason.isEmpty())
            throw EBadArgument(reason);
    }
}

// Options that contradict one another, or that mean nothing beside another one given.
void RefuseClashes(const QCommandLineParser& parser, const TExportOptions& options) {
    if (parser.isSet(QStringLiteral("hairline")) && parser.isSet(QStringLiteral("line-width-mm")))
        throw EBadArgument(QCoreApplication::translate(
            "Exporter", "--hairline and --line-width-mm both set the line width"));
    // Description.Exact.Drum holds what the scale file and the rows left after every value was
    // read, so a drum from either source clashes with --div; the CD layout is exempt from this
    // clash.
    if (options.Description.Exact.Drum && !options.Description.Scale.CDSextant &&
        parser.isSet(QStringLiteral("div")))
        throw EBadArgument(
            QCoreApplication::translate("Exporter", "--div does not apply with --drum on: the arc "
                                                    "reads whole degrees, the drum the minutes"));
}

// The calibration page is a page of the paper and nothing of the scale.
TExportOptions ReadCalibrationPageOptions(const QCommandLineParser& parser,
                                          TExportOptions options) {
    // Without --format the page is still written as pdf, because the format is forced below; a
    // format that is given must already be pdf.
    if (parser.isSet(QStringLiteral("format")) && options.Format != TExportFormat::Pdf)
        throw EBadArgument(
            QCoreApplication::translate("Exporter", "--calibration-page is written as pdf only"));
    const QStringList pageOptions = {QStringLiteral("calibration-page"),
                                     QStringLiteral("format"),
                                     QStringLiteral("output"),
                                     QStringLiteral("o"),
                                     QStringLiteral("paper"),
                                     QStringLiteral("orientation")};
    // optionNames gives each option as it was typed, so both o and output must be listed. Help and
    // version never get here, since they return earlier; any other name stops the page with that
    // name in the message.
    for (const QString& name : parser.optionNames())
        if (!pageOptions.contains(name))
            throw EBadArgument(QCoreApplication::translate(
                                   "Exporter", "--%1 does not apply to --calibration-page, which "
                                               "takes only -o, --paper and --orientation")
                                   .arg(name));
    options.Format = TExportFormat::Pdf;
    options.CalibrationPage = true;
    options.Output = parser.value(QStringLiteral("output"));
    // The output is checked only after the format and the allowed names, so those errors are
    // reported first.
    if (options.Output.isEmpty())
        throw EBadArgument(QCoreApplication::translate(
            "Exporter", "--calibration-page needs -o/--output: give the pdf to write"));
    // Only rows marked for the page are read, so a calibration page takes paper and orientation
    // through the table and nothing of the scale.
    for (const TOptionRow& row : ExportOptionRows())
        if (row.Use == TOptionUse::Page && parser.isSet(Name(row)))
            row.Read(parser.value(Name(row)), options);
    return options;
}

// The scale file's settings, to which the options given are applied.
void ReadScaleFileOption(const QCommandLineParser& parser, TCommandLine& result) {
    const QString scale = QStringLiteral("scale");
    if (!parser.isSet(scale))
        return;
    // Set but empty, as with --scale=, is refused rather than falling back to the defaults.
    if (parser.value(scale).isEmpty())
        throw EBadArgument(QCoreApplication::translate("Exporter", "--scale needs a file name"));
    try {
        const TScaleFileContents contents = ReadScaleFile(parser.value(scale));
        // The file's description replaces the one in the options as a whole; the rows read later
        // in ReadOptions then write the command-line values over it, so an option given overrides
        // the file.
        result.Options.Description = contents.Description;
        result.Warnings << contents.Warnings;
    } catch (const EScaleFileError& error) {
        // A file error becomes a bad argument that carries the file reader's message, decoded from
        // UTF-8.
        throw EBadArgument(QString::fromUtf8(error.what()));
    }
}

void ReadOutput(const QCommandLineParser& parser, TExportOptions& options) {
    options.Output = parser.value(QStringLiteral("output"));
    // value is empty both when -o is absent and when it is given empty; isSet tells the two apart,
    // and only the second is refused here.
    if (parser.isSet(QStringLiteral("output")) && options.Output.isEmpty())
        throw EBadArgument(
            QCoreApplication::translate("Exporter", "-o/--output needs a file name"));
    const QString save = QStringLiteral("save-scale");
    if (parser.isSet(save) && parser.value(save).isEmpty())
        throw EBadArgument(
            QCoreApplication::translate("Exporter", "--save-scale needs a file name"));
    options.SaveScale = parser.value(save);
    // A scale file alone is a complete answer; a format or an output asks for a drawing too.
    options.Draw = options.SaveScale.isEmpty() || parser.isSet(QStringLiteral("output")) ||
                   parser.isSet(QStringLiteral("format"));
    // For example, --save-scale s alone leaves Draw false and needs no output, while adding
    // --format png makes Draw true and then -o is required. A trace can be drawn without an
    // output.
    if (options.Draw && options.Format != TExportFormat::Trace && options.Output.isEmpty())
        throw EBadArgument(QCoreApplication::translate(
            "Exporter",
            "-o/--output is required for png, svg, pdf and dxf: give the file to write"));
}

void ReadOptions(const QCommandLineParser& parser, TCommandLine& result) {
    // Every setting is an option, so the first stray word is named in the message and the rest are
    // not examined.
    if (!parser.positionalArguments().isEmpty())
        throw EBadArgument(QCoreApplication::translate(
                               "Exporter", "unexpected argument %1; every setting is an option")
                               .arg(Quoted(parser.positionalArguments().first())));
    TExportOptions& options = result.Options;
    // Read first, because the calibration page, the made-to-measure test and the refusals below
    // all depend on the format.
    if (parser.isSet(QStringLiteral("format")))
        options.Format = WordArgument(QStringLiteral("format"),
                                      parser.value(QStringLiteral("format")), ExportFormatWords());
    // A calibration page skips the scale file, the rows and the scale's refusals entirely.
    if (parser.isSet(QStringLiteral("calibration-page"))) {
        options = ReadCalibrationPageOptions(parser, options);
        return;
    }
    // The file is read before the rows so that the command line's values land on top of it.
    ReadScaleFileOption(parser, result);
    if (MadeToMeasureAsked(parser, options))
        options.Description.Geometry = TGeometry::MadeToMeasure;
    RefuseWhatDoesNotApply(parser, options);
    ReadOutput(parser, options);
    // Rows without a Read are skipped, and a flag row is passed an empty string as its value.
    for (const TOptionRow& row : ExportOptionRows())
        if (row.Read && parser.isSet(Name(row)))
            row.Read(row.ValueName ? parser.value(Name(row)) : QString(), options);
    // Run last, because clashes need the values that every row has just written.
    RefuseClashes(parser, options);
}

// Every reason the scale cannot be drawn, one a line.
QString RefusalsOf(const TExportOptions& options) {
    // A drawing that is neither made to measure nor a pdf is checked as an image; anything else is
    // checked as a page.
    const bool image = !options.Exact() && options.Format != TExportFormat::Pdf;
    QStringList reasons;
    for (const TRefusal& refusal : ScaleRefusals(
             options.Description, image ? TDrawnOn::Image : TDrawnOn::Page, OptionOfSetting))
        reasons << refusal.Reason;
    // A face read from a file goes through the same check as one given with --font.
    const QString face = FaceNameRefusal(options.Description.Font.Name, options);
    if (!face.isEmpty())
        reasons << QStringLiteral("--font: %1").arg(face);
    // Empty when nothing is refused, which the caller reads as leave to run.
    return reasons.join(QLatin1Char('\n'));
}

} // namespace

// Parser errors, help and version return at once with their text. Otherwise every refusal, thrown
// or collected, ends up in Text, and a non-empty Text alone turns the action to BadArgument, so
// Run means no complaint at all.
TCommandLine ParseExportCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    DeclareOptions(parser);
    TCommandLine result;
    if (!parser.parse(arguments)) {
        result.Action = TCommandLine::TAction::BadArgument;
        result.Text = parser.errorText();
        return result;
    }
    // Help and version take precedence over every other option, none of which is checked once
    // either is set.
    if (parser.isSet(QStringLiteral("help"))) {
        result.Action = TCommandLine::TAction::Help;
        result.Text = parser.helpText();
        return result;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        result.Action = TCommandLine::TAction::Version;
        result.Text = QCoreApplication::applicationName() + QLatin1Char(' ') +
                      QCoreApplication::applicationVersion() + QLatin1Char('\n');
        return result;
    }
    try {
        ReadOptions(parser, result);
        // A calibration page has no scale, so neither the scale's refusals nor its warnings apply
        // to it.
        if (!result.Options.CalibrationPage) {
            result.Text = RefusalsOf(result.Options);
            // Appended, so the warnings the scale file raised stay ahead of these.
            result.Warnings << ScaleWarnings(result.Options.Description, OptionOfSetting);
        }
    } catch (const EBadArgument& e) {
        // Only the first refusal thrown is reported, unlike the collected ones RefusalsOf joins
        // line by line.
        result.Text = QString::fromStdString(e.what());
    }
    if (!result.Text.isEmpty())
        result.Action = TCommandLine::TAction::BadArgument;
    return result;
}
