// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/ExportOptionTable.h"

#include "export/ExportArguments.h"

#include <QCoreApplication>

namespace {

using O = TExportOptions;
using S = TSetting;
using U = TOptionUse;

// Bit sets of formats, one bit per TExportFormat by its position in the enum: trace 0x1, png 0x2,
// svg 0x4, pdf 0x8, dxf 0x10. Drawings is therefore 0x1c, the set that --text accepts.
constexpr TFormats Drawings =
    FormatBit(TExportFormat::Svg) | FormatBit(TExportFormat::Pdf) | FormatBit(TExportFormat::Dxf);
// 0x1f without png's bit, giving 0x1d: the set of --hairline, whose refusal for png carries its
// own reason.
constexpr TFormats NotPng = AllFormats & ~FormatBit(TExportFormat::Png);
// 0x0f, the set of --dpi; its Resolution use already refuses dxf before WhyOptionDoesNotApply
// consults this set.
constexpr TFormats NotDxf = AllFormats & ~FormatBit(TExportFormat::Dxf);

// The drum's own settings, read after its switch (or the scale file's).
TDrumSettings& Drum(O& o, S setting) {
    // A drum setting can only be stored once --drum on (or a loaded scale file) has filled the
    // optional, so on the command line --drum on must be read first. Otherwise the message names
    // the option through OptionOfSetting, e.g. "--drum-diameter-mm needs --drum on".
    if (!o.Description.Exact.Drum)
        throw EBadArgument(QCoreApplication::translate("Exporter", "%1 needs --drum on")
                               .arg(OptionOfSetting(setting)));
    // Returns a reference into the optional, so the caller writes the drum's field in place.
    return *o.Description.Exact.Drum;
}

// Reads every setting whose value is a bare number: counts and pixels through WholeNumberArgument,
// millimetres, factors and degrees through NumberArgument. Both get the setting so their refusal
// can name the option; nothing in this function checks the ranges the help texts quote.
void ReadSetting(S setting, const QString& v, O& o) {
    TScaleDescription& d = o.Description;
    switch (setting) {
    case S::Divisions:
        d.Scale.DivPerDegree = WholeNumberArgument(v, setting);
        return;
    case S::Width:
        d.Image.Width = WholeNumberArgument(v, setting);
        return;
    case S::Height:
        d.Image.Height = WholeNumberArgument(v, setting);
        return;
    case S::Dpi:
        d.Dpi = WholeNumberArgument(v, setting);
        return;
    case S::Margin:
        d.Image.Margin = WholeNumberArgument(v, setting);
        return;
    case S::CentreRadius:
        d.Image.CentreRadius = WholeNumberArgument(v, setting);
        return;
    case S::FontSize:
        d.Font.Size = WholeNumberArgument(v, setting);
        return;
    case S::Radius:
        d.Exact.RadiusMm = NumberArgument(v, setting);
        return;
    case S::LineWidth:
        // The value is parsed first and then compared, so one equal to HairlineWidthMm is refused
        // with a hint; that width stays reachable only through --hairline and its png restriction.
        d.Exact.LineWidthMm = NumberArgument(v, setting);
        // The hairline has an option of its own; a file spells it as this width.
        if (d.Exact.LineWidthMm == TExactSettings::HairlineWidthMm)
            throw EBadArgument(
                ValueRefusal(setting, Quoted(v), OptionOfSetting) +
                QCoreApplication::translate("Exporter", " (for a hairline give --hairline)"));
        return;
    case S::CorrectionX:
        d.Exact.Correction.X = NumberArgument(v, setting);
        return;
    case S::CorrectionY:
        d.Exact.Correction.Y = NumberArgument(v, setting);
        return;
    case S::ArcSpan:
        d.Exact.Design.ArcDeg = NumberArgument(v, setting);
        return;
    case S::VernierStep:
        // A whole number of seconds; as a worked case of the help's rule, step 20 gives 3600 / 20
        // = 180, a multiple of --div 3 or 6.
        d.Exact.Design.VernierStepSeconds = WholeNumberArgument(v, setting);
        return;
    case S::DrumDiameter:
        // Goes through Drum, so the diameter is refused unless the drum is on.
        Drum(o, setting).DiameterMm = NumberArgument(v, setting);
        return;
    // Settings read by their rows' own lambdas (switches, words, instrument, font face, paper)
    // never reach this switch; a Read of one of them would store nothing.
    default:
        return;
    }
}

// Fixes the setting at compile time, so each Read<...> is a plain function matching
// TOptionRow::TReader, which can hold no captures; Read<S::Width> calls ReadSetting(S::Width, v,
// o).
template <S setting> void Read(const QString& v, O& o) {
    ReadSetting(setting, v, o);
}

} // namespace

// Built once, on the first call, as a function-local static; every lookup below walks this list in
// order. Help texts are only marked with QT_TRANSLATE_NOOP, so they stay untranslated here and
// need translating in the "ExportOptions" context where they are shown. Rows such as --format,
// --output or --exact carry no reader.
const QList<TOptionRow>& ExportOptionRows() {
    static const QList<TOptionRow> rows = {
        {"format", "FORMAT",
         QT_TRANSLATE_NOOP(
             "ExportOptions",
             "Output format: trace, png, svg, pdf or dxf (default trace); dxf is made to measure, "
             "in millimetres with the origin at the page's bottom-left corner.")},
        {"output", "FILE",
         QT_TRANSLATE_NOOP("ExportOptions",
                           "Output file; the trace goes to standard output without it.")},
        {"scale", "FILE",
         QT_TRANSLATE_NOOP("ExportOptions",
                           "Draws the scale saved in FILE, a .graduator file as --save-scale or "
                           "the window writes it; the options given with it change its settings. "
                           "Try: --scale my.graduator --format pdf -o my.pdf.")},
        {"save-scale", "FILE",
         QT_TRANSLATE_NOOP(
             "ExportOptions",
             "Writes the scale of the settings given to FILE, a .graduator file that the window "
             "opens and --scale draws again; without -o or --format nothing else is written. Try: "
             "--radius-mm 160 --instrument sextant --save-scale my.graduator.")},
        {"instrument", "KIND",
         QT_TRANSLATE_NOOP("ExportOptions",
                           "sextant, quadrant, octant or a number 0-255 (default octant)."),
         [](const QString& v, O& o) { o.Description.Scale.InstrumentType = InstrumentArgument(v); },
         U::Any, AllFormats, nullptr, S::Instrument},
        {"mirror", "on|off",
         QT_TRANSLATE_NOOP("ExportOptions", "Mirror instrument: on or off (default on)."),
         [](const QString& v, O& o) {
             // Each on|off row parses with SwitchArgument, given the option's own name for its
             // message, and stores a plain bool in the scale settings.
             o.Description.Scale.MirrorSextant = SwitchArgument(QStringLiteral("mirror"), v);
         },
         U::Any, AllFormats, nullptr, S::Mirror},
        {"vernier", "on|off",
         QT_TRANSLATE_NOOP("ExportOptions", "Draw the vernier: on or off (default on)."),
         [](const QString& v, O& o) {
             o.Description.Scale.PaintVernier = SwitchArgument(QStringLiteral("vernier"), v);
         },
         U::Any, AllFormats, nullptr, S::Vernier},
        {"cd", "on|off",
         QT_TRANSLATE_NOOP("ExportOptions", "CD sextant layout: on or off (default off)."),
         [](const QString& v, O& o) {
             o.Description.Scale.CDSextant = SwitchArgument(QStringLiteral("cd"), v);
         },
         U::Any, AllFormats, nullptr, S::CDLayout},
        {"div", "N", QT_TRANSLATE_NOOP("ExportOptions", "Divisions per degree, 1-60 (default 3)."),
         Read<S::Divisions>, U::Any, AllFormats, nullptr, S::Divisions},
        {"width", "W",
         QT_TRANSLATE_NOOP("ExportOptions",
                           "Width in device pixels, 1-20000 (default 551; not for pdf)."),
         Read<S::Width>, U::PixelGrid, AllFormats, nullptr, S::Width},
        {"height", "H",
         QT_TRANSLATE_NOOP("ExportOptions",
                           "Height in device pixels, 1-20000 (default 429; not for pdf)."),
         Read<S::Height>, U::PixelGrid, AllFormats, nullptr, S::Height},
        {"dpi", "N",
         QT_TRANSLATE_NOOP("ExportOptions",
                           "Resolution in pixels per inch, 1-10000: the image's for trace, png and "
                           "svg (default 96), the printer's for pdf (default 1200)."),
         Read<S::Dpi>, U::Resolution, NotDxf, nullptr, S::Dpi},
        {"margin", "M",
         QT_TRANSLATE_NOOP("ExportOptions",
                           "Blank border in pixels (default 5% of the smaller side; not for pdf)."),
         Read<S::Margin>, U::PixelGrid, AllFormats, nullptr, S::Margin},
        {"center-radius", "G",
         QT_TRANSLATE_NOOP(
             "ExportOptions",
             "Radius of the centre mark in pixels (default 10% of the smaller side; not for pdf)."),
         Read<S::CentreRadius>, U::PixelGrid, AllFormats, nullptr, S::CentreRadius},
        {"paper", "SIZE",
         QT_TRANSLATE_NOOP("ExportOptions", "pdf and made to measure: Qt's page size name, such as "
                                            "A4, Letter or A3 (default A4)."),
         [](const QString& v, O& o) { o.Description.Paper = PaperArgument(v); }, U::Page,
         AllFormats, nullptr, S::Paper},
        {"orientation", "portrait|landscape",
         QT_TRANSLATE_NOOP("ExportOptions",
                           "pdf and made to measure: portrait or landscape (default portrait)."),
         [](const QString& v, O& o) {
             // The word must be one of OrientationWords; the Page use means a classic png or svg
             // refuses it.
             o.Description.Orientation =
                 WordArgument(QStringLiteral("orientation"), v, OrientationWords());
         },
         U::Page, AllFormats, nullptr, S::Orientation},
        {"exact", nullptr,
         QT_TRANSLATE_NOOP(
             "ExportOptions",
             "Made to measure: the exact geometry in millimetres on the page, nothing rounded to a "
             "pixel (png at 600 dpi unless --dpi says otherwise)."),
         nullptr, U::Any, AllFormats, nullptr, S::Geometry, true},
        {"radius-mm", "R",
         QT_TRANSLATE_NOOP("ExportOptions",
                           "Made to measure: the arc radius in millimetres, 10-2000 (implies "
                           "--exact; default: the largest that fits the page)."),
         Read<S::Radius>, U::MadeToMeasure, AllFormats, nullptr, S::Radius, true},
        {"check-ruler", "on|off",
         QT_TRANSLATE_NOOP("ExportOptions",
                           "A 100 mm check ruler in the page's freest corner, on or off (default "
                           "on made to measure, off in the classic drawing)."),
         [](const QString& v, O& o) {
             // The target is picked by o.Exact() when this value is read, so the ruler lands in
             // the exact settings only if the description is already made to measure at that
             // moment; the other geometry's flag keeps its own value.
             const bool ruler = SwitchArgument(QStringLiteral("check-ruler"), v);
             (o.Exact() ? o.Description.Exact.CheckRuler : o.Description.Scale.CheckRuler) = ruler;
         },
         U::Any, AllFormats, nullptr, S::CheckRuler},
        {"tile", "on|off",
         QT_TRANSLATE_NOOP(
             "ExportOptions",
             "Made to measure: a scale larger than the printable area goes over several pages, "
             "overlapping by 10 mm with register marks (the pdf holds every page; svg, png, dxf "
             "and trace the assembled sheet), on or off (default on; off fails as too large). Try: "
             "--format pdf --radius-mm 400 --instrument sextant -o big.pdf (6 pages of A4)."),
         [](const QString& v, O& o) {
             // Tiling is a switch in the exact settings alone, hence the MadeToMeasure use.
             o.Description.Exact.Tile = SwitchArgument(QStringLiteral("tile"), v);
         },
         U::MadeToMeasure, AllFormats, nullptr, S::Tile},
        {"scale-x", "F",
         QT_TRANSLATE_NOOP("ExportOptions",
                           "Made to measure: the printer's correction across, the true length of "
                           "the calibration page's horizontal bar over the printed one, 0.9-1.1 "
                           "(default 1); the page is multiplied by it about its top-left corner."),
         Read<S::CorrectionX>, U::MadeToMeasure, AllFormats, nullptr, S::CorrectionX},
        {"scale-y", "F",
         QT_TRANSLATE_NOOP("ExportOptions", "Made to measure: the same correction down the page, "
                                            "from the vertical bar, 0.9-1.1 (default 1)."),
         Read<S::CorrectionY>, U::MadeToMeasure, AllFormats, nullptr, S::CorrectionY},
        {"calibration-page", nullptr,
         QT_TRANSLATE_NOOP(
             "ExportOptions",
             "Writes the printer calibration page as a pdf instead of a scale: two long millimetre "
             "bars (180 and 250 mm on A4) to measure after printing at 100 %, for --scale-x and "
             "--scale-y; takes --paper and --orientation.")},
        {"line-width-mm", "W",
         QT_TRANSLATE_NOOP(
             "ExportOptions",
             "Made to measure: the width of every line in millimetres, 0.01-2 (default 0.1)."),
         Read<S::LineWidth>, U::MadeToMeasure, AllFormats, nullptr, S::LineWidth},
        {"text", "text|outline|stroke",
         QT_TRANSLATE_NOOP(
             "ExportOptions",
             "Made to measure, svg, pdf and dxf: labels as text in the font, as the closed outline "
             "of its glyphs, or in a single-stroke engraving font (default text)."),
         [](const QString& v, O& o) {
             // Restricted to Drawings and given no reason, so with png or trace made to measure
             // WhyOptionDoesNotApply falls through to "--text applies only to svg, pdf and dxf",
             // built by FormatsNamed.
             o.Description.Exact.TextMode =
                 WordArgument(QStringLiteral("text"), v, TextModeWords());
         },
         U::MadeToMeasure, Drawings, nullptr, S::TextMode},
        {"hairline", nullptr,
         QT_TRANSLATE_NOOP("ExportOptions", "Made to measure: every line 0.001 mm wide, the cut "
                                            "line of many laser programs (not for png)."),
         [](const QString&, O& o) {
             // Writes HairlineWidthMm straight into the field, passing by ReadSetting's refusal.
             // It shares S::LineWidth with --line-width-mm, so whichever is read later wins; its
             // reason gives png the message "--hairline does not apply to png: ...".
             o.Description.Exact.LineWidthMm = TExactSettings::HairlineWidthMm;
         },
         U::MadeToMeasure, NotPng,
         QT_TRANSLATE_NOOP("Exporter", "a line of 0.001 mm does not show in an image"),
         S::LineWidth},
        {"arc-deg", "A",
         QT_TRANSLATE_NOOP(
             "ExportOptions",
             "Made to measure (implies --exact): the arc drawn in degrees, 10-180, instead of the "
             "instrument's 60, 90 or 45 (a mirror instrument reads twice it)."),
         Read<S::ArcSpan>, U::MadeToMeasure, AllFormats, nullptr, S::ArcSpan, true},
        {"vernier-step", "S",
         QT_TRANSLATE_NOOP("ExportOptions",
                           "Made to measure (implies --exact): the vernier's step in seconds of "
                           "arc, 60, 30, 20, 15, 10 or 6 (default 60); 3600 / step must be a "
                           "multiple of --div, and the vernier no longer than the scale reads."),
         Read<S::VernierStep>, U::MadeToMeasure, AllFormats, nullptr, S::VernierStep, true},
        {"drum", "on|off",
         QT_TRANSLATE_NOOP(
             "ExportOptions",
             "Made to measure (on implies --exact): the arc in whole degrees and beside it a "
             "micrometer drum of 60 one-minute ticks, on or off (default off)."),
         [](const QString& v, O& o) {
             // On keeps any drum settings already present, say a diameter from a loaded scale
             // file, and only otherwise starts from TDrumSettings' defaults. Off empties the
             // optional, dropping diameter and vernier, so a later drum option throws in Drum.
             if (SwitchArgument(QStringLiteral("drum"), v))
                 o.Description.Exact.Drum = o.Description.Exact.Drum.value_or(TDrumSettings{});
             else
                 o.Description.Exact.Drum.reset();
         },
         U::MadeToMeasure, AllFormats, nullptr, S::Drum},
        {"drum-diameter-mm", "D",
         QT_TRANSLATE_NOOP(
             "ExportOptions",
             "With --drum on: the drum's diameter in millimetres, 10-500 (default 40)."),
         Read<S::DrumDiameter>, U::MadeToMeasure, AllFormats, nullptr, S::DrumDiameter},
        {"drum-vernier", "0.2|0.1",
         QT_TRANSLATE_NOOP("ExportOptions", "With --drum on: a fixed vernier reading the drum to "
                                            "0.2 or 0.1 minutes (default none)."),
         [](const QString& v, O& o) {
             // The word list maps the two accepted spellings to a division count; any other word,
             // say "0.5", yields none and is refused with the option named.
             const std::optional<int> divisions = ValueOfWord(DrumVernierWords(), v);
             if (!divisions)
                 throw EBadArgument(ValueRefusal(S::DrumVernier, Quoted(v), OptionOfSetting));
             // Stored only after the word is known, and through Drum, so a good word with the drum
             // off still throws.
             Drum(o, S::DrumVernier).VernierDivisions = *divisions;
         },
         U::MadeToMeasure, AllFormats, nullptr, S::DrumVernier},
        {"font", "FACE",
         QT_TRANSLATE_NOOP("ExportOptions", "TrueType face of the labels (default Arial)."),
         [](const QString& v, O& o) { o.Description.Font.Name = v; }, U::Any, AllFormats, nullptr,
         S::FontFace},
        {"font-size", "PT", QT_TRANSLATE_NOOP("ExportOptions", "Label size in points (default 6)."),
         Read<S::FontSize>, U::Any, AllFormats, nullptr, S::FontSize},
    };
    return rows;
}

// The order here is the order in which FormatsNamed lists formats; the texts are the command-line
// spellings, and WordOf turns a format back into one for messages.
const QList<TWord<TExportFormat>>& ExportFormatWords() {
    static const QList<TWord<TExportFormat>> words = {{TExportFormat::Trace, "trace"},
                                                      {TExportFormat::Png, "png"},
                                                      {TExportFormat::Svg, "svg"},
                                                      {TExportFormat::Pdf, "pdf"},
                                                      {TExportFormat::Dxf, "dxf"}};
    return words;
}

namespace {

// Joins the names of a set in ExportFormatWords' order with commas and a final "and": Drawings
// gives "svg, pdf and dxf", and NotDxf gives "trace, png, svg and pdf".
QString FormatsNamed(TFormats formats) {
    QStringList names;
    for (const TWord<TExportFormat>& word : ExportFormatWords())
        if (formats & FormatBit(word.Value))
            names << QLatin1String(word.Text);
    // takeLast removes the final name, so the join covers only the names before it.
    const QString last = names.takeLast();
    return QCoreApplication::translate("Exporter", "%1 and %2")
        .arg(names.join(QStringLiteral(", ")), last);
}

} // namespace

// The checks run in a fixed order and the first that matches decides, so geometry and use are
// judged before the format set. For example, --width with dxf gets the dxf message although its
// Formats is AllFormats, while --hairline with png made to measure passes the use checks and gets
// its FormatReason.
QString WhyOptionDoesNotApply(const TOptionRow& row, TExportFormat format, bool madeToMeasure) {
    const QString name = QLatin1String(row.Name);
    const bool pdf = format == TExportFormat::Pdf;
    const bool pixels = row.Use == TOptionUse::PixelGrid;
    // Dxf is judged before madeToMeasure is looked at, since its pixel and resolution refusal
    // holds in either geometry.
    if (format == TExportFormat::Dxf && (pixels || row.Use == TOptionUse::Resolution))
        return QCoreApplication::translate(
                   "Exporter",
                   "--%1 belongs to the classic pixel drawing; a dxf is always made to measure")
            .arg(name);
    // In the exact geometry the pixel grid options size nothing, whatever the format.
    if (madeToMeasure && pixels)
        return QCoreApplication::translate(
                   "Exporter", "--%1 belongs to the classic pixel drawing and does not apply with "
                               "--exact (the page and --radius-mm set the size)")
            .arg(name);
    // Made-to-measure options have nothing to change in the classic drawing.
    if (!madeToMeasure && row.Use == TOptionUse::MadeToMeasure)
        return QCoreApplication::translate(
                   "Exporter",
                   "--%1 applies only to the made-to-measure drawing (--exact or --radius-mm)")
            .arg(name);
    // In a classic pdf the page sets these sizes; --margin with pdf, for one, lands here.
    if (!madeToMeasure && pdf && pixels)
        return QCoreApplication::translate("Exporter",
                                           "--%1 does not apply to pdf: the page sets it (choose "
                                           "it with --paper and --orientation)")
            .arg(name);
    // Page rows need a page: a classic trace, png or svg refuses --paper and --orientation, while
    // pdf or a made-to-measure drawing accepts them.
    if (!madeToMeasure && !pdf && row.Use == TOptionUse::Page)
        return QCoreApplication::translate(
                   "Exporter", "--%1 applies only to --format pdf or the made-to-measure drawing")
            .arg(name);
    // Every use check has passed, so only now does the row's format set decide; an empty string
    // means the option applies.
    if (row.Formats & FormatBit(format))
        return {};
    if (row.FormatReason)
        return QCoreApplication::translate("Exporter", "--%1 does not apply to %2: %3")
            .arg(name, WordOf(ExportFormatWords(), format),
                 QCoreApplication::translate("Exporter", row.FormatReason));
    // Without a reason, the message lists the formats the row accepts.
    return QCoreApplication::translate("Exporter", "--%1 applies only to %2")
        .arg(name, FormatsNamed(row.Formats));
}

// Matches the bare name without "--"; the first row of that name decides, and a name no row has
// counts as not applying.
bool OptionApplies(const QString& name, TExportFormat format, bool madeToMeasure) {
    for (const TOptionRow& row : ExportOptionRows())
        if (name == QLatin1String(row.Name))
            return WhyOptionDoesNotApply(row, format, madeToMeasure).isEmpty();
    return false;
}

// Returns the first row with that setting, so S::LineWidth is named "--line-width-mm", which
// precedes --hairline. Rows without a setting never match, and a setting no row sets falls back to
// SettingWords.
QString OptionOfSetting(TSetting setting) {
    for (const TOptionRow& row : ExportOptionRows())
        if (row.Setting == setting)
            return QStringLiteral("--") + QLatin1String(row.Name);
    return SettingWords(setting);
}
