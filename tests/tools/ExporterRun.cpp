// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExporterRun.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include <grp.h>
#include <unistd.h>

namespace {

// Runs in the child between fork and exec.
void LimitResources(rlim_t addressSpace, rlim_t fileSize, uid_t user) {
    // The soft and hard limits are both set, so the child cannot raise them again before exec; 0
    // leaves the limit inherited.
    if (addressSpace != 0) {
        const rlimit space{addressSpace, addressSpace};
        setrlimit(RLIMIT_AS, &space);
    }
    if (fileSize != 0) {
        const rlimit size{fileSize, fileSize};
        setrlimit(RLIMIT_FSIZE, &size);
    }
    // The group first, while the process may still change it; a failure must not run the
    // exporter as root.
    if (user != 0 && (setgroups(0, nullptr) != 0 || setgid(user) != 0 || setuid(user) != 0))
        _exit(127);
}

} // namespace

// ExitCode is set only after a normal exit, so a hang or a crash leaves it at -1 with Err saying
// which.
TRun RunExporter(const QStringList& arguments, const TRunSetup& setup) {
    QProcess process;
    // The exporter chooses its platform itself.
    process.setProcessEnvironment(setup.Environment);
    if (!setup.StandardOutputFile.isEmpty())
        process.setStandardOutputFile(setup.StandardOutputFile);
    // The values are captured by copy because the modifier runs in the forked child, after fork
    // and before exec.
    process.setChildProcessModifier([space = setup.AddressSpace, size = setup.FileSize,
                                     user = setup.User] { LimitResources(space, size, user); });
    process.start(QStringLiteral(GRADUATOR_EXPORTER), arguments);
    TRun run;
    // After 60 s the process is killed, and the second wait reaps it before QProcess is destroyed.
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        run.Err = QStringLiteral("the exporter hung");
        return run;
    }
    run.OutBytes = process.readAllStandardOutput();
    run.Out = QString::fromUtf8(run.OutBytes);
    run.Err = QString::fromUtf8(process.readAllStandardError());
    // A crash keeps whatever reached standard error and puts the reason in front of it.
    if (process.exitStatus() != QProcess::NormalExit) {
        run.Err.prepend(QStringLiteral("the exporter crashed: "));
        return run;
    }
    run.ExitCode = process.exitCode();
    return run;
}

QByteArray Contents(const QString& path) {
    QFile file(path);
    // A missing or unreadable file gives the same empty array as an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString OutputOf(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    // A program that cannot start also fails this wait, so it gives an empty text too.
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// qpdf --qdf writes the objects out uncompressed, so the regex can find the first MediaBox. For [0
// 0 595.276 841.89] the size is 595.276 x 841.89; with no match the size is the invalid default.
QSizeF MediaBox(const QString& pdf) {
    const auto match =
        QRegularExpression("/MediaBox \\[\\s*([-\\d.]+)\\s+([-\\d.]+)\\s+([-\\d.]+)"
                           "\\s+([-\\d.]+)\\s*\\]")
            .match(OutputOf("qpdf", {"--qdf", "--object-streams=disable", pdf, "-"}));
    if (!match.hasMatch())
        return {};
    return {match.captured(3).toDouble() - match.captured(1).toDouble(),
            match.captured(4).toDouble() - match.captured(2).toDouble()};
}
