/*
 * Fills one single-channel texture with distance-field shapes and hands out where each one lies.
 * The constructor places a solid block, the panel and the icons; glyphs follow on demand, with
 * GetGlyph calling Bake, which loads the font through Font and takes a cell from the same packer.
 * Glyphs are cached per style, so a const lookup may still change the texture, the packer and the
 * caches.
 */
#include "engine/systems/ui/UiAtlas.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/systems/ui/UiIcons.h"

// Private copy of the implementation: static functions, no clash with other users of stb.
#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

namespace eng {

// info keeps a pointer into the font file's bytes, so the fontData_ string of the same style must
// stay alive and unchanged as long as this is used.
struct UiAtlas::FontInfo {
    stbtt_fontinfo info;
    float scale = 1;
};

namespace {
constexpr int kAtlasW = 2048, kAtlasH = 1024;
constexpr int kIconCell = 96;
constexpr const char* kFontDir = "/usr/share/fonts/truetype/dejavu/";
}  // namespace

// Cells go left to right with a one-pixel gap; one that would cross the right edge starts a new
// row below the tallest cell of the last. On failure ox and oy are left alone, but a move to a new
// row stays.
bool UiAtlas::Packer::Place(int w, int h, int& ox, int& oy) {
    if (x + w + 1 > kAtlasW) {
        x = 0;
        y += rowH + 1;
        rowH = 0;
    }
    if (y + h > kAtlasH) return false;
    ox = x;
    oy = y;
    x += w + 1;
    rowH = std::max(rowH, h);
    return true;
}

UiAtlas& UiAtlas::Get() {
    static UiAtlas atlas;
    return atlas;
}

static Rect CellUv(int x, int y, int w, int h) {
    return {float(x) / kAtlasW, float(y + h) / kAtlasH, float(w) / kAtlasW, -float(h) / kAtlasH};
}

UiAtlas::UiAtlas() {
    texture_ = std::make_shared<Texture>(kAtlasW, kAtlasH, Texture::Format::R8);
    texture_->repeat = false;
    auto& px = texture_->Pixels();
    std::fill(px.begin(), px.end(), 0);
    Packer& p = packer_;
    int wx = 0, wy = 0;
    p.Place(8, 8, wx, wy);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) px[size_t(wy + y) * kAtlasW + wx + x] = 255;
    // Sample the middle of the block: every vertex of a solid quad reads 1.
    white_ = {(wx + 4.0f) / kAtlasW, (wy + 4.0f) / kAtlasH, 0, 0};
    // Reads the solid block, so it draws as a filled box 20 wide and 28 tall standing on the
    // baseline, with an advance of 24.
    missing_ = {white_, 0, -float(kBakeSize * 0.7f), kBakeSize * 0.5f, kBakeSize * 0.7f, kBakeSize * 0.6f};
    BuildIcons();
    texture_->MarkChanged();
}

void UiAtlas::BuildIcons() {
    Packer& p = packer_;
    auto& px = texture_->Pixels();
    auto store = [&](int ox, int oy, int w, int h, auto&& distPx) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                float d = distPx(x + 0.5f, y + 0.5f);  // atlas pixels, negative inside
                // The edge maps to 0.5 and each pixel of distance to 1/16: 8 pixels inside gives
                // 1, 4 outside 0.25, 8 outside 0.
                float v = math::Clamp01(0.5f - d * kValuePerPixel);
                px[size_t(oy + y) * kAtlasW + ox + x] = uint8_t(std::lround(v * 255));
            }
    };
    // The rounded panel: a 9-slice cell whose corners have radius `r` pixels.
    {
        const int size = 96, r = 36;
        int ox = 0, oy = 0;
        p.Place(size, size, ox, oy);
        store(ox, oy, size, size, [&](float x, float y) {
            // The shape stops kSpread short of the cell's edge to leave room for the falloff: 48 -
            // 8 - 36 leaves a core reaching 4 pixels from the centre, which the radius grows to
            // 40.
            Vec2 q = glm::abs(Vec2(x, y) - Vec2(size * 0.5f)) - Vec2(size * 0.5f - kSpread - r);
            return glm::length(glm::max(q, Vec2(0))) + std::min(std::max(q.x, q.y), 0.0f) - r;
        });
        sprites_["rounded"] = {CellUv(ox, oy, size, size), float(r + kSpread), Vec2(size)};
    }
    for (auto& name : icons::Names()) {
        int ox = 0, oy = 0;
        p.Place(kIconCell, kIconCell, ox, oy);
        float half = kIconCell * 0.5f - kSpread;  // the icon's [-1, 1] square in pixels
        store(ox, oy, kIconCell, kIconCell, [&](float x, float y) {
            Vec2 q{(x - kIconCell * 0.5f) / half, -(y - kIconCell * 0.5f) / half};  // y up
            return icons::Distance(name, q) * half;
        });
        sprites_[name] = {CellUv(ox, oy, kIconCell, kIconCell), 0, Vec2(kIconCell)};
    }
}

UiAtlas::FontInfo* UiAtlas::Font(FontStyle style) const {
    int si = int(style);
    // A failed load is remembered too: later calls return nullptr without opening the file or
    // logging again.
    if (fontTried_[si]) return fonts_[si].get();
    fontTried_[si] = true;
    std::string path = std::string(kFontDir) + (style == FontStyle::Bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf");
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("UI font missing: ", path, " (install fonts-dejavu-core); text draws as boxes");
        return nullptr;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    fontData_[si] = ss.str();
    auto font = std::make_shared<FontInfo>();
    auto* data = reinterpret_cast<const unsigned char*>(fontData_[si].data());
    if (!stbtt_InitFont(&font->info, data, stbtt_GetFontOffsetForIndex(data, 0))) {
        Log::Error("UI font unreadable: ", path);
        return nullptr;
    }
    font->scale = stbtt_ScaleForPixelHeight(&font->info, kBakeSize);
    int asc, desc, gap;
    stbtt_GetFontVMetrics(&font->info, &asc, &desc, &gap);
    ascent_[si] = asc * font->scale;
    descent_[si] = desc * font->scale;
    lineGap_[si] = gap * font->scale;
    fonts_[si] = font;
    return font.get();
}

// Returns nullptr only when the font or the glyph is missing. A glyph with no bitmap, or with no
// room in the atlas, is still cached with its advance and an empty cell, so it keeps its place in
// the line and isn't baked again.
const Glyph* UiAtlas::Bake(uint32_t cp, FontStyle style) const {
    FontInfo* font = Font(style);
    if (!font || (cp != ' ' && !stbtt_FindGlyphIndex(&font->info, int(cp)))) return nullptr;
    int adv, lsb;
    stbtt_GetCodepointHMetrics(&font->info, int(cp), &adv, &lsb);
    Glyph g;
    g.advance = adv * font->scale;
    int w = 0, h = 0, xo = 0, yo = 0;
    // Edge value 128 and 128 / 8 = 16 steps per pixel agree with the icons' 0.5 and 1/16 to within
    // rounding, so glyphs and icons share one distance scale.
    unsigned char* bmp = stbtt_GetCodepointSDF(&font->info, font->scale, int(cp), int(kSpread), 128,
                                               128.0f / kSpread, &w, &h, &xo, &yo);
    if (bmp) {
        int ox = 0, oy = 0;
        if (packer_.Place(w, h, ox, oy)) {
            auto& px = texture_->Pixels();
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) px[size_t(oy + y) * kAtlasW + ox + x] = bmp[y * w + x];
            g.uv = CellUv(ox, oy, w, h);
            g.xoff = float(xo);
            g.yoff = float(yo);
            g.w = float(w);
            g.h = float(h);
            texture_->MarkChanged();
        } else {
            Log::Warning("UI atlas full: U+", cp, " draws as a space");
            full_ = true;
        }
        stbtt_FreeSDF(bmp, nullptr);
    }
    // Map entries don't move as the map grows, so glyph references handed out earlier stay valid.
    return &(glyphs_[int(style)][cp] = g);
}

const AtlasSprite* UiAtlas::Sprite(const std::string& name) const {
    auto it = sprites_.find(name);
    return it == sprites_.end() ? nullptr : &it->second;
}

const Glyph& UiAtlas::GetGlyph(uint32_t cp, FontStyle style) const {
    auto& map = glyphs_[int(style)];
    auto it = map.find(cp);
    if (it != map.end()) return it->second;
    if (const Glyph* g = Bake(cp, style)) return *g;
    // A glyph the bold font lacks comes from the regular one; the box is the last resort and isn't
    // cached.
    if (style == FontStyle::Bold) return GetGlyph(cp, FontStyle::Normal);
    return missing_;
}

bool UiAtlas::HasGlyph(uint32_t cp, FontStyle style) const {
    FontInfo* font = Font(style);
    return font && (cp == ' ' || stbtt_FindGlyphIndex(&font->info, int(cp)) != 0);
}

float UiAtlas::Kerning(uint32_t a, uint32_t b, FontStyle s) const {
    FontInfo* f = Font(s);
    if (!f) return 0;
    return stbtt_GetCodepointKernAdvance(&f->info, int(a), int(b)) * f->scale;
}

}  // namespace eng
