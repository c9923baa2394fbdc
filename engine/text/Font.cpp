// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/text/Font.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QRawFont>

// Every field is compared, including the colour and character set that toQFont leaves out, so two
// fonts that draw alike can still differ here.
bool TFont::operator==(const TFont& other) const {
    return Name == other.Name && Size == other.Size && Bold == other.Bold &&
           Italic == other.Italic && Underline == other.Underline && StrikeOut == other.StrikeOut &&
           Color == other.Color && Charset == other.Charset;
}

QFont TFont::toQFont() const {
    QFont font(Name);
    // A size of zero or less becomes one point, so the Qt font always gets a positive size.
    font.setPointSize(Size > 0 ? Size : 1);
    font.setBold(Bold);
    font.setItalic(Italic);
    font.setUnderline(Underline);
    font.setStrikeOut(StrikeOut);
    return font;
}

TFont TFont::fromQFont(const QFont& font, const QColor& color) {
    TFont result;
    result.Name = font.family();
    // When pointSize reports no positive size, the rounded pointSizeF is taken instead.
    result.Size = font.pointSize() > 0 ? font.pointSize() : qRound(font.pointSizeF());
    result.Bold = font.bold();
    result.Italic = font.italic();
    result.Underline = font.underline();
    result.StrikeOut = font.strikeOut();
    result.Color = color;
    return result;
}

QString RenderedFamily(const TFont& font) {
    // Not QRawFont's name: without any face Qt draws with a stand-in that has none to read.
    return QFontInfo(font.toQFont()).family();
}

bool IsTrueTypeFamily(const QString& family) {
    // At a default size and style: the face decides, not the size or style chosen with it.
    const QRawFont raw = QRawFont::fromFont(QFont(family));
    // The glyf table holds TrueType's quadratic outlines. A face whose outlines are stored in
    // another table, or that cannot be opened, counts as not TrueType.
    return raw.isValid() && !raw.fontTable("glyf").isEmpty();
}

QStringList TrueTypeFamilies() {
    QStringList families;
    // Private families are skipped. Every other family is opened through IsTrueTypeFamily, which
    // is what makes this call costly.
    for (const QString& family : QFontDatabase::families()) {
        if (!QFontDatabase::isPrivateFamily(family) && IsTrueTypeFamily(family))
            families.append(family);
    }
    return families;
}

QString MissingFontsMessage(const TFont& font) {
    // The font's own face is checked first. The full scan runs only when that face is not
    // TrueType.
    if (IsTrueTypeFamily(font.Name) || !TrueTypeFamilies().isEmpty())
        return {};
    return QCoreApplication::translate(
        "Font", "No TrueType font is installed, so no label of the scale can be drawn: install "
                "one, such as the Debian package fonts-liberation2");
}
