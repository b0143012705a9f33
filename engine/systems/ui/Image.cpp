/*
 * Turns an image's rectangle into triangles in the draw list. Populate chooses the path: without a
 * usable sprite it draws plain colour, a sprite with a border goes to Sliced unless the image is a
 * filled one, and the rest become one textured rectangle or go to Filled. The colour is packed
 * once, with tint and group fade already in it, and the helpers use it as given.
 */
#include "engine/systems/ui/Image.h"

#include <cmath>

#include "engine/scene/FieldCodec.h"
#include "engine/systems/ui/UiAtlas.h"

namespace eng {

void Image::Populate(UiDrawList& list, const Rect& r, float unit, float alpha) const {
    Color c = EffectiveColor(alpha);
    if (c.a <= 0.001f || r.w <= 0 || r.h <= 0) return;
    uint32_t col = UiDrawList::Pack(c);
    auto& atlas = UiAtlas::Get();
    const AtlasSprite* s = sprite.empty() ? nullptr : atlas.Sprite(sprite);
    if (!s) {
        Rect w = atlas.WhiteUv();
        if (type == ImageType::Filled) Filled(list, r, w, col);
        else list.AddSolidRect(r, col);
        return;
    }
    if (s->border > 0 && type != ImageType::Filled) {
        if (shadow && shadowColor.a > 0) {
            // The shadow's alpha is multiplied by the image's final alpha, so they fade together:
            // 0.5 on an image at 0.5 gives 0.25. It is added first to lie underneath.
            Color sc{shadowColor.r, shadowColor.g, shadowColor.b, shadowColor.a * c.a};
            Rect sr{r.x + shadowOffset.x * unit, r.y + shadowOffset.y * unit, r.w, r.h};
            Sliced(list, sr, s->uv, s->border, cornerRadius * unit, UiDrawList::Pack(sc), 0.5f, 0.12f);
        }
        Sliced(list, r, s->uv, s->border, cornerRadius * unit, col);
        return;
    }
    Rect dst = r;
    // Takes the largest centred square: a 100 by 40 rectangle at the origin becomes 40 by 40 at x
    // 30.
    if (preserveAspect && s->border <= 0) {
        float side = std::min(r.w, r.h);
        dst = {r.x + (r.w - side) * 0.5f, r.y + (r.h - side) * 0.5f, side, side};
    }
    Rect uv = s->uv;
    // Mirroring flips the texture and leaves the geometry alone: x 0.2 with width 0.1 becomes x
    // 0.3 with width -0.1, so the left edge samples the sprite's right edge.
    if (mirrorX) {
        uv.x += uv.w;
        uv.w = -uv.w;
    }
    if (mirrorY) {
        uv.y += uv.h;
        uv.h = -uv.h;
    }
    if (type == ImageType::Filled) Filled(list, dst, uv, col);
    else list.AddRect(dst, uv, col);
}

void Image::Sliced(UiDrawList& list, const Rect& r, const Rect& uv, float borderPx, float corner,
                   uint32_t col, float threshold, float softness) const {
    // The corner's distance ramp covers `borderPx` atlas pixels; it maps onto `corner` units.
    corner = std::min({corner, r.w * 0.5f, r.h * 0.5f});
    float bu = borderPx / UiAtlas::Get().GetTexture().Width();
    float bv = borderPx / UiAtlas::Get().GetTexture().Height() * (uv.h < 0 ? -1.0f : 1.0f);
    // With the corner capped at half of each side, a rectangle 40 wide and 100 high with corner 30
    // uses 20. The two inner x values then meet, and the empty middle column is skipped below.
    float xs[4] = {r.x, r.x + corner, r.XMax() - corner, r.XMax()};
    float ys[4] = {r.y, r.y + corner, r.YMax() - corner, r.YMax()};
    float us[4] = {uv.x, uv.x + bu, uv.XMax() - bu, uv.XMax()};
    float vs[4] = {uv.y, uv.y + bv, uv.YMax() - bv, uv.YMax()};
    // The middle lies wholly inside the shape (the atlas reads 1 there, above any threshold up to
    // 0.5 and its soft edge): a solid rectangle, drawn first, as the nine pieces do not overlap.
    const bool solidMiddle = threshold <= 0.5f && xs[2] > xs[1] && ys[2] > ys[1];
    if (solidMiddle) list.AddSolidRect({xs[1], ys[1], xs[2] - xs[1], ys[2] - ys[1]}, col);
    // The threshold tracks how much the corner is scaled so edges keep one sharpness.
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
            // Already drawn as the solid rectangle; a second layer would make a translucent colour
            // denser there.
            if (solidMiddle && i == 1 && j == 1) continue;
            Vec2 p[4] = {{xs[i], ys[j]}, {xs[i], ys[j + 1]}, {xs[i + 1], ys[j + 1]}, {xs[i + 1], ys[j]}};
            Vec2 t[4] = {{us[i], vs[j]}, {us[i], vs[j + 1]}, {us[i + 1], vs[j + 1]}, {us[i + 1], vs[j]}};
            list.AddQuad(p, t, col, threshold, softness);
        }
}

void Image::Filled(UiDrawList& list, const Rect& r, const Rect& uv, uint32_t col) const {
    float f = math::Clamp01(fillAmount);
    if (f <= 0) return;
    // This looks at the name alone, so a named sprite that the atlas lacks takes the textured
    // paths below with the white area's coordinates.
    const bool plain = sprite.empty();
    if (plain && fillMethod != FillMethod::Radial360) {
        bool h = fillMethod == FillMethod::Horizontal;
        list.AddSolidRect({r.x, r.y, h ? r.w * f : r.w, h ? r.h : r.h * f}, col);
        return;
    }
    if (fillMethod == FillMethod::Horizontal) {
        // The texture is cut by the same fraction as the rectangle, so the sprite is uncovered as
        // it fills, not squeezed.
        list.AddRect({r.x, r.y, r.w * f, r.h}, {uv.x, uv.y, uv.w * f, uv.h}, col);
        return;
    }
    if (fillMethod == FillMethod::Vertical) {
        list.AddRect({r.x, r.y, r.w, r.h * f}, {uv.x, uv.y, uv.w, uv.h * f}, col);
        return;
    }
    // Radial: a fan from the centre, clockwise from 12 o'clock, in steps of at most 1/32 turn.
    Vec2 c = r.Center();
    Vec2 uc = uv.Center();
    auto at = [&](float turn) {
        // Turn 0 gives pi/2, pointing to +y, and turn 0.25 gives 0, pointing to +x.
        float a = math::kPi / 2 - turn * 2 * math::kPi;
        Vec2 d{std::cos(a), std::sin(a)};
        // Stretches the direction until its longer axis is 1: at 45 degrees 0.707 times 1.414 is
        // 1, so q is (0.5, 0.5), the corner. The fan therefore fills the rectangle, not a circle.
        float k = 1.0f / std::max(std::fabs(d.x), std::fabs(d.y));  // to the square's edge
        Vec2 q = d * k * 0.5f;                                        // -0.5..0.5
        return std::pair<Vec2, Vec2>{c + q * r.Size(), uc + q * uv.Size()};
    };
    // A fill of 0.3 gives ceil(9.6) = 10 steps of 0.03 turn each.
    int steps = std::max(1, int(std::ceil(f * 32)));
    for (int i = 0; i < steps; ++i) {
        auto [p0, t0] = at(f * i / steps);
        auto [p1, t1] = at(f * (i + 1) / steps);
        Vec2 p[3] = {c, p0, p1};
        Vec2 t[3] = {uc, t0, t1};
        list.AddTriangle(p, t, col, 0.5f);
    }
}

void Image::Describe(ClassInfo<Image>& c) {
    c.Base<Graphic>();
    c.Field("sprite", &Image::sprite);
    c.Field("fillAmount", &Image::fillAmount);
    c.Field("cornerRadius", &Image::cornerRadius);
}

}  // namespace eng
