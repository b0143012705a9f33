#pragma once
// UiDrawList: the triangles of one canvas pass, ready for the backend. Most vertices sample the
// UI atlas (a distance field): a pixel shows where the sampled value is above the vertex's
// threshold, so glyphs, icons and rounded corners stay sharp at any size, and outlines are the
// glyph's own quad read again at a lower threshold, in the outline's colour. Solid rectangles (plain panels, the middle of
// a rounded one) need no atlas: they come in commands of their own, which the backend draws
// with its vertex colour alone.
#include <cstdint>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Rect.h"

namespace eng {

struct UiVertex {
    Vec2 position{0};
    Vec2 uv{0};
    uint32_t color = 0xffffffff;  // RGBA8, r in the lowest byte
    float threshold = 0.5f;
    float softness = 0;           // extra edge blur in distance units (drop shadows)
    uint32_t outlineColor = 0;    // RGBA8; alpha 0: no outline
    float outlineThreshold = 0.5f;  // where the outline starts, below `threshold`
};

struct UiCommand {
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    Rect clip{0, 0, -1, -1};  // screen pixels; w < 0: no clipping
    bool solid = false;       // every pixel its vertex colour: no atlas, no edge
};

struct UiDrawList {
    Mat4 transform{1};        // positions to clip space (set by the renderer)
    bool worldSpace = false;  // positions are canvas units of a world-space canvas
    Mat4 canvasToWorld{1};    // world-space canvases: canvas units to world
    std::vector<UiVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<UiCommand> commands;

    void Clear() {
        vertices.clear();
        indices.clear();
        commands.clear();
        clip_ = Rect{0, 0, -1, -1};
        solid_ = false;
    }
    bool Empty() const { return indices.empty(); }
    void SetClip(const Rect& clip) { clip_ = clip; }
    const Rect& Clip() const { return clip_; }

    static uint32_t Pack(const Color& c) {
        auto b = [](float v) { return uint32_t(math::Clamp01(v) * 255.0f + 0.5f); };
        return b(c.r) | (b(c.g) << 8) | (b(c.b) << 16) | (b(c.a) << 24);
    }

    // Corners in the order bottom-left, top-left, top-right, bottom-right.
    void AddQuad(const Vec2 p[4], const Vec2 uv[4], uint32_t color, float threshold, float softness = 0) {
        solid_ = false;
        Command();
        uint32_t base = uint32_t(vertices.size());
        for (int i = 0; i < 4; ++i) vertices.push_back({p[i], uv[i], color, threshold, softness});
        indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        commands.back().indexCount += 6;
    }
    void AddRect(const Rect& r, const Rect& uv, uint32_t color, float threshold = 0.5f) {
        Vec2 p[4] = {{r.x, r.y}, {r.x, r.YMax()}, {r.XMax(), r.YMax()}, {r.XMax(), r.y}};
        Vec2 t[4] = {{uv.x, uv.y}, {uv.x, uv.YMax()}, {uv.XMax(), uv.YMax()}, {uv.XMax(), uv.y}};
        AddQuad(p, t, color, threshold);
    }
    // A rectangle of one colour, every pixel covered.
    void AddSolidRect(const Rect& r, uint32_t color) {
        solid_ = true;
        Command();
        uint32_t base = uint32_t(vertices.size());
        Vec2 p[4] = {{r.x, r.y}, {r.x, r.YMax()}, {r.XMax(), r.YMax()}, {r.XMax(), r.y}};
        for (const Vec2& q : p) vertices.push_back({q, Vec2(0), color, 0, 0});
        indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        commands.back().indexCount += 6;
    }
    // A glyph with its outline in one quad: the fill where the atlas reads above `threshold`,
    // over the outline where it reads above `outlineThreshold`.
    void AddOutlinedRect(const Rect& r, const Rect& uv, uint32_t color, float threshold, uint32_t outlineColor,
                         float outlineThreshold) {
        AddRect(r, uv, color, threshold);
        for (size_t i = vertices.size() - 4; i < vertices.size(); ++i) {
            vertices[i].outlineColor = outlineColor;
            vertices[i].outlineThreshold = outlineThreshold;
        }
    }
    void AddTriangle(const Vec2 p[3], const Vec2 uv[3], uint32_t color, float threshold) {
        solid_ = false;
        Command();
        uint32_t base = uint32_t(vertices.size());
        for (int i = 0; i < 3; ++i) vertices.push_back({p[i], uv[i], color, threshold, 0});
        indices.insert(indices.end(), {base, base + 1, base + 2});
        commands.back().indexCount += 3;
    }

private:
    void Command() {
        if (commands.empty() || !(commands.back().clip == clip_) || commands.back().solid != solid_)
            commands.push_back({uint32_t(indices.size()), 0, clip_, solid_});
    }
    Rect clip_{0, 0, -1, -1};
    bool solid_ = false;
};

}  // namespace eng
