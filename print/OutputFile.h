// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "print/TemporaryFile.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <stdexcept>
#include <vector>

struct stat;

// A file that could not be written; the message names the file and what failed.
class EOutputError : public std::runtime_error {
public:
    explicit EOutputError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

// The one way every output is written. A regular file (or a name not yet taken) is replaced
// in one step at Commit by a temporary file beside it, so that a failure leaves no partial
// file and an existing one as it was. A link is followed, so that the link stays and its
// target is written, but only where the system lets this user follow it and write what it
// leads to (a link another user planted in a shared folder is refused). A device or a FIFO
// (/dev/stdout, /dev/null) is written in place, never replaced. Writes are gathered into
// pieces of 64 KiB and every one is checked: a short or failed write fails the Commit, and the
// data is on the disk before the rename.
class TOutputFile : public QIODevice {
public:
    // path as FileNameFromBytes gives it. Throws EOutputError when the path is a folder, an
    // existing file that may not be written, or in a folder where no file can be made.
    explicit TOutputFile(const QString& path);
    ~TOutputFile() override;

    // For a writer that wants a file name rather than a device (the PDF printer): a private
    // temporary file whose contents at Commit become the output. Throws EOutputError.
    QString NamedWriterPath();

    // Throws EOutputError when anything written did not reach the file, or the file cannot
    // replace the old one. Without a Commit, nothing is replaced.
    void Commit();

    // A write has failed; errorString says why.
    bool Failed() const { return !FFailure.isEmpty(); }

    bool isSequential() const override { return true; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override;

private:
    QString FName;      // as given, for the messages
    QByteArray FTarget; // the end of any links
    bool FInPlace = false;
    int FDescriptor = -1; // the device, or the replacement's temporary file
    TTemporaryFile FReplacement;
    TTemporaryFile FScratch; // the named writer's file
    std::vector<char> FBuffer;
    QString FFailure;

    void OpenInPlace();
    QByteArray WritableFile(const QByteArray& given, bool link) const;
    void OpenReplacement(const struct stat* existing);
    void MakeTemporary(TTemporaryFile& temporary, const QByteArray& pathTemplate);
    void CopyScratch();
    void FinishReplacement();
    bool Flush();
    bool WriteAll(const char* data, qint64 size);
    void Record(const QString& reason);
    [[noreturn]] void Fail(const QString& reason) const;
};
