// The interface font draws every letter the game's four languages need (Latin-1 and Latin
// Extended-A, and the narrow no-break space of French amounts), in both weights, and all of them
// find room in the atlas beside the icons.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/systems/ui/UiAtlas.h"

using eng::FontStyle;
using eng::UiAtlas;

namespace {

std::vector<uint32_t> LanguageCharacters() {
    std::vector<uint32_t> cps;
    for (uint32_t c = 0x20; c <= 0x7e; ++c) cps.push_back(c);   // ASCII
    for (uint32_t c = 0xa0; c <= 0xff; ++c) cps.push_back(c);   // Latin-1: ä ö ü ß é è ñ ¿ ¡ « » ...
    for (uint32_t c = 0x100; c <= 0x17f; ++c) cps.push_back(c); // Latin Extended-A: œ Œ ...
    cps.push_back(0x202f);                                      // narrow no-break space
    return cps;
}

std::string Hex(uint32_t c) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "U+%04X", c);
    return buf;
}

}  // namespace

TEST(FontCoverage, BothWeightsDrawEveryCharacterOfTheLanguages) {
    const UiAtlas& atlas = UiAtlas::Get();
    ASSERT_TRUE(atlas.FontLoaded()) << "the interface font is missing (fonts-dejavu-core)";
    for (FontStyle style : {FontStyle::Normal, FontStyle::Bold}) {
        std::string lacking;
        for (uint32_t c : LanguageCharacters())
            if (!atlas.HasGlyph(c, style)) lacking += " " + Hex(c);
        EXPECT_EQ(lacking, "") << (style == FontStyle::Bold ? "bold" : "regular");
    }
    EXPECT_FALSE(atlas.HasGlyph(0x4e00));  // a CJK ideograph: beyond the font, so the check can fail
}

TEST(FontCoverage, EveryGlyphOfBothWeightsFitsInTheAtlas) {
    const UiAtlas& atlas = UiAtlas::Get();
    ASSERT_TRUE(atlas.FontLoaded());
    for (FontStyle style : {FontStyle::Normal, FontStyle::Bold})
        for (uint32_t c : LanguageCharacters()) {
            const eng::Glyph& g = atlas.GetGlyph(c, style);
            if (c != ' ' && c != 0xa0 && c != 0x202f && c != 0xad) {
                EXPECT_GT(g.w, 0) << Hex(c);
            }
        }
    EXPECT_FALSE(atlas.Full());
}
