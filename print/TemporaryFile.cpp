// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/TemporaryFile.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace {

// Fixed storage, since a signal handler may not allocate.
struct TTemporarySlot {
    std::atomic<bool> Claimed{false};
    std::atomic<bool> Ready{false}; // the path is complete
    char Path[PATH_MAX];
};
constexpr int TemporarySlotCount = 8;
TTemporarySlot TemporarySlots[TemporarySlotCount];
// Files being made and not yet listed. The making thread blocks the signals, but one may
// still reach another thread (Qt's painting threads) and must wait for the listing.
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

// Blocks the signals that end the process, so that a file is never made without being listed.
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

// The process still ends by the signal, as the one who sent it expects.
void RemoveAllAndDie(int signal) {
    TTemporaryFile::RemoveAll();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

} // namespace

bool TTemporaryFile::Make(const QByteArray& pathTemplate) {
    Remove();
    QByteArray path = pathTemplate;
    const TSignalBlock block;
    ++CreationsInProgress;
    const int descriptor = ::mkostemp(path.data(), O_CLOEXEC);
    const int error = errno;
    if (descriptor >= 0) {
        Path_ = path;
        Descriptor_ = descriptor;
        Slot_ = ClaimSlot(path);
    }
    --CreationsInProgress;
    errno = error;
    return descriptor >= 0;
}

bool TTemporaryFile::Close() {
    const int descriptor = Descriptor_;
    Descriptor_ = -1;
    return descriptor < 0 || ::close(descriptor) == 0;
}

void TTemporaryFile::Release() {
    Close();
    Path_.clear();
    if (Slot_ >= 0)
        ReleaseSlot(Slot_);
    Slot_ = -1;
}

void TTemporaryFile::Remove() {
    if (!Path_.isEmpty())
        ::unlink(Path_.constData());
    Release();
}

void TTemporaryFile::RemoveAll() noexcept {
    while (CreationsInProgress.load() != 0) {
    }
    for (TTemporarySlot& slot : TemporarySlots)
        if (slot.Ready.load())
            ::unlink(slot.Path);
}

void TTemporaryFile::RemoveAllOnSignals() {
    std::signal(SIGXFSZ, SIG_IGN);
    for (const int signal : {SIGTERM, SIGINT, SIGHUP, SIGQUIT, SIGPIPE}) {
        struct sigaction action = {};
        action.sa_handler = RemoveAllAndDie;
        sigemptyset(&action.sa_mask);
        struct sigaction previous;
        if (sigaction(signal, nullptr, &previous) == 0 && previous.sa_handler != SIG_IGN)
            sigaction(signal, &action, nullptr);
    }
}
