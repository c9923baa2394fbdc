// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ScaleDocument.h"

#include "engine/scale/ScaleChecks.h"
#include "engine/scale/ScaleFile.h"
#include "engine/scale/ScaleWords.h"
#include "print/ScaleFileOutput.h"

#include <QCoreApplication>
#include <QFileInfo>

QString TScaleDocument::DisplayName() const {
    return FilePath_.isEmpty() ? QCoreApplication::translate("ScaleDocument", "Untitled")
                               : QFileInfo(FilePath_).fileName();
}

void TScaleDocument::New() {
    *this = TScaleDocument();
}

QStringList TScaleDocument::Open(const QString& path) {
    const TScaleFileContents contents = ReadScaleFile(path);
    // The window prints on pages and draws on its own box: the image's settings are the
    // exporter's.
    const QList<TRefusal> refusals = ScaleRefusals(contents.Description, TDrawnOn::Page);
    if (!refusals.isEmpty())
        throw EScaleFileError(QCoreApplication::translate(
                                  "ScaleDocument", "%1 holds a scale that cannot be drawn: %2")
                                  .arg(path, refusals.first().Reason));
    // The panel offers the three instruments; the drawing would refuse any other at every paint.
    const TInstrumentType instrument = contents.Description.Scale.InstrumentType;
    if (instrument > 2)
        throw EScaleFileError(
            QCoreApplication::translate(
                "ScaleDocument",
                "%1 holds a scale that cannot be drawn: the instrument %2 is none of %3")
                .arg(path, QString::number(instrument), Alternatives(InstrumentWords())));
    Scale_ = contents.Description;
    Saved_ = contents.Description;
    FilePath_ = path;
    return contents.Warnings;
}

void TScaleDocument::SaveAs(const QString& path) {
    WriteScaleFile(Scale_, path);
    Saved_ = Scale_;
    FilePath_ = path;
}
