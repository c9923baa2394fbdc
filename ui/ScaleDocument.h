// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/scale/ScaleDescription.h"

#include <QString>
#include <QStringList>

// The scale the window edits, the file it was last opened from or saved to, and whether it has
// changed since: changed is unequal to the scale as that file holds it (or, for a new scale,
// to the start values), so that setting a value back clears the mark.
class TScaleDocument {
public:
    const TScaleDescription& Scale() const { return Scale_; }
    void SetScale(const TScaleDescription& scale) { Scale_ = scale; }
    bool Modified() const { return Scale_ != Saved_; }
    // Empty for a scale never saved.
    const QString& FilePath() const { return FilePath_; }
    // The file's name, or "Untitled".
    QString DisplayName() const;

    // A new scale of the start values.
    void New();
    // Reads a scale file and takes it whole, returning the warnings of its unknown keys. A file
    // that cannot be read, or holds a scale that cannot be drawn, is refused with a message
    // naming the file and why (EScaleFileError), and nothing changes.
    QStringList Open(const QString& path);
    // Writes the scale to the file, which it then names. Throws EOutputError; a failure leaves
    // the file as it was and nothing changes.
    void SaveAs(const QString& path);

private:
    TScaleDescription Scale_;
    TScaleDescription Saved_;
    QString FilePath_;
};
