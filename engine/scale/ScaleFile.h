// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/scale/ScaleDescription.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <stdexcept>

// A scale file that cannot be used: damaged, of another format or of a newer version. The
// message names the file and what is wrong.
class EScaleFileError : public std::runtime_error {
public:
    explicit EScaleFileError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

// A scale as a file: JSON naming its format and version, one key per setting in plain words
// ("divisions per degree": 3). Missing keys take the description's defaults.
namespace ScaleFile {
inline const QString Format = QStringLiteral("graduator-scale");
constexpr int Version = 1;
inline const QString Suffix = QStringLiteral("graduator");
inline const QString MimeType = QStringLiteral("application/x-graduator-scale");
// Larger than any scale file; a larger one is not read into memory.
constexpr qint64 MaximumBytes = 1 << 20;
} // namespace ScaleFile

// What a file held, and a warning for every key it had that is no setting.
struct TScaleFileContents {
    TScaleDescription Description;
    QStringList Warnings;
};

// The file's text of a description: every setting, indented, in UTF-8.
QByteArray ScaleFileText(const TScaleDescription& description);

// Reads a file's text; fileName names it in the messages. The values are read as they stand:
// whether they can be drawn is for ScaleRefusals to say. Throws EScaleFileError.
TScaleFileContents ReadScaleFileText(const QByteArray& text, const QString& fileName);

// Reads the file at path. Throws EScaleFileError, also when it cannot be read.
TScaleFileContents ReadScaleFile(const QString& path);
