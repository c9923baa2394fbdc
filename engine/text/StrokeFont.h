// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChar>
#include <QPolygonF>

#include <array>
#include <vector>

// The single-stroke engraving font (Hershey's simplex roman, as Debian installs it): every
// character as open polylines in font units, x to the right from the character's left edge and
// y upwards from the baseline, capitals and digits CapHeight tall.
class TStrokeFont {
public:
    static constexpr double CapHeight = 21;

    struct TGlyph {
        double Width = 0;
        std::vector<QPolygonF> Strokes;
    };

    // Loaded on first use. Throws EScaleError when the font is not installed.
    static const TStrokeFont& Instance();

    // A character the font lacks is drawn as its letter when it is an accented one (é as e),
    // else as a question mark.
    const TGlyph& Glyph(QChar character) const;

private:
    TStrokeFont();

    std::array<TGlyph, 128> Glyphs_;
};
