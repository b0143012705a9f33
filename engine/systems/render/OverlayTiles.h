#pragma once
// OverlayTiles: which parts of the screen's interface changed since the last frame. The screen
// is cut into square tiles; each tile keeps a fingerprint of every triangle of the overlay that
// touches it (its corners, texture, colour, edge and clip, in drawing order). A tile whose
// fingerprint changed must be drawn again; the others still hold last frame's pixels in the
// backend's interface target. So a menu that stands still costs nothing to draw again, and a
// running timer costs its few tiles.
#include <cstdint>
#include <vector>

#include "engine/base/Rect.h"
#include "engine/systems/render/UiDrawList.h"

namespace eng {

class OverlayTiles {
public:
    static constexpr int kTile = 32;  // pixels along a tile's side

    // Takes this frame's list (positions in screen pixels, origin bottom-left) on a screen of
    // `width` x `height`; `atlas` identifies the atlas texture and its version (a new atlas
    // changes every pixel).
    void Update(const UiDrawList& list, int width, int height, uint64_t atlas);
    // Every tile counts as changed at the next update (the target was lost or resized).
    void Invalidate() { valid_ = false; }

    // Pixel rectangles to draw again (whole tiles, merged), and the ones where the interface
    // has anything at all (what must be laid over the 3D views).
    const std::vector<Rect>& Changed() const { return changed_; }
    const std::vector<Rect>& Covered() const { return covered_; }
    int Columns() const { return cols_; }
    int Rows() const { return rows_; }

private:
    // Whole tiles marked in `mark`, merged into rows of runs and then runs of rows.
    void Merge(const std::vector<uint8_t>& mark, std::vector<Rect>& out) const;

    int width_ = 0, height_ = 0, cols_ = 0, rows_ = 0;
    uint64_t atlas_ = 0;
    bool valid_ = false;
    std::vector<uint64_t> hash_, previous_;
    std::vector<uint8_t> used_, dirty_;
    std::vector<Rect> changed_, covered_;
};

}  // namespace eng
