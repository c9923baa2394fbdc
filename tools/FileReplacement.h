#pragma once

#include <QString>
#include <QTemporaryFile>

// A temporary file beside the target for a writer that wants a file name rather than a
// device (the PDF printer). Commit renames it over the target in one step; without a commit
// it disappears, so that a failure leaves no partial file and an existing target as it was.
class TFileReplacement {
public:
    // Throws EExportError when the target is a folder, an existing file that may not be
    // written, or in a folder where no file can be made.
    explicit TFileReplacement(const QString& target);

    QString TemporaryPath() const { return FTemporary.fileName(); }

    // Throws EExportError when the written file is empty or cannot replace the target.
    void Commit();

private:
    QString FTarget;
    QTemporaryFile FTemporary;

    [[noreturn]] void Fail(const QString& reason) const;
    void MatchPermissions();
};
