#pragma once

#include <QColor>
#include <QFont>
#include <QString>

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
