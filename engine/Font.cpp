/*
 * Compares font descriptions field by field and converts them to and from QFont. Colour and
 * Charset take part in the comparison but are not carried into a QFont.
 */
#include "Font.h"

bool TFont::operator==(const TFont& other) const {
    return Name == other.Name && Size == other.Size && Bold == other.Bold &&
           Italic == other.Italic && Underline == other.Underline && StrikeOut == other.StrikeOut &&
           Color == other.Color && Charset == other.Charset;
}

QFont TFont::toQFont() const {
    QFont font(Name);
    // Qt does not accept a point size of zero or less, so sizes below 1 become 1.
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
    // pointSize() is -1 for a font sized in pixels; in that case the fractional size is rounded,
    // so 7.5 becomes 8.
    result.Size = font.pointSize() > 0 ? font.pointSize() : qRound(font.pointSizeF());
    result.Bold = font.bold();
    result.Italic = font.italic();
    result.Underline = font.underline();
    result.StrikeOut = font.strikeOut();
    result.Color = color;
    return result;
}
