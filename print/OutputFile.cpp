// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/OutputFile.h"

#include "print/FileNameBytes.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The piece the writes are gathered into: at most one write() for each.
constexpr size_t BufferSize = size_t(1) << 16;

QString Describe(int error) {
    const QString system = QString::fromLocal8Bit(std::strerror(error));
    switch (error) {
    case ENOSPC:
        return QCoreApplication::translate("OutputFile", "the disk is full (%1)").arg(system);
    case EDQUOT:
        return QCoreApplication::translate("OutputFile", "the disk quota is used up (%1)")
            .arg(system);
    case EFBIG:
        return QCoreApplication::translate("OutputFile",
                                           "the file is larger than this process may write (%1)")
            .arg(system);
    default:
        return system;
    }
}

QByteArray DirectoryOf(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return QByteArrayLiteral(".");
    return slash == 0 ? QByteArrayLiteral("/") : path.left(slash);
}

// The file a chain of dangling links ends at. The system has followed each of them already,
// when it looked the path up.
QByteArray EndOfDanglingLinks(QByteArray path) {
    for (int hops = 0; hops < 40; ++hops) {
        QByteArray target(PATH_MAX, Qt::Uninitialized);
        const ssize_t length = ::readlink(path.constData(), target.data(), size_t(target.size()));
        if (length < 0)
            return path;
        target.truncate(length);
        path = target.startsWith('/') ? target : DirectoryOf(path) + '/' + target;
    }
    return path;
}

// The path of a file the system opened, which names no link; realpath where /proc is not
// mounted.
QByteArray PathOfOpenFile(int descriptor, const QByteArray& given) {
    QByteArray path(PATH_MAX, Qt::Uninitialized);
    const QByteArray link = "/proc/self/fd/" + QByteArray::number(descriptor);
    const ssize_t length = ::readlink(link.constData(), path.data(), size_t(path.size()));
    if (length > 0 && path.startsWith('/')) {
        path.truncate(length);
        return path;
    }
    char resolved[PATH_MAX];
    return ::realpath(given.constData(), resolved) ? QByteArray(resolved) : given;
}

// ".name.XXXXXX" beside the file, the name cut short where the whole would be longer than
// the folder's file system takes.
QByteArray TemporaryBeside(const QByteArray& path) {
    const QByteArray folder = DirectoryOf(path);
    QByteArray name = path.mid(path.lastIndexOf('/') + 1);
    const long longest = ::pathconf(folder.constData(), _PC_NAME_MAX);
    const qsizetype room =
        qsizetype(longest > 0 ? longest : NAME_MAX) - qsizetype(sizeof "..XXXXXX" - 1);
    name.truncate(std::max<qsizetype>(room, 0));
    return folder + "/." + name + ".XXXXXX";
}

// The mode a new file gets from the process's umask, as any writer would create it.
mode_t NewFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// A folder for the named writer's file whose name survives Qt's UTF-8 file names.
QByteArray ScratchFolder() {
    const QByteArray folder = qgetenv("TMPDIR");
    if (folder.isEmpty() || QFile::encodeName(QFile::decodeName(folder)) != folder)
        return QByteArrayLiteral("/tmp");
    return folder;
}

} // namespace

TOutputFile::TOutputFile(const QString& path) : FName(path) {
    const QByteArray given = FileNameBytes(path);
    if (given.isEmpty())
        Fail(QCoreApplication::translate("OutputFile", "no file name"));
    FBuffer.reserve(BufferSize);
    // stat follows links as an open does, so that the system's rules for following them
    // (fs.protected_symlinks) decide here as for any other writer.
    struct stat existing;
    const bool exists = ::stat(given.constData(), &existing) == 0;
    const int lookup = exists ? 0 : errno;
    if (lookup == ELOOP)
        Fail(QCoreApplication::translate(
            "OutputFile", "its links lead round in a loop, or are too many to follow"));
    struct stat own;
    const bool link = ::lstat(given.constData(), &own) == 0 && S_ISLNK(own.st_mode);
    if (link && lookup == EACCES)
        Fail(QCoreApplication::translate(
                 "OutputFile",
                 "the system does not let this user follow the link (%1); a link that another user "
                 "made in a shared folder such as /tmp is followed by its owner only")
                 .arg(Describe(lookup)));
    if (exists && S_ISDIR(existing.st_mode))
        Fail(QCoreApplication::translate("OutputFile", "it is a folder"));
    if (exists && !S_ISREG(existing.st_mode)) {
        // A device is opened by the name given: the links of /proc (/dev/stdout's) name no path.
        FTarget = given;
        OpenInPlace();
    } else {
        FTarget = exists ? WritableFile(given, link) : link ? EndOfDanglingLinks(given) : given;
        OpenReplacement(exists ? &existing : nullptr);
    }
    QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

TOutputFile::~TOutputFile() {
    if (FDescriptor >= 0 && FInPlace)
        ::close(FDescriptor);
}

void TOutputFile::OpenInPlace() {
    FInPlace = true;
    do
        FDescriptor = ::open(FTarget.constData(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
    while (FDescriptor < 0 && errno == EINTR);
    if (FDescriptor < 0)
        Fail(Describe(errno));
}

// The existing file is opened for writing (and left as it is), so that the system decides
// whether this user may write it, through any link, as it would for an editor.
QByteArray TOutputFile::WritableFile(const QByteArray& given, bool link) const {
    int probe;
    do
        probe = ::open(given.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    while (probe < 0 && errno == EINTR);
    if (probe < 0)
        Fail(QCoreApplication::translate("OutputFile", "%1 may not be written (%2)")
                 .arg(link ? QCoreApplication::translate("OutputFile", "the file the link leads to")
                           : QCoreApplication::translate("OutputFile", "the existing file"),
                      Describe(errno)));
    const QByteArray target = link ? PathOfOpenFile(probe, given) : given;
    ::close(probe);
    return target;
}

void TOutputFile::OpenReplacement(const struct stat* existing) {
    MakeTemporary(FReplacement, TemporaryBeside(FTarget));
    FDescriptor = FReplacement.Descriptor();
    // The temporary file is private to its owner; the result is not.
    ::fchmod(FDescriptor, existing ? existing->st_mode & 0777 : NewFileMode());
    // Run as root over another user's file, the file stays that user's.
    if (existing && ::geteuid() == 0 && ::fchown(FDescriptor, existing->st_uid, existing->st_gid))
        Record(Describe(errno));
}

void TOutputFile::MakeTemporary(TTemporaryFile& temporary, const QByteArray& pathTemplate) {
    if (!temporary.Make(pathTemplate))
        Fail(Describe(errno));
}

QString TOutputFile::NamedWriterPath() {
    if (!FScratch.IsMade())
        MakeTemporary(FScratch, ScratchFolder() + "/graduator-XXXXXX");
    return QFile::decodeName(FScratch.Path());
}

qint64 TOutputFile::writeData(const char* data, qint64 size) {
    if (!FFailure.isEmpty())
        return -1;
    const char* const end = data + size;
    while (data < end) {
        // A piece as large as the buffer goes through as it is.
        if (FBuffer.empty() && size_t(end - data) >= BufferSize)
            return WriteAll(data, end - data) ? size : -1;
        const size_t piece = std::min(size_t(end - data), BufferSize - FBuffer.size());
        FBuffer.insert(FBuffer.end(), data, data + piece);
        data += piece;
        if (FBuffer.size() == BufferSize && !Flush())
            return -1;
    }
    return size;
}

bool TOutputFile::Flush() {
    const bool written = WriteAll(FBuffer.data(), qint64(FBuffer.size()));
    FBuffer.clear();
    return written;
}

bool TOutputFile::WriteAll(const char* data, qint64 size) {
    while (size > 0) {
        const ssize_t written = ::write(FDescriptor, data, size_t(size));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            Record(written < 0
                       ? Describe(errno)
                       : QCoreApplication::translate("OutputFile", "nothing could be written"));
            return false;
        }
        data += written;
        size -= written;
    }
    return true;
}

// Read by name: the named writer may have put another file in its place (a rewrite beside it,
// renamed over it).
void TOutputFile::CopyScratch() {
    const int scratch = ::open(FScratch.Path().constData(), O_RDONLY | O_CLOEXEC);
    if (scratch < 0)
        Fail(Describe(errno));
    std::vector<char> buffer(BufferSize);
    for (;;) {
        const ssize_t got = ::read(scratch, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR)
            continue;
        const int error = errno;
        if (got <= 0 || !WriteAll(buffer.data(), got)) {
            ::close(scratch);
            if (got < 0)
                Fail(Describe(error));
            return;
        }
    }
}

void TOutputFile::Commit() {
    if (FFailure.isEmpty())
        Flush();
    if (FScratch.IsMade() && FFailure.isEmpty())
        CopyScratch();
    if (!FFailure.isEmpty())
        Fail(FFailure);
    if (FInPlace) {
        // A device keeps no data to flush; its close still reports a failed write.
        const int descriptor = FDescriptor;
        FDescriptor = -1;
        if (::close(descriptor) != 0)
            Fail(Describe(errno));
    } else
        FinishReplacement();
    FScratch.Remove();
    QIODevice::close();
}

void TOutputFile::FinishReplacement() {
    struct stat written;
    if (::fstat(FDescriptor, &written) != 0 || written.st_size == 0)
        Fail(QCoreApplication::translate("OutputFile", "nothing was written"));
    if (::fsync(FDescriptor) != 0)
        Fail(Describe(errno));
    FDescriptor = -1;
    if (!FReplacement.Close())
        Fail(Describe(errno));
    if (::rename(FReplacement.Path().constData(), FTarget.constData()) != 0)
        Fail(Describe(errno));
    FReplacement.Release();
    // The new name is on the disk too.
    const int folder = ::open(DirectoryOf(FTarget).constData(), O_RDONLY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
}

void TOutputFile::Record(const QString& reason) {
    if (!FFailure.isEmpty())
        return;
    FFailure = reason;
    setErrorString(reason);
}

void TOutputFile::Fail(const QString& reason) const {
    throw EOutputError(
        QCoreApplication::translate("OutputFile", "Cannot write %1: %2").arg(FName, reason));
}
