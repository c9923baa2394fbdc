// SPDX-License-Identifier: GPL-3.0-or-later
#include "OutputFile.h"

#include "FileNameBytes.h"

#include <QFile>

#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The temporary files a signal handler must remove: fixed storage, since a handler may not
// allocate.
struct TTemporarySlot {
    std::atomic<bool> Claimed{false};
    std::atomic<bool> Ready{false}; // the path is complete
    char Path[PATH_MAX];
};
constexpr int TemporarySlotCount = 8;
TTemporarySlot TemporarySlots[TemporarySlotCount];
// Files being made and not yet registered. The making thread blocks the signals, but one may
// still reach another thread (Qt's painting threads) and must wait for the registration.
std::atomic<int> CreationsInProgress{0};

int ClaimSlot(const QByteArray& path) {
    if (path.size() >= PATH_MAX)
        return -1;
    for (int i = 0; i < TemporarySlotCount; ++i) {
        bool expected = false;
        TTemporarySlot& slot = TemporarySlots[i];
        if (!slot.Claimed.compare_exchange_strong(expected, true))
            continue;
        std::memcpy(slot.Path, path.constData(), size_t(path.size()) + 1);
        slot.Ready.store(true);
        return i;
    }
    return -1;
}

void ReleaseSlot(int i) {
    TemporarySlots[i].Ready.store(false);
    TemporarySlots[i].Claimed.store(false);
}

// Blocks the signals that end the process, so that a file is never made without being
// registered for removal.
class TSignalBlock {
public:
    TSignalBlock() {
        sigset_t all;
        sigfillset(&all);
        pthread_sigmask(SIG_BLOCK, &all, &FPrevious);
    }
    ~TSignalBlock() { pthread_sigmask(SIG_SETMASK, &FPrevious, nullptr); }

private:
    sigset_t FPrevious;
};

QString Describe(int error) {
    const QString system = QString::fromLocal8Bit(std::strerror(error));
    switch (error) {
    case ENOSPC:
        return QStringLiteral("the disk is full (%1)").arg(system);
    case EDQUOT:
        return QStringLiteral("the disk quota is used up (%1)").arg(system);
    case EFBIG:
        return QStringLiteral("the file is larger than this process may write (%1)").arg(system);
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

// The file a chain of links ends at, which need not exist yet.
QByteArray EndOfLinks(QByteArray path) {
    char resolved[PATH_MAX];
    if (::realpath(path.constData(), resolved))
        return QByteArray(resolved);
    for (int hops = 0; hops < 40; ++hops) {
        struct stat link;
        if (::lstat(path.constData(), &link) != 0 || !S_ISLNK(link.st_mode))
            return path;
        QByteArray target(PATH_MAX, Qt::Uninitialized);
        const ssize_t length = ::readlink(path.constData(), target.data(), size_t(target.size()));
        if (length < 0)
            return path;
        target.truncate(length);
        path = target.startsWith('/') ? target : DirectoryOf(path) + '/' + target;
    }
    return path; // a loop: opening it reports the error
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
        Fail(QStringLiteral("no file name"));
    struct stat existing;
    const bool exists = ::stat(given.constData(), &existing) == 0;
    if (exists && S_ISDIR(existing.st_mode))
        Fail(QStringLiteral("it is a folder"));
    // A device is opened by the name given: the links of /proc (/dev/stdout's) name no path.
    FTarget = exists && !S_ISREG(existing.st_mode) ? given : EndOfLinks(given);
    if (exists && !S_ISREG(existing.st_mode))
        OpenInPlace();
    else
        OpenReplacement(exists ? &existing : nullptr);
    QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

TOutputFile::~TOutputFile() {
    if (FDescriptor >= 0 && FInPlace)
        ::close(FDescriptor);
    RemoveTemporary(FReplacement);
    RemoveTemporary(FScratch);
}

void TOutputFile::OpenInPlace() {
    FInPlace = true;
    do
        FDescriptor = ::open(FTarget.constData(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
    while (FDescriptor < 0 && errno == EINTR);
    if (FDescriptor < 0)
        Fail(Describe(errno));
}

void TOutputFile::OpenReplacement(const struct stat* existing) {
    if (existing && ::access(FTarget.constData(), W_OK) != 0)
        Fail(QStringLiteral("the existing file may not be written"));
    const qsizetype slash = FTarget.lastIndexOf('/');
    FReplacement = MakeTemporary(DirectoryOf(FTarget) + "/." + FTarget.mid(slash + 1) + ".XXXXXX");
    FDescriptor = FReplacement.Descriptor;
    // The temporary file is private to its owner; the result is not.
    ::fchmod(FDescriptor, existing ? existing->st_mode & 0777 : NewFileMode());
    // Run as root over another user's file, the file stays that user's.
    if (existing && ::geteuid() == 0 && ::fchown(FDescriptor, existing->st_uid, existing->st_gid))
        Record(Describe(errno));
}

TOutputFile::TTemporary TOutputFile::MakeTemporary(const QByteArray& pathTemplate) {
    TTemporary temporary;
    temporary.Path = pathTemplate;
    const TSignalBlock block;
    ++CreationsInProgress;
    temporary.Descriptor = ::mkostemp(temporary.Path.data(), O_CLOEXEC);
    const int error = errno;
    if (temporary.Descriptor >= 0)
        temporary.Slot = ClaimSlot(temporary.Path);
    --CreationsInProgress;
    if (temporary.Descriptor < 0)
        Fail(Describe(error));
    return temporary;
}

void TOutputFile::RemoveTemporary(TTemporary& temporary) {
    if (temporary.Descriptor >= 0)
        ::close(temporary.Descriptor);
    if (!temporary.Path.isEmpty())
        ::unlink(temporary.Path.constData());
    if (temporary.Slot >= 0)
        ReleaseSlot(temporary.Slot);
    temporary = TTemporary();
}

void TOutputFile::RemoveTemporaries() noexcept {
    while (CreationsInProgress.load() != 0) {
    }
    for (TTemporarySlot& slot : TemporarySlots)
        if (slot.Ready.load())
            ::unlink(slot.Path);
}

QString TOutputFile::NamedWriterPath() {
    if (FScratch.Path.isEmpty())
        FScratch = MakeTemporary(ScratchFolder() + "/graduator-XXXXXX");
    return QFile::decodeName(FScratch.Path);
}

qint64 TOutputFile::writeData(const char* data, qint64 size) {
    if (!FFailure.isEmpty() || !WriteAll(data, size))
        return -1;
    return size;
}

bool TOutputFile::WriteAll(const char* data, qint64 size) {
    while (size > 0) {
        const ssize_t written = ::write(FDescriptor, data, size_t(size));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            Record(written < 0 ? Describe(errno) : QStringLiteral("nothing could be written"));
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
    const int scratch = ::open(FScratch.Path.constData(), O_RDONLY | O_CLOEXEC);
    if (scratch < 0)
        Fail(Describe(errno));
    char buffer[1 << 16];
    for (;;) {
        const ssize_t got = ::read(scratch, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        const int error = errno;
        if (got <= 0 || !WriteAll(buffer, got)) {
            ::close(scratch);
            if (got < 0)
                Fail(Describe(error));
            return;
        }
    }
}

void TOutputFile::Commit() {
    if (!FScratch.Path.isEmpty())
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
    RemoveTemporary(FScratch);
    FCommitted = true;
    QIODevice::close();
}

void TOutputFile::FinishReplacement() {
    struct stat written;
    if (::fstat(FDescriptor, &written) != 0 || written.st_size == 0)
        Fail(QStringLiteral("nothing was written"));
    if (::fsync(FDescriptor) != 0)
        Fail(Describe(errno));
    const int descriptor = FReplacement.Descriptor;
    FReplacement.Descriptor = FDescriptor = -1;
    if (::close(descriptor) != 0)
        Fail(Describe(errno));
    if (::rename(FReplacement.Path.constData(), FTarget.constData()) != 0)
        Fail(Describe(errno));
    FReplacement.Path.clear();
    RemoveTemporary(FReplacement);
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
    throw EOutputError(QStringLiteral("Cannot write %1: %2").arg(FName, reason));
}
