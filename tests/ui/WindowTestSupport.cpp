/*
 * Writes a bitmap font with one glyph into the given directory and registers it with the
 * application's font database, so a test can draw with a known face. It returns the first family
 * name the database reports, or an empty string when the file cannot be written or the font is not
 * accepted.
 */
#include "WindowTestSupport.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>

QString LoadBitmapFont(const QString& dir) {
    const QString path = QDir(dir).filePath(QStringLiteral("window-test-bitmap.bdf"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write("STARTFONT 2.1\nFONT -misc-WindowTestBitmap-medium-r-normal--8-80-75-75-c-80-"
               "iso10646-1\nSIZE 8 75 75\nFONTBOUNDINGBOX 8 8 0 0\nSTARTPROPERTIES 4\n"
               "FAMILY_NAME \"WindowTestBitmap\"\nCHARSET_REGISTRY \"ISO10646\"\n"
               "CHARSET_ENCODING \"1\"\nFONT_ASCENT 8\nENDPROPERTIES\nCHARS 1\n"
               "STARTCHAR zero\nENCODING 48\nSWIDTH 500 0\nDWIDTH 8 0\nBBX 8 8 0 0\nBITMAP\n"
               "3C\n42\n42\n42\n42\n42\n42\n3C\nENDCHAR\nENDFONT\n");
    // Closed before registering so that the whole font is on disk when the font database reads the
    // path.
    file.close();
    const QStringList families =
        QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(path));
    return families.isEmpty() ? QString() : families.first();
}
