// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/surfaces/NegativeCanvas.h"

// Each channel becomes 255 minus itself and alpha is kept: grey (100,100,100) becomes
// (155,155,155).
QColor TNegativeCanvas::Inverse(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return QColor(255 - rgb.red(), 255 - rgb.green(), 255 - rgb.blue(), rgb.alpha());
}

void TNegativeCanvas::FontAssign(const TFont& font) {
    // Font() returns this original; the target gets a copy whose colour is inverted.
    Font_ = font;
    TFont inverse = font;
    inverse.Color = Inverse(font.Color);
    TForwardingCanvas::FontAssign(inverse);
}

void TNegativeCanvas::SetFontSize(int points) {
    // Kept in step so that Font() reports the new size too.
    Font_.Size = points;
    TForwardingCanvas::SetFontSize(points);
}

void TNegativeCanvas::SetPenColor(const QColor& color) {
    TForwardingCanvas::SetPenColor(Inverse(color));
}

void TNegativeCanvas::SetBrushColor(const QColor& color) {
    TForwardingCanvas::SetBrushColor(Inverse(color));
}
