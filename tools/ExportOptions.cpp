// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExportOptions.h"

#include "ExportDrawing.h"
#include "Rounding.h"
#include <QCommandLineParser>

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace {

// A bad argument, with the message naming the option and what it accepts.
class EBadArgument : public std::runtime_error {
public:
    // toStdString stores the message as UTF-8, and QString::fromStdString turns it back where the
    // error is caught.
    explicit EBadArgument(const QString& message) : std::runtime_error(message.toStdString()) {}
};

// An inclusive range of whole numbers that an option accepts.
struct TOptionLimits {
    int Low;
    int High;
};

// Both bounds are accepted: --div 60 passes and --div 61 is refused.
const TOptionLimits DivisionLimits{1, 60};
// Width and height share these limits.
const TOptionLimits SizeLimits{1, 20000};
const TOptionLimits DpiLimits{1, 10000};
// Low 0 lets a margin or a centre radius be zero.
const TOptionLimits LengthLimits{0, 100000};
const TOptionLimits FontSizeLimits{1, 1000};
const TOptionLimits InstrumentLimits{0, 255};

// Values are quoted in messages so that an empty or spaced value stays visible.
QString Quoted(const QString& text) {
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// Surrounding spaces are trimmed before toInt, but the message quotes the text as it was typed.
// Text that is not a number, overflows an int or falls outside the inclusive limits is refused;
// --div 0, for example, gets from 1 to 60, not "0".
int WholeNumber(const QCommandLineParser& parser, const QString& name, TOptionLimits limits) {
    const QString text = parser.value(name);
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok || value < limits.Low || value > limits.High)
        throw EBadArgument(QStringLiteral("--%1 accepts a whole number from %2 to %3, not %4")
                               .arg(name)
                               .arg(limits.Low)
                               .arg(limits.High)
                               .arg(Quoted(text)));
    return value;
}

// Leaves the target as it was when the option is absent, so the default already in it stands.
void ReadWholeNumber(const QCommandLineParser& parser, const QString& name, TOptionLimits limits,
                     int& target) {
    if (parser.isSet(name))
        target = WholeNumber(parser, name, limits);
}

// The optional stays empty when the option is absent, which later lets MarginOf and CenterRadiusOf
// fall back to the preview's value for margin and centre radius.
void ReadWholeNumber(const QCommandLineParser& parser, const QString& name, TOptionLimits limits,
                     std::optional<int>& target) {
    if (parser.isSet(name))
        target = WholeNumber(parser, name, limits);
}

// Only the exact words on and off are taken, case included; an absent option leaves the target
// untouched, so its default holds.
void ReadSwitch(const QCommandLineParser& parser, const QString& name, bool& target) {
    if (!parser.isSet(name))
        return;
    const QString text = parser.value(name);
    if (text == QLatin1String("on"))
        target = true;
    else if (text == QLatin1String("off"))
        target = false;
    else
        throw EBadArgument(
            QStringLiteral("--%1 accepts on or off, not %2").arg(name, Quoted(text)));
}

// Exact, case-sensitive words; anything else, an empty value included, is refused with the list of
// formats.
TExportFormat FormatOf(const QString& text) {
    if (text == QLatin1String("trace"))
        return TExportFormat::Trace;
    if (text == QLatin1String("png"))
        return TExportFormat::Png;
    if (text == QLatin1String("svg"))
        return TExportFormat::Svg;
    if (text == QLatin1String("pdf"))
        return TExportFormat::Pdf;
    if (text == QLatin1String("dxf"))
        return TExportFormat::Dxf;
    throw EBadArgument(
        QStringLiteral("--format accepts trace, png, svg, pdf or dxf, not %1").arg(Quoted(text)));
}

// Qt's page sizes, by key ("A4", "Letter") or by name, in any case.
QPageSize::PageSizeId PaperOf(const QString& text) {
    // Every id from 0 to LastPageSize is tried in order and the first whose key or name matches
    // wins; Custom is skipped because it names no fixed size.
    for (int id = 0; id <= QPageSize::LastPageSize; ++id) {
        const auto size = static_cast<QPageSize::PageSizeId>(id);
        if (size == QPageSize::Custom)
            continue;
        if (text.compare(QPageSize::key(size), Qt::CaseInsensitive) == 0 ||
            text.compare(QPageSize::name(size), Qt::CaseInsensitive) == 0)
            return size;
    }
    throw EBadArgument(QStringLiteral("--paper accepts a page size name such as A4, Letter, A3, "
                                      "A5, Legal or Tabloid, not %1")
                           .arg(Quoted(text)));
}

// 0 for portrait and 1 for landscape, the index OrientationIndex stores.
int OrientationIndexOf(const QString& text) {
    if (text == QLatin1String("portrait"))
        return 0;
    if (text == QLatin1String("landscape"))
        return 1;
    throw EBadArgument(
        QStringLiteral("--orientation accepts portrait or landscape, not %1").arg(Quoted(text)));
}

// Options that set a made-to-measure instrument design; a CD layout refuses every one of them, and
// outside made to measure they are refused as well.
const QStringList InstrumentDesignOptions = {
    QStringLiteral("arc-deg"), QStringLiteral("vernier-step"), QStringLiteral("drum")};
const QStringList DrumOptions = {QStringLiteral("drum-diameter-mm"),
                                 QStringLiteral("drum-vernier")};

// Options whose numbers are pixels, which only the classic drawing uses.
const QStringList PixelGridOptions = {QStringLiteral("width"), QStringLiteral("height"),
                                      QStringLiteral("margin"), QStringLiteral("center-radius")};

// A pdf takes its size from the page, which leaves the image's options nothing to set; the
// page's options mean nothing to a classic image. Made to measure, every format is a page.
void RefuseOptionsThatDoNotApply(const QCommandLineParser& parser, TExportFormat format,
                                 bool exact) {
    // A dxf is always exact in ReadOptions, so the exact branch below runs after this check too.
    // --dpi is refused only here, since an exact png still uses it.
    if (format == TExportFormat::Dxf)
        for (const QString& name : PixelGridOptions + QStringList{QStringLiteral("dpi")})
            if (parser.isSet(name))
                throw EBadArgument(QStringLiteral("--%1 belongs to the classic pixel drawing; a "
                                                  "dxf is always made to measure")
                                       .arg(name));
    // Made to measure, only the pixel-grid options are wrong here; the other options are checked
    // later by the readers of the exact settings.
    if (exact) {
        for (const QString& name : PixelGridOptions)
            if (parser.isSet(name))
                throw EBadArgument(QStringLiteral("--%1 belongs to the classic pixel drawing and "
                                                  "does not apply with --exact (the page and "
                                                  "--radius-mm set the size)")
                                       .arg(name));
        return;
    }
    // The classic drawing prints as it is, so no printer's correction applies to it.
    for (const QString& name : QStringList{QStringLiteral("line-width-mm"), QStringLiteral("text"),
                                           QStringLiteral("hairline"), QStringLiteral("tile"),
                                           QStringLiteral("scale-x"), QStringLiteral("scale-y")} +
                                   InstrumentDesignOptions + DrumOptions)
        if (parser.isSet(name))
            throw EBadArgument(QStringLiteral("--%1 applies only to the made-to-measure drawing "
                                              "(--exact or --radius-mm)")
                                   .arg(name));
    // For a pdf the pixel-grid options are refused; for any other classic format the page options
    // are. With --format png --paper A4, for example, the message says --paper applies only to pdf
    // or made to measure.
    const bool pdf = format == TExportFormat::Pdf;
    const QStringList pageOptions = {QStringLiteral("paper"), QStringLiteral("orientation")};
    for (const QString& name : pdf ? PixelGridOptions : pageOptions) {
        if (!parser.isSet(name))
            continue;
        if (pdf)
            throw EBadArgument(QStringLiteral("--%1 does not apply to pdf: the page sets it "
                                              "(choose it with --paper and --orientation)")
                                   .arg(name));
        throw EBadArgument(
            QStringLiteral("--%1 applies only to --format pdf or the made-to-measure drawing")
                .arg(name));
    }
}

// A length in millimetres, as a decimal number within the limits.
double Millimetres(const QCommandLineParser& parser, const QString& name, double low, double high) {
    // Trimmed like WholeNumber, with the message quoting the text as typed.
    const QString text = parser.value(name);
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    // Written as a negated range test so that a NaN, which fails every comparison, is refused as
    // well.
    if (!ok || !(value >= low && value <= high))
        throw EBadArgument(QStringLiteral("--%1 accepts a length in millimetres from %2 to %3, "
                                          "not %4")
                               .arg(name)
                               .arg(low)
                               .arg(high)
                               .arg(Quoted(text)));
    return value;
}

// Exact, case-sensitive words, as in FormatOf.
TTextMode TextModeOf(const QString& text) {
    if (text == QLatin1String("text"))
        return TTextMode::Text;
    if (text == QLatin1String("outline"))
        return TTextMode::Outline;
    if (text == QLatin1String("stroke"))
        return TTextMode::Stroke;
    throw EBadArgument(
        QStringLiteral("--text accepts text, outline or stroke, not %1").arg(Quoted(text)));
}

// Text modes shape files for cutters and viewers; an image or a trace has no use for them.
void ReadLaserSettings(const QCommandLineParser& parser, TExportOptions& options) {
    const QString text = QStringLiteral("text");
    const QString hairline = QStringLiteral("hairline");
    // Only svg, pdf and dxf carry text modes. This runs only made to measure, since the classic
    // path refuses --text and --hairline earlier.
    const bool drawing = options.Format == TExportFormat::Svg ||
                         options.Format == TExportFormat::Pdf ||
                         options.Format == TExportFormat::Dxf;
    if (parser.isSet(text)) {
        if (!drawing)
            throw EBadArgument(QStringLiteral("--text applies only to svg, pdf and dxf"));
        options.ExactSettings.TextMode = TextModeOf(parser.value(text));
    }
    if (parser.isSet(hairline)) {
        // A png is the only format refused here, so a trace takes the hairline.
        if (options.Format == TExportFormat::Png)
            throw EBadArgument(QStringLiteral("--hairline does not apply to png: a line of "
                                              "0.001 mm does not show in an image"));
        // ReadExactSettings has already stored --line-width-mm by now, and the hairline would
        // overwrite it, so the pair is refused instead.
        if (parser.isSet(QStringLiteral("line-width-mm")))
            throw EBadArgument(
                QStringLiteral("--hairline and --line-width-mm both set the line width"));
        options.ExactSettings.LineWidthMm = TExactSettings::HairlineWidthMm;
    }
}

// The three presets' arcs, and the steps a vernier of whole seconds can have.
const QList<int> VernierSteps = {60, 30, 20, 15, 10, 6};

// On only: --drum off is set but asks for no drum, so it does not make the drawing exact.
bool DrumAsked(const QCommandLineParser& parser) {
    return parser.isSet(QStringLiteral("drum")) &&
           parser.value(QStringLiteral("drum")) == QLatin1String("on");
}

void ReadArcSpan(const QCommandLineParser& parser, TExportOptions& options) {
    const QString name = QStringLiteral("arc-deg");
    if (!parser.isSet(name))
        return;
    const QString text = parser.value(name);
    bool ok = false;
    const double arc = text.trimmed().toDouble(&ok);
    // Negated like Millimetres, so a NaN arc is refused.
    if (!ok || !(arc >= TArcDesign::MinimumArcDeg && arc <= TArcDesign::MaximumArcDeg))
        throw EBadArgument(QStringLiteral("--arc-deg accepts an arc in degrees from %1 to %2, "
                                          "not %3")
                               .arg(TArcDesign::MinimumArcDeg)
                               .arg(TArcDesign::MaximumArcDeg)
                               .arg(Quoted(text)));
    // A mirror instrument reads twice its arc: --arc-deg 22.5 on a mirror gives 45 and passes, the
    // same arc without a mirror is refused, and 30.25 mirrored gives 60.5 and is refused.
    const double range = options.Scale.MirrorSextant ? 2 * arc : arc;
    // The tolerance of 1e-9 absorbs the rounding error of a decimal arc read as a double and then
    // doubled.
    if (std::abs(range - std::rint(range)) > 1e-9)
        throw EBadArgument(QStringLiteral("--arc-deg %1 reads 0 to %2 degrees: the reading range "
                                          "must be whole degrees (the arc doubles it on a mirror "
                                          "instrument)")
                               .arg(text)
                               .arg(range));
    options.ExactSettings.Design.ArcDeg = arc;
}

// N = (3600 / step) / D vernier divisions must be a whole number to be drawn.
void ReadVernierStep(const QCommandLineParser& parser, TExportOptions& options) {
    const QString name = QStringLiteral("vernier-step");
    if (!parser.isSet(name))
        return;
    const QString text = parser.value(name);
    bool ok = false;
    const int step = text.trimmed().toInt(&ok);
    // Only the listed steps are accepted, so 3600 / step is always whole: 60, 120, 180, 240, 360
    // or 600.
    if (!ok || !VernierSteps.contains(step))
        throw EBadArgument(QStringLiteral("--vernier-step accepts 60, 30, 20, 15, 10 or 6 "
                                          "seconds of arc, not %1")
                               .arg(Quoted(text)));
    // DivPerDegree already holds --div, because ReadOptions reads it before the exact settings.
    // Worked through: step 20 gives 180; with --div 3, 180 % 3 is 0 and the vernier has 60
    // divisions; with --div 7, 180 % 7 is 5 and the step is refused.
    const int divisions = options.Scale.DivPerDegree;
    if ((3600 / step) % divisions != 0)
        throw EBadArgument(QStringLiteral("--vernier-step %1 cannot be built with --div %2: the "
                                          "vernier would need %3 / %2 divisions, not a whole "
                                          "number (choose a --div that divides %3)")
                               .arg(step)
                               .arg(divisions)
                               .arg(3600 / step));
    options.ExactSettings.Design.VernierStepSeconds = step;
}

// Starts from TDrumSettings' own values and changes only what is given; the diameter is
// range-checked by Millimetres.
TDrumSettings ReadDrum(const QCommandLineParser& parser) {
    TDrumSettings drum;
    const QString diameter = QStringLiteral("drum-diameter-mm");
    if (parser.isSet(diameter))
        drum.DiameterMm = Millimetres(parser, diameter, TDrumSettings::MinimumDiameterMm,
                                      TDrumSettings::MaximumDiameterMm);
    const QString vernier = QStringLiteral("drum-vernier");
    if (parser.isSet(vernier)) {
        const QString text = parser.value(vernier);
        // Only the exact texts 0.2 and 0.1 are accepted, so 0.20 or .1 is refused. A reading of
        // 0.2 minutes takes 5 vernier divisions of the minute and 0.1 takes 10.
        if (text == QLatin1String("0.2"))
            drum.VernierDivisions = 5;
        else if (text == QLatin1String("0.1"))
            drum.VernierDivisions = 10;
        else
            throw EBadArgument(QStringLiteral("--drum-vernier accepts 0.2 or 0.1 (minutes), not %1")
                                   .arg(Quoted(text)));
    }
    return drum;
}

// Arcs of their own, finer verniers and drums are made-to-measure instruments of the arc
// scale; the CD keeps its layout, and a drum's arc has whole degrees only.
void ReadInstrumentDesign(const QCommandLineParser& parser, TExportOptions& options) {
    // ReadSwitch leaves drum false when the option is absent and throws on any value other than on
    // or off before the checks below run.
    bool drum = false;
    ReadSwitch(parser, QStringLiteral("drum"), drum);
    // The CD check runs first, so a CD with --drum-diameter-mm reports the CD layout, not the
    // missing drum. Only presence is tested, so even --drum off is refused on a CD.
    if (options.Scale.CDSextant)
        for (const QString& name : InstrumentDesignOptions + DrumOptions)
            if (parser.isSet(name))
                throw EBadArgument(QStringLiteral("--%1 does not apply to the CD layout: it "
                                                  "keeps its own arc and vernier")
                                       .arg(name));
    // Presence alone counts here as well: a drum diameter or vernier given with --drum off or
    // without --drum is refused.
    if (!drum)
        for (const QString& name : DrumOptions)
            if (parser.isSet(name))
                throw EBadArgument(QStringLiteral("--%1 needs --drum on").arg(name));
    // With the drum on, --div and --vernier-step are refused before ReadVernierStep could test the
    // step against --div.
    if (drum)
        for (const QString& name : {QStringLiteral("div"), QStringLiteral("vernier-step")})
            if (parser.isSet(name))
                throw EBadArgument(QStringLiteral("--%1 does not apply with --drum on: the arc "
                                                  "reads whole degrees, the drum the minutes")
                                       .arg(name));
    ReadArcSpan(parser, options);
    ReadVernierStep(parser, options);
    if (drum)
        options.ExactSettings.Drum = ReadDrum(parser);
}

// A printer's correction, true length over measured; a page scaled to fit is refused.
void ReadCorrection(const QCommandLineParser& parser, TPrinterCalibration& correction) {
    // Each factor is tried on a scratch TPrinterCalibration through its X, so that one Refusal
    // check covers both axes. Only an accepted factor is stored, in X for scale-x and in Y for
    // scale-y, chosen by the name's last letter.
    for (const QString& name : {QStringLiteral("scale-x"), QStringLiteral("scale-y")}) {
        if (!parser.isSet(name))
            continue;
        const QString text = parser.value(name);
        bool ok = false;
        const double factor = text.trimmed().toDouble(&ok);
        TPrinterCalibration single;
        single.X = factor;
        // The test short-circuits, so text that is not a number is refused without consulting
        // Refusal.
        if (!ok || !single.Refusal().isEmpty())
            throw EBadArgument(QStringLiteral("--%1 accepts a factor from %2 to %3 (the true "
                                              "length over the measured one), not %4: the page "
                                              "was probably scaled to fit: print at 100 %")
                                   .arg(name)
                                   .arg(TPrinterCalibration::MinimumFactor)
                                   .arg(TPrinterCalibration::MaximumFactor)
                                   .arg(Quoted(text)));
        (name.endsWith(QLatin1Char('x')) ? correction.X : correction.Y) = factor;
    }
}

// Order matters: ReadInstrumentDesign relies on the mirror switch and --div already read by
// ReadOptions, and --line-width-mm is stored before ReadLaserSettings, which refuses it beside
// --hairline. Check-ruler goes to ExactSettings here, while the classic drawing keeps it in the
// scale options.
void ReadExactSettings(const QCommandLineParser& parser, TExportOptions& options) {
    const QString radius = QStringLiteral("radius-mm");
    const QString lineWidth = QStringLiteral("line-width-mm");
    if (parser.isSet(radius)) {
        // Refused on the CD layout before the value is parsed, so a CD with --radius-mm fails even
        // with a valid length.
        if (options.Scale.CDSextant)
            throw EBadArgument(QStringLiteral("--radius-mm does not apply to the CD layout: it is "
                                              "drawn at its real size"));
        options.ExactSettings.RadiusMm = Millimetres(
            parser, radius, TExactSettings::MinimumRadiusMm, TExactSettings::MaximumRadiusMm);
    }
    ReadSwitch(parser, QStringLiteral("check-ruler"), options.ExactSettings.CheckRuler);
    ReadSwitch(parser, QStringLiteral("tile"), options.ExactSettings.Tile);
    ReadInstrumentDesign(parser, options);
    ReadCorrection(parser, options.ExactSettings.Correction);
    if (parser.isSet(lineWidth))
        options.ExactSettings.LineWidthMm =
            Millimetres(parser, lineWidth, TExactSettings::MinimumLineWidthMm,
                        TExactSettings::MaximumLineWidthMm);
    ReadLaserSettings(parser, options);
}

// A kind by name, or any 8-bit number as it stands, so that the engine's own check is reached.
TInstrumentType InstrumentOf(const QCommandLineParser& parser) {
    const QString text = parser.value(QStringLiteral("instrument"));
    // A name gives its position in this array as the kind, so sextant is 0, quadrant 1 and octant
    // 2.
    const char* const names[] = {"sextant", "quadrant", "octant"};
    for (int kind = 0; kind < 3; ++kind)
        if (text == QLatin1String(names[kind]))
            return static_cast<TInstrumentType>(kind);
    bool ok = false;
    const int number = text.trimmed().toInt(&ok);
    // Any other text must be a whole number from 0 to 255, which is then cast as it stands,
    // leaving its validation to the engine.
    if (!ok || number < InstrumentLimits.Low || number > InstrumentLimits.High)
        throw EBadArgument(QStringLiteral("--instrument accepts sextant, quadrant, octant or a "
                                          "number from 0 to 255, not %1")
                               .arg(Quoted(text)));
    return static_cast<TInstrumentType>(number);
}

// The option table the parser recognises. An entry with a third string takes a value shown under
// that name in the help, while an entry with two strings is a flag (exact, calibration-page,
// hairline); o and output are one option.
void DeclareOptions(QCommandLineParser& parser) {
    parser.setApplicationDescription(
        QStringLiteral("Draws one instrument scale without a window, with the settings the "
                       "preview would use, as a drawing trace, a PNG image, an SVG drawing, "
                       "a PDF page printed as the window prints it, or a DXF drawing for a laser "
                       "or an engraver (always made to measure)."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOptions({
        {QStringLiteral("format"),
         QStringLiteral("Output format: trace, png, svg, pdf or dxf (default trace); dxf is "
                        "made to measure, in millimetres with the origin at the page's "
                        "bottom-left corner."),
         QStringLiteral("FORMAT")},
        {{QStringLiteral("o"), QStringLiteral("output")},
         QStringLiteral("Output file; the trace goes to standard output without it."),
         QStringLiteral("FILE")},
        {QStringLiteral("instrument"),
         QStringLiteral("sextant, quadrant, octant or a number 0-255 (default octant)."),
         QStringLiteral("KIND")},
        {QStringLiteral("mirror"), QStringLiteral("Mirror instrument: on or off (default on)."),
         QStringLiteral("on|off")},
        {QStringLiteral("vernier"), QStringLiteral("Draw the vernier: on or off (default on)."),
         QStringLiteral("on|off")},
        {QStringLiteral("cd"), QStringLiteral("CD sextant layout: on or off (default off)."),
         QStringLiteral("on|off")},
        {QStringLiteral("div"), QStringLiteral("Divisions per degree, 1-60 (default 3)."),
         QStringLiteral("N")},
        {QStringLiteral("width"),
         QStringLiteral("Width in device pixels, 1-20000 (default 551; not for pdf)."),
         QStringLiteral("W")},
        {QStringLiteral("height"),
         QStringLiteral("Height in device pixels, 1-20000 (default 429; not for pdf)."),
         QStringLiteral("H")},
        {QStringLiteral("dpi"),
         QStringLiteral("Resolution in pixels per inch, 1-10000: the image's for trace, png and "
                        "svg (default 96), the printer's for pdf (default 1200)."),
         QStringLiteral("N")},
        {QStringLiteral("margin"),
         QStringLiteral("Blank border in pixels (default 5% of the smaller side; not for pdf)."),
         QStringLiteral("M")},
        {QStringLiteral("center-radius"),
         QStringLiteral("Radius of the centre mark in pixels (default 10% of the smaller side; "
                        "not for pdf)."),
         QStringLiteral("G")},
        {QStringLiteral("paper"),
         QStringLiteral("pdf and made to measure: Qt's page size name, such as A4, Letter or A3 "
                        "(default A4)."),
         QStringLiteral("SIZE")},
        {QStringLiteral("orientation"),
         QStringLiteral("pdf and made to measure: portrait or landscape (default portrait)."),
         QStringLiteral("portrait|landscape")},
        {QStringLiteral("exact"),
         QStringLiteral("Made to measure: the exact geometry in millimetres on the page, nothing "
                        "rounded to a pixel (png at 600 dpi unless --dpi says otherwise).")},
        {QStringLiteral("radius-mm"),
         QStringLiteral("Made to measure: the arc radius in millimetres, 10-2000 (implies "
                        "--exact; default: the largest that fits the page)."),
         QStringLiteral("R")},
        {QStringLiteral("check-ruler"),
         QStringLiteral("A 100 mm check ruler in the page's freest corner, on or off (default "
                        "on made to measure, off in the classic drawing)."),
         QStringLiteral("on|off")},
        {QStringLiteral("tile"),
         QStringLiteral("Made to measure: a scale larger than the printable area goes over "
                        "several pages, overlapping by 10 mm with register marks (the pdf holds "
                        "every page; svg, png, dxf and trace the assembled sheet), on or off "
                        "(default on; off fails as too large). Try: --format pdf --radius-mm "
                        "400 --instrument sextant -o big.pdf (6 pages of A4)."),
         QStringLiteral("on|off")},
        {QStringLiteral("scale-x"),
         QStringLiteral("Made to measure: the printer's correction across, the true length of "
                        "the calibration page's horizontal bar over the printed one, 0.9-1.1 "
                        "(default 1); the page is multiplied by it about its top-left corner."),
         QStringLiteral("F")},
        {QStringLiteral("scale-y"),
         QStringLiteral("Made to measure: the same correction down the page, from the vertical "
                        "bar, 0.9-1.1 (default 1)."),
         QStringLiteral("F")},
        {QStringLiteral("calibration-page"),
         QStringLiteral("Writes the printer calibration page as a pdf instead of a scale: two "
                        "long millimetre bars (180 and 250 mm on A4) to measure after printing "
                        "at 100 %, for --scale-x and --scale-y; takes --paper and "
                        "--orientation.")},
        {QStringLiteral("line-width-mm"),
         QStringLiteral("Made to measure: the width of every line in millimetres, 0.01-2 "
                        "(default 0.1)."),
         QStringLiteral("W")},
        {QStringLiteral("text"),
         QStringLiteral("Made to measure, svg, pdf and dxf: labels as text in the font, as the "
                        "closed outline of its glyphs, or in a single-stroke engraving font "
                        "(default text)."),
         QStringLiteral("text|outline|stroke")},
        {QStringLiteral("hairline"),
         QStringLiteral("Made to measure: every line 0.001 mm wide, the cut line of many "
                        "laser programs (not for png).")},
        {QStringLiteral("arc-deg"),
         QStringLiteral("Made to measure (implies --exact): the arc drawn in degrees, 10-180, "
                        "instead of the instrument's 60, 90 or 45 (a mirror instrument reads "
                        "twice it)."),
         QStringLiteral("A")},
        {QStringLiteral("vernier-step"),
         QStringLiteral("Made to measure (implies --exact): the vernier's step in seconds of "
                        "arc, 60, 30, 20, 15, 10 or 6 (default 60); 3600 / step must be a "
                        "multiple of --div."),
         QStringLiteral("S")},
        {QStringLiteral("drum"),
         QStringLiteral("Made to measure (on implies --exact): the arc in whole degrees and "
                        "beside it a micrometer drum of 60 one-minute ticks, on or off (default "
                        "off)."),
         QStringLiteral("on|off")},
        {QStringLiteral("drum-diameter-mm"),
         QStringLiteral("With --drum on: the drum's diameter in millimetres, 10-500 (default "
                        "40)."),
         QStringLiteral("D")},
        {QStringLiteral("drum-vernier"),
         QStringLiteral("With --drum on: a fixed vernier reading the drum to 0.2 or 0.1 "
                        "minutes (default none)."),
         QStringLiteral("0.2|0.1")},
        {QStringLiteral("font"), QStringLiteral("TrueType face of the labels (default Arial)."),
         QStringLiteral("FACE")},
        {QStringLiteral("font-size"), QStringLiteral("Label size in points (default 6)."),
         QStringLiteral("PT")},
    });
}

// The margin and centre clearance the drawing will use: as given, or the preview's.
int MarginOf(const TExportOptions& options) {
    // For a 551 x 429 drawing the smaller side is 429, and 5% of it is 21.45, which Round makes
    // whole. value_or evaluates that default even when a margin was given.
    return options.Margin.value_or(Round(std::min(options.Width, options.Height) * 0.05L));
}

// For 551 x 429, 10% of the smaller side is 42.9 before Round.
int CenterRadiusOf(const TExportOptions& options) {
    return options.CenterRadius.value_or(Round(std::min(options.Width, options.Height) * 0.1L));
}

// The drawing takes any numbers, but margins wider than the area turn the scale upside down,
// a centre mark taller than the inner area leaves the arc a negative radius, and a CD disc is
// sized in whole pixels per centimetre: settings like these are refused rather than drawn.
void CheckRoomToDraw(const TExportOptions& options) {
    // Checked before the pdf return below, so the CD's dpi is tested for every format the classic
    // path draws.
    if (options.Scale.CDSextant && PixelsPerCmFromDpi(options.Dpi) < 1)
        throw EBadArgument(QStringLiteral("--dpi %1 leaves no room to draw a CD sextant: it "
                                          "needs at least 2 pixels per inch")
                               .arg(options.Dpi));
    if (options.Format == TExportFormat::Pdf)
        return; // the page sets the rest
    const int margin = MarginOf(options);
    const int smaller = std::min(options.Width, options.Height);
    // Both margins together must leave at least one pixel of the smaller side. With 429 pixels a
    // margin of 214 passes (428) and 215 is refused (430), and the message's limit (429 + 1) / 2
    // is that 215.
    if (2 * std::int64_t{margin} >= smaller)
        throw EBadArgument(QStringLiteral("--margin %1 leaves no room to draw on %2 x %3 pixels: "
                                          "it must be less than %4")
                               .arg(margin)
                               .arg(options.Width)
                               .arg(options.Height)
                               .arg((smaller + 1) / 2));
    // The arc's room is measured in height only: the height less both margins.
    const int innerHeight = options.Height - 2 * margin;
    const int centerRadius = CenterRadiusOf(options);
    // The CD layout skips this test. A centre radius equal to the inner height is already refused,
    // since the arc would then have no positive radius.
    if (options.Scale.CDSextant || centerRadius < innerHeight)
        return;
    // The message names --center-radius when it was given, and otherwise the default with its
    // rule, so the user sees where the number came from.
    const QString named =
        options.CenterRadius
            ? QStringLiteral("--center-radius %1").arg(centerRadius)
            : QStringLiteral("The default centre radius, %1 (10% of the smaller side),")
                  .arg(centerRadius);
    throw EBadArgument(QStringLiteral("%1 leaves no room for the arc: it must be less than the "
                                      "%2 pixels of height inside the margins (choose a smaller "
                                      "--center-radius or --margin)")
                           .arg(named)
                           .arg(innerHeight));
}

// The vernier has 60 div D lines, so it reads to one minute only when D divides 60.
QStringList DivisionWarnings(const TExportOptions& options) {
    const TScaleOptions& scale = options.Scale;
    const int divisions = scale.DivPerDegree;
    const TArcDesign& design = options.ExactSettings.Design;
    // No warning without a vernier, when D divides 60, when the vernier step is not the one-minute
    // step, or with a drum, which reads the minutes itself.
    if (!scale.PaintVernier || 60 % divisions == 0 ||
        design.VernierStepSeconds != TArcDesign::MinuteSeconds || options.ExactSettings.Drum)
        return {};
    // 60 / divisions is integer division: for --div 7 it is 8, 7 * 8 is 56, and 60.0 / 56 prints
    // as 1.07 minutes; --div 40 gives 60.0 / 40, printed as 1.50.
    const double minutes = 60.0 / (divisions * (60 / divisions));
    return {QStringLiteral("--div %1 does not divide 60: the vernier reads to %2 minutes, not "
                           "to one minute")
                .arg(divisions)
                .arg(minutes, 0, 'f', 2)};
}

// The calibration page is a page of the paper and nothing of the scale.
TExportOptions ReadCalibrationPageOptions(const QCommandLineParser& parser,
                                          TExportOptions options) {
    // Without --format the page is still written as pdf, since the format is forced below; a
    // format that is given must already be pdf.
    if (parser.isSet(QStringLiteral("format")) && options.Format != TExportFormat::Pdf)
        throw EBadArgument(QStringLiteral("--calibration-page is written as pdf only"));
    const QStringList pageOptions = {QStringLiteral("calibration-page"),
                                     QStringLiteral("format"),
                                     QStringLiteral("output"),
                                     QStringLiteral("o"),
                                     QStringLiteral("paper"),
                                     QStringLiteral("orientation")};
    // optionNames lists options as they were typed, hence both o and output; help and version
    // return before ReadOptions, so they never reach this test.
    for (const QString& name : parser.optionNames())
        if (!pageOptions.contains(name))
            throw EBadArgument(QStringLiteral("--%1 does not apply to --calibration-page, which "
                                              "takes only -o, --paper and --orientation")
                                   .arg(name));
    options.Format = TExportFormat::Pdf;
    options.CalibrationPage = true;
    // The page's dpi is forced, and --dpi cannot change it because any --dpi is refused above.
    options.Dpi = TExportOptions::PageDpi;
    options.Output = parser.value(QStringLiteral("output"));
    // The output is checked after the format and the allowed names, so those errors are reported
    // first.
    if (options.Output.isEmpty())
        throw EBadArgument(QStringLiteral("--calibration-page needs -o/--output: give the pdf "
                                          "to write"));
    if (parser.isSet(QStringLiteral("paper")))
        options.Paper = PaperOf(parser.value(QStringLiteral("paper")));
    if (parser.isSet(QStringLiteral("orientation")))
        options.OrientationIndex = OrientationIndexOf(parser.value(QStringLiteral("orientation")));
    return options;
}

// Reads in a fixed order: the format first, since the calibration page and the exact test depend
// on it. Then come the refusals, the output, the scale's switches and sizes, the page, the font,
// and last the exact settings or the classic room check, which need every value read before them.
TExportOptions ReadOptions(const QCommandLineParser& parser) {
    // Every setting is an option, so the first stray word is named and the rest are not examined.
    if (!parser.positionalArguments().isEmpty())
        throw EBadArgument(QStringLiteral("unexpected argument %1; every setting is an option")
                               .arg(Quoted(parser.positionalArguments().first())));
    TExportOptions options;
    if (parser.isSet(QStringLiteral("format")))
        options.Format = FormatOf(parser.value(QStringLiteral("format")));
    // A calibration page returns with only the page's options; nothing of the scale is read.
    if (parser.isSet(QStringLiteral("calibration-page")))
        return ReadCalibrationPageOptions(parser, options);
    // A drawing for a cutter has no pixels to round to.
    // So does an instrument beyond the presets, which only the exact geometry draws.
    options.Exact =
        parser.isSet(QStringLiteral("exact")) || parser.isSet(QStringLiteral("radius-mm")) ||
        options.Format == TExportFormat::Dxf || parser.isSet(QStringLiteral("arc-deg")) ||
        parser.isSet(QStringLiteral("vernier-step")) || DrumAsked(parser);
    // Runs before any value is parsed, so an option that does not apply is refused even when its
    // value is malformed.
    RefuseOptionsThatDoNotApply(parser, options.Format, options.Exact);
    options.Output = parser.value(QStringLiteral("output"));
    if (parser.isSet(QStringLiteral("output")) && options.Output.isEmpty())
        throw EBadArgument(QStringLiteral("-o/--output needs a file name"));
    // A trace with no output is allowed here; with --format given as anything else, an output is
    // required.
    if (options.Format != TExportFormat::Trace && options.Output.isEmpty())
        throw EBadArgument(QStringLiteral("-o/--output is required for png, svg, pdf and dxf: "
                                          "give the file to write"));
    if (parser.isSet(QStringLiteral("instrument")))
        options.Scale.InstrumentType = InstrumentOf(parser);
    // Each switch keeps the default TExportOptions gives it unless on or off is given.
    ReadSwitch(parser, QStringLiteral("mirror"), options.Scale.MirrorSextant);
    ReadSwitch(parser, QStringLiteral("vernier"), options.Scale.PaintVernier);
    ReadSwitch(parser, QStringLiteral("cd"), options.Scale.CDSextant);
    int divisions = options.Scale.DivPerDegree;
    ReadWholeNumber(parser, QStringLiteral("div"), DivisionLimits, divisions);
    options.Scale.DivPerDegree = divisions;
    ReadWholeNumber(parser, QStringLiteral("width"), SizeLimits, options.Width);
    ReadWholeNumber(parser, QStringLiteral("height"), SizeLimits, options.Height);
    // The default dpi is chosen by kind before --dpi is read, so a given --dpi overrides it: a pdf
    // uses the page's, a made-to-measure image its own, and a classic image keeps the options'
    // default.
    if (options.Format == TExportFormat::Pdf)
        options.Dpi = TExportOptions::PageDpi;
    else if (options.Exact)
        options.Dpi = TExportOptions::ExactImageDpi;
    ReadWholeNumber(parser, QStringLiteral("dpi"), DpiLimits, options.Dpi);
    // Records whether the user chose the dpi, since the value alone cannot tell a given dpi from a
    // default.
    options.DpiGiven = parser.isSet(QStringLiteral("dpi"));
    if (parser.isSet(QStringLiteral("paper")))
        options.Paper = PaperOf(parser.value(QStringLiteral("paper")));
    if (parser.isSet(QStringLiteral("orientation")))
        options.OrientationIndex = OrientationIndexOf(parser.value(QStringLiteral("orientation")));
    ReadWholeNumber(parser, QStringLiteral("margin"), LengthLimits, options.Margin);
    ReadWholeNumber(parser, QStringLiteral("center-radius"), LengthLimits, options.CenterRadius);
    if (parser.isSet(QStringLiteral("font"))) {
        options.FontFace = parser.value(QStringLiteral("font"));
        // A blank or all-space face is refused before FaceNameRefusal checks the name against
        // options whose format and exact flag are already set.
        if (options.FontFace->trimmed().isEmpty())
            throw EBadArgument(QStringLiteral("--font needs a face name"));
        const QString refusal = FaceNameRefusal(*options.FontFace, options);
        if (!refusal.isEmpty())
            throw EBadArgument(QStringLiteral("--font: %1").arg(refusal));
    }
    ReadWholeNumber(parser, QStringLiteral("font-size"), FontSizeLimits, options.FontSize);
    // Made to measure, the page and the millimetres set the room instead of the pixel grid.
    if (options.Exact) {
        // Relies on Scale.MirrorSextant and DivPerDegree, both read above.
        ReadExactSettings(parser, options);
    } else {
        ReadSwitch(parser, QStringLiteral("check-ruler"), options.Scale.CheckRuler);
        // CheckRoomToDraw uses the width, height, dpi, margin and centre radius, all read above.
        CheckRoomToDraw(options);
    }
    return options;
}

} // namespace

// A parse error, help or version returns at once with its text. A thrown EBadArgument sets
// BadArgument with its message; otherwise the options run, with DivisionWarnings as their
// warnings.
TCommandLine ParseExportCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    DeclareOptions(parser);
    TCommandLine result;
    // A syntax error Qt detects, such as an unknown option or a missing value, is reported with
    // the parser's own text.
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
        result.Options = ReadOptions(parser);
        // Warnings are computed only after reading succeeds, so a refusal leaves Warnings empty
        // and Options at their defaults.
        result.Warnings = DivisionWarnings(result.Options);
    } catch (const EBadArgument& e) {
        result.Action = TCommandLine::TAction::BadArgument;
        // e.what() holds the UTF-8 text toStdString produced, and fromStdString decodes it back.
        result.Text = QString::fromStdString(e.what());
    }
    return result;
}
