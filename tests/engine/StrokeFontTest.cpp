// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/text/StrokeFont.h"

#include <gtest/gtest.h>

namespace {

bool SameGlyph(const TStrokeFont::TGlyph& a, const TStrokeFont::TGlyph& b) {
    return a.Width == b.Width && a.Strokes == b.Strokes;
}

} // namespace

// The engraving font has ASCII only; the labels of a translated page keep their letters.
TEST(StrokeFont, DrawsAnAccentedLetterAsItsLetterAndAnythingElseAsAQuestionMark) {
    const TStrokeFont& font = TStrokeFont::Instance();
    const struct {
        char16_t Character;
        char16_t DrawnAs;
    } cases[] = {
        {u'e', u'e'},      {u'\u00e9', u'e'}, {u'\u00fc', u'u'}, {u'\u00c7', u'C'},
        {u'\u00e3', u'a'}, {u'\u00df', u'?'}, {u'\u2014', u'?'}, {u'\u00d7', u'?'},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(SameGlyph(font.Glyph(QChar(c.Character)), font.Glyph(QChar(c.DrawnAs))))
            << int(c.Character);
    EXPECT_FALSE(font.Glyph(QChar(u'e')).Strokes.empty());
}
