#pragma once
// UiAtlas: one distance-field texture with everything the UI draws — a solid block, the rounded
// panel and button shape, round spots, the icon set (lock, star, arrow, gear, car, coin, pause,
// play, check, close, home, retry) and the glyphs of DejaVu Sans (regular and bold). Built on the
// CPU, so headless runs measure and lay out text exactly as the window does; each glyph is baked
// the first time it is asked for (the texture's version then changes and the GPU copy follows).
#include <map>
#include <memory>
#include <string>

#include "engine/base/Rect.h"
#include "engine/systems/render/Texture.h"

namespace eng {

struct AtlasSprite {
    Rect uv;            // uv of the cell (height negative: rows run top first)
    float border = 0;   // 9-slice border in atlas pixels (0: not sliced)
    Vec2 pixelSize{0};  // cell size in atlas pixels
};

struct Glyph {
    Rect uv;
    float xoff = 0, yoff = 0;  // top-left of the cell from the pen, atlas pixels, y down
    float w = 0, h = 0;        // cell size in atlas pixels
    float advance = 0;         // atlas pixels
};

enum class FontStyle { Normal, Bold };

class UiAtlas {
public:
    static constexpr float kBakeSize = 40;    // glyphs are baked at this pixel height
    static constexpr float kSpread = 8;       // distance-field spread in atlas pixels
    static constexpr float kValuePerPixel = 0.5f / kSpread;

    static UiAtlas& Get();

    const Texture& GetTexture() const { return *texture_; }
    Rect WhiteUv() const { return white_; }
    // nullptr for an unknown name (the image then draws a plain rectangle).
    const AtlasSprite* Sprite(const std::string& name) const;
    const std::map<std::string, AtlasSprite>& Sprites() const { return sprites_; }
    // The glyph of a code point (a box for ones the font lacks).
    const Glyph& GetGlyph(uint32_t codepoint, FontStyle style = FontStyle::Normal) const;
    // Whether the style's font draws the code point (false without the font).
    bool HasGlyph(uint32_t codepoint, FontStyle style = FontStyle::Normal) const;
    // Whether every glyph asked for so far found room in the texture.
    bool Full() const { return full_; }
    float Ascent(FontStyle s = FontStyle::Normal) const { return Font(s) ? ascent_[int(s)] : 32; }
    float Descent(FontStyle s = FontStyle::Normal) const { return Font(s) ? descent_[int(s)] : -8; }
    float LineGap(FontStyle s = FontStyle::Normal) const { return Font(s) ? lineGap_[int(s)] : 0; }
    float Kerning(uint32_t a, uint32_t b, FontStyle s = FontStyle::Normal) const;
    bool FontLoaded() const { return Font(FontStyle::Normal) != nullptr; }

private:
    UiAtlas();
    // Shelf packing, rows of cells top to bottom.
    struct Packer {
        int x = 0, y = 0, rowH = 0;
        bool Place(int w, int h, int& ox, int& oy);
    };
    struct FontInfo;
    void BuildIcons();
    // The font of a style, loaded at first use; nullptr when its file is missing.
    FontInfo* Font(FontStyle style) const;
    const Glyph* Bake(uint32_t codepoint, FontStyle style) const;

    std::shared_ptr<Texture> texture_;
    Rect white_;
    std::map<std::string, AtlasSprite> sprites_;
    Glyph missing_;
    // Glyphs and fonts fill in as text asks for them.
    mutable Packer packer_;
    mutable std::map<uint32_t, Glyph> glyphs_[2];
    mutable float ascent_[2] = {32, 32}, descent_[2] = {-8, -8}, lineGap_[2] = {0, 0};
    mutable std::string fontData_[2];
    mutable bool fontTried_[2] = {false, false};
    mutable bool full_ = false;
    mutable std::shared_ptr<FontInfo> fonts_[2];
};

}  // namespace eng
