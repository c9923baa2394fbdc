// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/WindowCommandLine.h"

#include "engine/Settings.h"
#include "session/Translations.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>
#include <cstring>

namespace {

// Only whole arguments count, from the first after the program name on: "-hv" or "--help=x" asks
// for nothing.
bool AsksForInformation(int argc, char** argv) {
    for (int k = 1; k < argc; ++k)
        for (const char* option : {"-h", "--help", "--help-all", "-v", "--version"})
            if (std::strcmp(argv[k], option) == 0)
                return true;
    return false;
}

// Both the help text and the file parse use this, so the help lists the argument as "[file]".
void AddFileArgument(QCommandLineParser& parser) {
    parser.addPositionalArgument(
        QStringLiteral("file"),
        QCoreApplication::translate("WindowCommandLine",
                                    "A scale file (.graduator) to open in the window; without one "
                                    "the window starts on the classic octant."),
        QStringLiteral("[file]"));
}

// The stream is flushed when out is destroyed on return, before the caller exits.
void Print(FILE* stream, const QString& text) {
    QTextStream out(stream);
    out << text;
}

} // namespace

// Without one of the options nothing is created here, so the program's own application object can
// still be made afterwards.
std::optional<int> AnswerInformationOptions(int argc, char** argv) {
    if (!AsksForInformation(argc, argv))
        return std::nullopt;
    // A core application names the program and reads the arguments without a display.
    int coreArgumentCount = argc;
    // QCoreApplication keeps a reference to the count and may remove arguments it handles, so it
    // gets a copy that lives as long as it does.
    QCoreApplication core(coreArgumentCount, argv);
    QCoreApplication::setApplicationName(QStringLiteral("graduator"));
    QCoreApplication::setApplicationVersion(QString::fromUtf8(Settings::Version));
    // The translations are held while the parser's texts are made, so the help is printed in the
    // environment's language.
    const TTranslations translations(EnvironmentLanguages());
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "WindowCommandLine",
        "Draws the graduated arc scale of a sextant, quadrant, octant or CD sextant with its "
        "vernier, previews it in a window as every option changes, prints it and exports it as "
        "PDF, SVG, PNG or DXF. Every setting is in the window; Qt's own options (such as -platform "
        "NAME, -style NAME or -display NAME) are also accepted."));
    AddFileArgument(parser);
    const QCommandLineOption help = parser.addHelpOption();
    parser.addVersionOption();
    // Qt's own options and anything else are the window's business, as without --help.
    parser.parse(QCoreApplication::arguments());
    // addHelpOption also adds --help-all; showHelp prints and ends the program with status 0, so
    // the lines below are not reached.
    if (parser.isSet(QStringLiteral("help-all")))
        parser.showHelp(0); // lists Qt's options too, and exits
    // --help outranks -v and --version when both are given.
    if (parser.isSet(help))
        Print(stdout, parser.helpText());
    else
        Print(stdout, QStringLiteral("graduator %1\n").arg(QCoreApplication::applicationVersion()));
    return 0;
}

// The arguments must start with the program name, which parse skips; of several positional
// arguments only the first is taken, and an unknown option is passed over rather than refused.
std::optional<QString> ScaleFileArgument(const QStringList& arguments) {
    QCommandLineParser parser;
    AddFileArgument(parser);
    // Options the window does not know are Qt's business, or nobody's: the file is what is left.
    parser.parse(arguments);
    const QStringList files = parser.positionalArguments();
    if (files.isEmpty())
        return std::nullopt;
    return files.first();
}
