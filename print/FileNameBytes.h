// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// File names are bytes on this system and need not be UTF-8. A name from the command line
// keeps every byte that is not UTF-8 as a lone low surrogate (U+DC80 + byte), so that the
// file is written under exactly the bytes the user gave; a name that is valid UTF-8 reads
// and writes as UTF-8.
QString FileNameFromBytes(const QByteArray& bytes);
QByteArray FileNameBytes(const QString& name);
