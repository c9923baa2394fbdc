// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/scale/ScaleDescription.h"
#include "engine/scale/ScaleFile.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUndoStack>

// The scale the window edits, the file it was last opened from or saved to, whether it has
// changed since, and the changes to undo and redo. Changed is unequal to the scale as that file
// holds it (or, for a new scale, to the start values), so that setting a value back clears the
// mark; since every step keeps the whole scale before and after it, undoing back to the saved
// step, the undo stack's clean state, clears it too.
class TScaleDocument : public QObject {
    Q_OBJECT
public:
    explicit TScaleDocument(QObject* parent = nullptr);

    const TScaleDescription& Scale() const { return Scale_; }
    // One change of the scale, a step to undo named after the setting it changes ("Arc span
    // 70°"); a change of several settings at once takes the name given, when there is one. A
    // change to the scale as it is makes no step.
    void Change(const TScaleDescription& scale, const QString& nameOfSeveral = QString());
    bool Modified() const { return Scale_ != Saved_; }
    // Its undo and redo actions name the step they would take back or do again.
    QUndoStack* UndoStack() { return &Undo_; }
    // Empty for a scale never saved.
    const QString& FilePath() const { return FilePath_; }
    // The file's name, or "Untitled".
    QString DisplayName() const;

    // A new scale of the start values, with nothing to undo.
    void New();
    // Reads a scale file and takes it whole, with nothing to undo, returning the warnings of its
    // unknown keys. Throws as Read; nothing changes then.
    QStringList Open(const QString& path);
    // Reads a scale file without taking it. A file that cannot be read, or holds a scale that
    // cannot be drawn, is refused with a message naming the file and why (EScaleFileError).
    static TScaleFileContents Read(const QString& path);
    // Takes a scale read from the file at path, as Open does.
    void Take(const TScaleDescription& scale, const QString& path);
    // Writes the scale to the file, which it then names. Throws EOutputError; a failure leaves
    // the file as it was and nothing changes.
    void SaveAs(const QString& path);

    // What a change from one scale to another is called in the Edit menu: the first setting it
    // changes, with its new value ("Arc span 70°", "Paper A3"), or nameOfSeveral when it
    // changes more than one and that is not empty.
    static QString ChangeName(const TScaleDescription& before, const TScaleDescription& after,
                              const QString& nameOfSeveral = QString());

signals:
    // Undo or redo put another scale in place of the previous one.
    void Restored(const TScaleDescription& previous);

private:
    friend class TScaleChange;

    TScaleDescription Scale_;
    TScaleDescription Saved_;
    QString FilePath_;
    QUndoStack Undo_;

    void Restore(const TScaleDescription& scale);
};
