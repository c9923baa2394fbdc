// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <stdexcept>

struct stat;

// A file that could not be written; the message names the file and what failed.
class EOutputError : public std::runtime_error {
public:
    explicit EOutputError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

// The one way every output is written. A regular file (or a name not yet taken) is replaced
// in one step at Commit by a temporary file beside it, so that a failure leaves no partial
// file and an existing one as it was; links are followed, so that the link stays and its
// target is written. A device or a FIFO (/dev/stdout, /dev/null) is written in place, never
// replaced. Every write is checked: a short or failed write fails the Commit, and the data
// is on the disk before the rename.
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

    // Removes the temporary files of every output not yet committed. Safe in a signal
    // handler, so that a killed process leaves none behind.
    static void RemoveTemporaries() noexcept;

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override;

private:
    struct TTemporary {
        QByteArray Path;
        int Descriptor = -1;
        int Slot = -1;
    };

    QString FName;      // as given, for the messages
    QByteArray FTarget; // the end of any links
    bool FInPlace = false;
    int FDescriptor = -1; // the device, or the replacement's temporary file
    TTemporary FReplacement;
    TTemporary FScratch; // the named writer's file
    QString FFailure;
    bool FCommitted = false;

    void OpenInPlace();
    void OpenReplacement(const struct stat* existing);
    TTemporary MakeTemporary(const QByteArray& pathTemplate);
    void RemoveTemporary(TTemporary& temporary);
    void CopyScratch();
    void FinishReplacement();
    bool WriteAll(const char* data, qint64 size);
    void Record(const QString& reason);
    [[noreturn]] void Fail(const QString& reason) const;
};
