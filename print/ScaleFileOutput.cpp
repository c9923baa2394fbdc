// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScaleFileOutput.h"

#include "OutputFile.h"
#include "ScaleFile.h"

void WriteScaleFile(const TScaleDescription& description, const QString& path) {
    TOutputFile file(path);
    file.write(ScaleFileText(description));
    file.Commit();
}
