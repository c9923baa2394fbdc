// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/Settings.h"
#include "export/ScaleExport.h"
#include "print/FileNameBytes.h"
#include "print/ScaleFileOutput.h"
#include "print/TemporaryFile.h"
#include "session/MemoryArenas.h"
#include "session/RuntimeFolder.h"
#include "session/Translations.h"
#include "tools/ExportCommandLine.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTextStream>

#include <cstdio>
#include <cstring>
#include <exception>
#include <new>

namespace {

enum ExitStatus { Success = 0, DrawingFailed = 1, BadArgument = 2 };

void Print(FILE* stream, const QString& text) {
    QTextStream out(stream);
    out << text;
}

// The command line as the user gave it, Qt's own options included, each argument with its raw
// bytes, so that a file name that is not UTF-8 keeps them.
QStringList ArgumentsOf(int argc, char** argv) {
    QStringList arguments;
    for (int k = 0; k < argc; ++k)
        arguments << FileNameFromBytes(QByteArray(argv[k]));
    return arguments;
}

void NameTheProgram() {
    QCoreApplication::setApplicationName(QStringLiteral("graduator-export"));
    QCoreApplication::setApplicationVersion(QString::fromUtf8(Settings::Version));
}

// Whether an argument may ask for the help or the version (it may be an option's value too,
// which the parser tells).
bool MayAskForInformation(int argc, char** argv) {
    for (int k = 1; k < argc; ++k)
        for (const char* option : {"-h", "-?", "--help", "--help-all", "-v", "--version"})
            if (std::strcmp(argv[k], option) == 0)
                return true;
    return false;
}

} // namespace

int main(int argc, char** argv) {
    KeepMemoryArenasFew();
    KeepFreedMemoryForReuse();
    // Qt sees only the program's name; every argument is the exporter's.
    int qtArgumentCount = 1;
    // The help and the version need neither a display plugin nor the fonts.
    if (MayAskForInformation(argc, argv)) {
        QCoreApplication core(qtArgumentCount, argv);
        NameTheProgram();
        const TTranslations translations(EnvironmentLanguages());
        if (const std::optional<TCommandLine> information =
                InformationAsked(ArgumentsOf(argc, argv))) {
            Print(stdout, information->Text);
            return Success;
        }
    }
    // A killed export leaves no temporary file.
    TTemporaryFile::RemoveAllOnSignals();
    // A headless tool: it needs fonts, never a display, so neither an inherited platform nor
    // Qt's own -platform option may send it looking for one.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ProvideRuntimeFolder();
    QGuiApplication app(qtArgumentCount, argv);
    NameTheProgram();
    const TTranslations translations(EnvironmentLanguages());

    const TCommandLine command = ParseExportCommandLine(ArgumentsOf(argc, argv));
    switch (command.Action) {
    case TCommandLine::TAction::Help:
    case TCommandLine::TAction::Version:
        Print(stdout, command.Text);
        return Success;
    case TCommandLine::TAction::BadArgument:
        for (const QString& reason : command.Text.split(QLatin1Char('\n')))
            Print(stderr, QStringLiteral("graduator-export: %1\n").arg(reason));
        Print(stderr, QCoreApplication::translate(
                          "Exporter", "Try 'graduator-export --help' for the options.") +
                          QLatin1Char('\n'));
        return BadArgument;
    case TCommandLine::TAction::Run:
        break;
    }
    for (const QString& warning : command.Warnings)
        Print(
            stderr,
            QCoreApplication::translate("Exporter", "graduator-export: warning: %1").arg(warning) +
                QLatin1Char('\n'));
    try {
        // The settings are kept even when the drawing then fails.
        if (!command.Options.SaveScale.isEmpty())
            WriteScaleFile(command.Options.Description, command.Options.SaveScale);
        if (command.Options.Draw) {
            TExportOptions options = command.Options;
            TExportReport report([](const TExportNote& note) {
                Print(stderr, (note.Warning ? QStringLiteral("graduator-export: warning: %1\n")
                                            : QStringLiteral("graduator-export: %1\n"))
                                  .arg(note.Text));
            });
            options.Report = &report;
            ExportScale(options);
        }
    } catch (const std::bad_alloc&) {
        std::fflush(stdout);
        Print(stderr,
              QCoreApplication::translate(
                  "Exporter", "Out of memory while drawing: choose a smaller size or resolution") +
                  QLatin1Char('\n'));
        return DrawingFailed;
    } catch (const std::exception& e) {
        std::fflush(stdout);
        Print(stderr, QString::fromUtf8(e.what()) + QLatin1Char('\n'));
        return DrawingFailed;
    }
    return Success;
}
