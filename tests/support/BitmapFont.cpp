// SPDX-License-Identifier: GPL-3.0-or-later
#include "BitmapFont.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>

QString WriteBitmapFont(const QString& dir, const QString& family) {
    const QString path = QDir(dir).filePath(family + QStringLiteral(".bdf"));
    QFile file(path);
    // Returns an empty string when the file cannot be created.
    if (!file.open(QIODevice::WriteOnly))
        return {};
    // fontconfig takes a BDF face only with a Unicode registry and encoding.
    const QByteArray name = family.toLatin1();
    // The family name goes into both the FONT name and FAMILY_NAME. The font holds one 8 x 8
    // glyph, named zero.
    file.write("STARTFONT 2.1\nFONT -misc-" + name +
               "-medium-r-normal--8-80-75-75-c-80-iso10646-1\nSIZE 8 75 75\n"
               "FONTBOUNDINGBOX 8 8 0 0\nSTARTPROPERTIES 4\nFAMILY_NAME \"" +
               name +
               "\"\nCHARSET_REGISTRY \"ISO10646\"\nCHARSET_ENCODING \"1\"\nFONT_ASCENT 8\n"
               "ENDPROPERTIES\nCHARS 1\nSTARTCHAR zero\nENCODING 48\nSWIDTH 500 0\n"
               "DWIDTH 8 0\nBBX 8 8 0 0\nBITMAP\n3C\n42\n42\n42\n42\n42\n42\n3C\nENDCHAR\n"
               "ENDFONT\n");
    return path;
}

QString LoadBitmapFont(const QString& dir, const QString& family) {
    const QString path = WriteBitmapFont(dir, family);
    if (path.isEmpty())
        return {};
    // When the file is rejected, addApplicationFont returns -1 and the family list for that id is
    // empty, so the result is an empty string.
    const QStringList families =
        QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(path));
    return families.isEmpty() ? QString() : families.first();
}
