// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>

// A font description as the scale uses it: face, whole points, style, colour and character
// set. The size is in points, so the same font has the same physical size on every device.
struct TFont {
    QString Name = QStringLiteral("Arial");
    int Size = 6;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool StrikeOut = false;
    QColor Color = Qt::black; // the window-text colour of a standard palette
    int Charset = 1;          // "default" character set

    bool operator==(const TFont& other) const;
    bool operator!=(const TFont& other) const { return !(*this == other); }

    // The Qt font of this description, with its point size and style.
    QFont toQFont() const;
    static TFont fromQFont(const QFont& font, const QColor& color);
};

// The family the text of this font is really drawn in: fontconfig quietly stands another face
// in for one that is not installed.
QString RenderedFamily(const TFont& font);

// Whether the face a family name resolves to has TrueType outlines.
bool IsTrueTypeFamily(const QString& family);

// The installed families with TrueType outlines, in the font database's order.
QStringList TrueTypeFamilies();

// What to tell the user when no TrueType face is installed, so that every label would be an
// empty box; empty when one is. The face the font resolves to is looked at first, and every
// installed family only when it is not TrueType: fontconfig hands out a TrueType stand-in
// whenever there is one, and opening every family costs more than the rest of a drawing.
QString MissingFontsMessage(const TFont& font);
