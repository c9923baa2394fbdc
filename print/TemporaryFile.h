// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

// A file made under a unique name for a while, removed again at the end unless it was renamed
// into place (Release). Every such file of the process is listed where a signal handler can
// reach it, so that a process ended by a signal leaves none behind.
class TTemporaryFile {
public:
    TTemporaryFile() = default;
    ~TTemporaryFile() { Remove(); }
    TTemporaryFile(const TTemporaryFile&) = delete;
    TTemporaryFile& operator=(const TTemporaryFile&) = delete;

    // Makes a private file from a path whose last six bytes are XXXXXX; false, with errno
    // set, when it cannot.
    bool Make(const QByteArray& pathTemplate);
    bool IsMade() const { return !Path_.isEmpty(); }
    const QByteArray& Path() const { return Path_; }
    int Descriptor() const { return Descriptor_; }
    // Closes the descriptor, which a close may report a failed write on; false with errno set.
    bool Close();
    // The file was renamed into place: there is nothing left to remove.
    void Release();
    // Closes and removes the file.
    void Remove();

    // Removes every temporary file of the process. Safe in a signal handler.
    static void RemoveAll() noexcept;
    // Ends the process on SIGTERM, SIGINT, SIGHUP, SIGQUIT and SIGPIPE as it would have ended,
    // after RemoveAll; a signal the caller ignores stays ignored. A file larger than the
    // process may write (SIGXFSZ) becomes a failed write, reported as any other.
    static void RemoveAllOnSignals();

private:
    QByteArray Path_;
    int Descriptor_ = -1;
    int Slot_ = -1;
};
