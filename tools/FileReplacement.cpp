#include "FileReplacement.h"

#include "ExportError.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

#include <sys/stat.h>

namespace {

// The permissions a new file gets from the process's umask, as any writer would create it.
QFileDevice::Permissions NewFilePermissions() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    const mode_t mode = 0666 & ~mask;
    const std::pair<mode_t, QFileDevice::Permission> bits[] = {
        {S_IRUSR, QFileDevice::ReadOwner}, {S_IWUSR, QFileDevice::WriteOwner},
        {S_IRGRP, QFileDevice::ReadGroup}, {S_IWGRP, QFileDevice::WriteGroup},
        {S_IROTH, QFileDevice::ReadOther}, {S_IWOTH, QFileDevice::WriteOther},
    };
    QFileDevice::Permissions permissions;
    for (const auto& [bit, permission] : bits)
        if (mode & bit)
            permissions |= permission;
    return permissions;
}

} // namespace

TFileReplacement::TFileReplacement(const QString& target) : FTarget(target) {
    const QFileInfo info(target);
    // A link is followed, as QSaveFile follows it, so the link itself stays.
    if (info.isSymLink() && info.exists())
        FTarget = info.canonicalFilePath();
    if (info.isDir())
        Fail(QStringLiteral("it is a folder"));
    if (info.exists() && !info.isWritable())
        Fail(QStringLiteral("the existing file may not be written"));
    FTemporary.setFileTemplate(QFileInfo(FTarget).dir().filePath(
        QLatin1Char('.') + QFileInfo(FTarget).fileName() + QStringLiteral(".XXXXXX")));
    if (!FTemporary.open())
        Fail(FTemporary.errorString());
    FTemporary.close();
    MatchPermissions();
}

void TFileReplacement::Commit() {
    if (QFileInfo(FTemporary.fileName()).size() <= 0)
        Fail(QStringLiteral("nothing was written"));
    if (std::rename(QFile::encodeName(FTemporary.fileName()).constData(),
                    QFile::encodeName(FTarget).constData()) != 0)
        Fail(QString::fromLocal8Bit(std::strerror(errno)));
    FTemporary.setAutoRemove(false);
}

void TFileReplacement::Fail(const QString& reason) const {
    throw EExportError(QStringLiteral("Cannot write %1: %2").arg(FTarget, reason));
}

// The temporary file is private to its owner; the result is not.
void TFileReplacement::MatchPermissions() {
    const QFileInfo existing(FTarget);
    // The "User" bits describe what this process may do, not the file's mode.
    const QFileDevice::Permissions mode =
        existing.permissions() &
        ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
    FTemporary.setPermissions(existing.exists() ? mode : NewFilePermissions());
}
