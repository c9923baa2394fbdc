#include "ExportOptions.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <stdexcept>

namespace {

// A bad argument, with the message naming the option and what it accepts.
class EBadArgument : public std::runtime_error {
public:
    explicit EBadArgument(const QString& message) : std::runtime_error(message.toStdString()) {}
};

struct TOptionLimits {
    int Low;
    int High;
};

const TOptionLimits DivisionLimits{1, 60};
const TOptionLimits SizeLimits{1, 20000};
const TOptionLimits DpiLimits{1, 10000};
const TOptionLimits LengthLimits{0, 100000};
const TOptionLimits FontSizeLimits{1, 1000};
const TOptionLimits InstrumentLimits{0, 255};

QString Quoted(const QString& text) {
    return QLatin1Char('"') + text + QLatin1Char('"');
}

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

void ReadWholeNumber(const QCommandLineParser& parser, const QString& name, TOptionLimits limits,
                     int& target) {
    if (parser.isSet(name))
        target = WholeNumber(parser, name, limits);
}

void ReadWholeNumber(const QCommandLineParser& parser, const QString& name, TOptionLimits limits,
                     std::optional<int>& target) {
    if (parser.isSet(name))
        target = WholeNumber(parser, name, limits);
}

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

TExportFormat FormatOf(const QString& text) {
    if (text == QLatin1String("trace"))
        return TExportFormat::Trace;
    if (text == QLatin1String("png"))
        return TExportFormat::Png;
    if (text == QLatin1String("svg"))
        return TExportFormat::Svg;
    throw EBadArgument(
        QStringLiteral("--format accepts trace, png or svg, not %1").arg(Quoted(text)));
}

// A kind by name, or any 8-bit number as it stands, so that the engine's own check is reached.
TInstrumentType InstrumentOf(const QCommandLineParser& parser) {
    const QString text = parser.value(QStringLiteral("instrument"));
    const char* const names[] = {"sextant", "quadrant", "octant"};
    for (int kind = 0; kind < 3; ++kind)
        if (text == QLatin1String(names[kind]))
            return static_cast<TInstrumentType>(kind);
    bool ok = false;
    const int number = text.trimmed().toInt(&ok);
    if (!ok || number < InstrumentLimits.Low || number > InstrumentLimits.High)
        throw EBadArgument(QStringLiteral("--instrument accepts sextant, quadrant, octant or a "
                                          "number from 0 to 255, not %1")
                               .arg(Quoted(text)));
    return static_cast<TInstrumentType>(number);
}

void DeclareOptions(QCommandLineParser& parser) {
    parser.setApplicationDescription(
        QStringLiteral("Draws one instrument scale without a window, with the settings the "
                       "preview would use, as a drawing trace, a PNG image or an SVG drawing."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOptions({
        {QStringLiteral("format"),
         QStringLiteral("Output format: trace, png or svg (default trace)."),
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
        {QStringLiteral("width"), QStringLiteral("Width in device pixels (default 551)."),
         QStringLiteral("W")},
        {QStringLiteral("height"), QStringLiteral("Height in device pixels (default 429)."),
         QStringLiteral("H")},
        {QStringLiteral("dpi"),
         QStringLiteral("Device resolution in pixels per inch (default 96)."), QStringLiteral("N")},
        {QStringLiteral("margin"),
         QStringLiteral("Blank border in pixels (default 5% of the smaller side)."),
         QStringLiteral("M")},
        {QStringLiteral("center-radius"),
         QStringLiteral("Radius of the centre mark in pixels (default 10% of the smaller side)."),
         QStringLiteral("G")},
        {QStringLiteral("font"), QStringLiteral("TrueType face of the labels (default Arial)."),
         QStringLiteral("FACE")},
        {QStringLiteral("font-size"), QStringLiteral("Label size in points (default 6)."),
         QStringLiteral("PT")},
    });
}

TExportOptions ReadOptions(const QCommandLineParser& parser) {
    if (!parser.positionalArguments().isEmpty())
        throw EBadArgument(QStringLiteral("unexpected argument %1; every setting is an option")
                               .arg(Quoted(parser.positionalArguments().first())));
    TExportOptions options;
    if (parser.isSet(QStringLiteral("format")))
        options.Format = FormatOf(parser.value(QStringLiteral("format")));
    options.Output = parser.value(QStringLiteral("output"));
    if (parser.isSet(QStringLiteral("output")) && options.Output.isEmpty())
        throw EBadArgument(QStringLiteral("-o/--output needs a file name"));
    if (options.Format != TExportFormat::Trace && options.Output.isEmpty())
        throw EBadArgument(QStringLiteral("-o/--output is required for png and svg: give the "
                                          "file to write"));
    if (parser.isSet(QStringLiteral("instrument")))
        options.Scale.InstrumentType = InstrumentOf(parser);
    ReadSwitch(parser, QStringLiteral("mirror"), options.Scale.MirrorSextant);
    ReadSwitch(parser, QStringLiteral("vernier"), options.Scale.PaintVernier);
    ReadSwitch(parser, QStringLiteral("cd"), options.Scale.CDSextant);
    int divisions = options.Scale.DivPerDegree;
    ReadWholeNumber(parser, QStringLiteral("div"), DivisionLimits, divisions);
    options.Scale.DivPerDegree = divisions;
    ReadWholeNumber(parser, QStringLiteral("width"), SizeLimits, options.Width);
    ReadWholeNumber(parser, QStringLiteral("height"), SizeLimits, options.Height);
    ReadWholeNumber(parser, QStringLiteral("dpi"), DpiLimits, options.Dpi);
    ReadWholeNumber(parser, QStringLiteral("margin"), LengthLimits, options.Margin);
    ReadWholeNumber(parser, QStringLiteral("center-radius"), LengthLimits, options.CenterRadius);
    if (parser.isSet(QStringLiteral("font"))) {
        options.FontFace = parser.value(QStringLiteral("font"));
        if (options.FontFace->trimmed().isEmpty())
            throw EBadArgument(QStringLiteral("--font needs a face name"));
    }
    ReadWholeNumber(parser, QStringLiteral("font-size"), FontSizeLimits, options.FontSize);
    return options;
}

} // namespace

TCommandLine ParseExportCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    DeclareOptions(parser);
    TCommandLine result;
    if (!parser.parse(arguments)) {
        result.Action = TCommandLine::TAction::BadArgument;
        result.Text = parser.errorText();
        return result;
    }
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
    } catch (const EBadArgument& e) {
        result.Action = TCommandLine::TAction::BadArgument;
        result.Text = QString::fromStdString(e.what());
    }
    return result;
}
