// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExportOptions.h"
#include "FileNameBytes.h"
#include "OutputFile.h"
#include "RuntimeFolder.h"
#include "ScaleExport.h"
#include "ScaleFileOutput.h"
#include "Settings.h"

#include <QGuiApplication>
#include <QTextStream>

#include <csignal>
#include <cstdio>
#include <exception>
#include <new>

namespace {

enum ExitStatus { Success = 0, DrawingFailed = 1, BadArgument = 2 };

void Print(FILE* stream, const QString& text) {
    QTextStream out(stream);
    out << text;
}

// A killed export leaves no temporary file; the process still ends by the signal, as the
// caller expects.
void RemoveTemporariesAndDie(int signal) {
    TOutputFile::RemoveTemporaries();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void RemoveTemporariesOnSignals() {
    // A file larger than the process may write is then a failed write, reported as any other.
    std::signal(SIGXFSZ, SIG_IGN);
    for (const int signal : {SIGTERM, SIGINT, SIGHUP, SIGQUIT, SIGPIPE}) {
        struct sigaction action = {};
        action.sa_handler = RemoveTemporariesAndDie;
        sigemptyset(&action.sa_mask);
        // A signal the caller ignores stays ignored.
        struct sigaction previous;
        if (sigaction(signal, nullptr, &previous) == 0 && previous.sa_handler != SIG_IGN)
            sigaction(signal, &action, nullptr);
    }
}

// The command line as the user gave it, Qt's own options included, each argument with its raw
// bytes, so that a file name that is not UTF-8 keeps them.
QStringList ArgumentsOf(int argc, char** argv) {
    QStringList arguments;
    for (int k = 0; k < argc; ++k)
        arguments << FileNameFromBytes(QByteArray(argv[k]));
    return arguments;
}

} // namespace

int main(int argc, char** argv) {
    RemoveTemporariesOnSignals();
    // A headless tool: it needs fonts, never a display, so neither an inherited platform nor
    // Qt's own -platform option may send it looking for one. Qt sees only the program's name;
    // every argument is the exporter's.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ProvideRuntimeFolder();
    int qtArgumentCount = 1;
    QGuiApplication app(qtArgumentCount, argv);
    QCoreApplication::setApplicationName(QStringLiteral("graduator-export"));
    QCoreApplication::setApplicationVersion(QString::fromUtf8(Settings::Version));

    const TCommandLine command = ParseExportCommandLine(ArgumentsOf(argc, argv));
    switch (command.Action) {
    case TCommandLine::TAction::Help:
    case TCommandLine::TAction::Version:
        Print(stdout, command.Text);
        return Success;
    case TCommandLine::TAction::BadArgument:
        for (const QString& reason : command.Text.split(QLatin1Char('\n')))
            Print(stderr, QStringLiteral("graduator-export: %1\n").arg(reason));
        Print(stderr, QStringLiteral("Try 'graduator-export --help' for the options.\n"));
        return BadArgument;
    case TCommandLine::TAction::Run:
        break;
    }
    for (const QString& warning : command.Warnings)
        Print(stderr, QStringLiteral("graduator-export: warning: %1\n").arg(warning));
    try {
        // The settings are kept even when the drawing then fails.
        if (!command.Options.SaveScale.isEmpty())
            WriteScaleFile(command.Options.Description, command.Options.SaveScale);
        if (command.Options.Draw)
            ExportScale(command.Options);
    } catch (const std::bad_alloc&) {
        std::fflush(stdout);
        Print(stderr, QStringLiteral("Out of memory while drawing: choose a smaller size or "
                                     "resolution\n"));
        return DrawingFailed;
    } catch (const std::exception& e) {
        std::fflush(stdout);
        Print(stderr, QString::fromUtf8(e.what()) + QLatin1Char('\n'));
        return DrawingFailed;
    }
    return Success;
}
