// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/ScaleFileOutput.h"

#include "engine/scale/ScaleFile.h"
#include "print/OutputFile.h"

void WriteScaleFile(const TScaleDescription& description, const QString& path) {
    TOutputFile file(path);
    file.write(ScaleFileText(description));
    // Nothing reaches path until Commit, so an older file there stays whole if writing the text
    // fails.
    file.Commit();
}
