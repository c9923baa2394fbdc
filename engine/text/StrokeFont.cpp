// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/text/StrokeFont.h"

#include "engine/scale/SextantScaleMaker.h"

#include <QCoreApplication>

// A C library whose header does not say so.
extern "C" {
#include <hersheyfont.h>
}

#include <memory>

namespace {
const char* const FontName = "futural";
}

// A function-local static is built once, on the first call, and C++ makes that first construction
// thread-safe. If the constructor throws, the next call tries again.
const TStrokeFont& TStrokeFont::Instance() {
    static const TStrokeFont font;
    return font;
}

TStrokeFont::TStrokeFont() {
    // The unique_ptr frees the library's font when the constructor ends, whether it returns or
    // throws. The glyphs are copied out into Glyphs_ before then.
    const std::unique_ptr<hershey_font, decltype(&hershey_font_free)> font(
        hershey_font_load(FontName), &hershey_font_free);
    if (!font)
        throw EScaleError(QCoreApplication::translate(
                              "StrokeFont", "The single-stroke font \"%1\" cannot be loaded: "
                                            "install the package hershey-fonts-data")
                              .arg(QLatin1String(FontName))
                              .toStdString());
    // All 128 ASCII codes are read, control codes included. A code with no paths keeps an empty
    // Strokes list, which Glyph treats as not drawn.
    for (int code = 0; code < int(Glyphs_.size()); ++code) {
        const hershey_glyph* glyph =
            hershey_font_glyph(font.get(), static_cast<unsigned char>(code));
        TGlyph& target = Glyphs_[code];
        target.Width = glyph->width;
        for (const hershey_path* path = glyph->paths; path != nullptr; path = path->next) {
            QPolygonF stroke;
            for (int k = 0; k < path->nverts; ++k)
                stroke.append(QPointF(path->verts[k].x, path->verts[k].y));
            target.Strokes.push_back(stroke);
        }
    }
}

const TStrokeFont::TGlyph& TStrokeFont::Glyph(QChar character) const {
    // A code counts as drawn when it is a space, which has a width but no strokes, or when it is
    // ASCII with a positive width and at least one stroke.
    const auto drawn = [this](char16_t code) {
        return code == u' ' ||
               (code < Glyphs_.size() && Glyphs_[code].Width > 0 && !Glyphs_[code].Strokes.empty());
    };
    if (drawn(character.unicode()))
        return Glyphs_[character.unicode()];
    // The font has plain ASCII only: an accented letter of a translated text is drawn as its
    // letter (é as e), which reads better than a question mark.
    if (character.decompositionTag() == QChar::Canonical) {
        // The first unit of a canonical decomposition is the base letter: é decomposes to e
        // followed by a combining acute accent.
        const char16_t base = character.decomposition().front().unicode();
        if (drawn(base))
            return Glyphs_[base];
    }
    // Every other character, including one whose base letter is itself outside ASCII, falls to the
    // question mark.
    return Glyphs_[u'?'];
}
