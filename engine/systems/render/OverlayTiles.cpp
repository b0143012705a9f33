/*
 * Keeps one hash per screen tile, built from the triangles whose bounding boxes reach it, and
 * compares it with the hash from the previous Update. Update folds the draw list into hash_ and
 * used_, derives dirty_ from the comparison, and has Merge turn both mark arrays into pixel
 * rectangles. Each call becomes the baseline for the next, so changed_ has to be used before
 * Update runs again.
 */
#include "engine/systems/render/OverlayTiles.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace eng {

namespace {

constexpr uint64_t kEmpty = 0xcbf29ce484222325ull;  // FNV-1a offset basis: a tile nothing touches

// Hashes raw bytes, so padding would enter the result; UiVertex is nine 4-byte values without a
// gap, and a new field must keep it so.
uint64_t Mix(uint64_t h, const void* data, size_t n) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 0x100000001b3ull;
    return h;
}

}  // namespace

void OverlayTiles::Update(const UiDrawList& list, int width, int height, uint64_t atlas) {
    width = std::max(0, width);
    height = std::max(0, height);
    if (width != width_ || height != height_ || atlas != atlas_) valid_ = false;
    width_ = width;
    height_ = height;
    atlas_ = atlas;
    // Rounds up, so a cut-off tile at the right or top edge still counts: a width of 100 gives 131
    // / 32 = 4 columns.
    cols_ = (width + kTile - 1) / kTile;
    rows_ = (height + kTile - 1) / kTile;
    const size_t tiles = size_t(cols_) * size_t(rows_);
    previous_.swap(hash_);
    hash_.assign(tiles, kEmpty);
    used_.assign(tiles, 0);
    for (const UiCommand& c : list.commands) {
        const bool clipped = c.clip.w >= 0;
        for (uint32_t i = c.firstIndex; i + 2 < c.firstIndex + c.indexCount; i += 3) {
            const UiVertex* v[3] = {&list.vertices[list.indices[i]], &list.vertices[list.indices[i + 1]],
                                    &list.vertices[list.indices[i + 2]]};
            float x0 = std::min({v[0]->position.x, v[1]->position.x, v[2]->position.x});
            float x1 = std::max({v[0]->position.x, v[1]->position.x, v[2]->position.x});
            float y0 = std::min({v[0]->position.y, v[1]->position.y, v[2]->position.y});
            float y1 = std::max({v[0]->position.y, v[1]->position.y, v[2]->position.y});
            if (clipped) {
                x0 = std::max(x0, c.clip.x);
                y0 = std::max(y0, c.clip.y);
                x1 = std::min(x1, c.clip.XMax());
                y1 = std::min(y1, c.clip.YMax());
            }
            if (x1 < x0 || y1 < y0) continue;
            // A pixel on the edge may be touched: one pixel of room on each side.
            int c0 = std::max(0, int(std::floor((x0 - 1) / kTile))), c1 = std::min(cols_ - 1, int(std::floor((x1 + 1) / kTile)));
            int r0 = std::max(0, int(std::floor((y0 - 1) / kTile))), r1 = std::min(rows_ - 1, int(std::floor((y1 + 1) / kTile)));
            // A box wholly off screen leaves an empty range after the clamping. One from x 40 to
            // 70 covers columns 1 (39 / 32) to 2 (71 / 32).
            if (c1 < c0 || r1 < r0) continue;
            uint64_t h = kEmpty;
            for (const UiVertex* p : v) h = Mix(h, p, sizeof(UiVertex));
            if (clipped) h = Mix(h, &c.clip, sizeof(Rect));
            for (int r = r0; r <= r1; ++r)
                for (int col = c0; col <= c1; ++col) {
                    size_t t = size_t(r) * size_t(cols_) + size_t(col);
                    // Multiplying after each xor makes the order count, so overlapping triangles
                    // that swap places change the tile.
                    hash_[t] = (hash_[t] ^ h) * 0x100000001b3ull;
                    used_[t] = 1;
                }
        }
    }
    dirty_.assign(tiles, 0);
    // The size test comes before previous_[t] is read and keeps the index in range. A tile that
    // lost its last triangle is back at kEmpty, so it differs and gets redrawn.
    for (size_t t = 0; t < tiles; ++t) dirty_[t] = !valid_ || previous_.size() != tiles || hash_[t] != previous_[t];
    valid_ = true;
    Merge(dirty_, changed_);
    Merge(used_, covered_);
}

void OverlayTiles::Merge(const std::vector<uint8_t>& mark, std::vector<Rect>& out) const {
    out.clear();
    // Runs of marked tiles along each row; a run that spans the same columns as one in the row
    // below grows that rectangle upward instead of starting one.
    struct Run {
        int c0, c1, r0, r1;
    };
    std::vector<Run> open, next, done;
    for (int r = 0; r < rows_; ++r) {
        next.clear();
        for (int c = 0; c < cols_;) {
            if (!mark[size_t(r) * size_t(cols_) + size_t(c)]) {
                ++c;
                continue;
            }
            int end = c;
            while (end + 1 < cols_ && mark[size_t(r) * size_t(cols_) + size_t(end + 1)]) ++end;
            Run run{c, end, r, r};
            for (Run& o : open)
                if (o.c0 == c && o.c1 == end) {
                    run.r0 = o.r0;
                    o.c0 = -1;  // taken over
                }
            next.push_back(run);
            c = end + 1;
        }
        // A run this row did not take over cannot grow any more; rectangles join only across
        // adjacent rows.
        for (const Run& o : open)
            if (o.c0 >= 0) done.push_back(o);
        open.swap(next);
    }
    done.insert(done.end(), open.begin(), open.end());
    for (const Run& run : done) {
        float x = float(run.c0 * kTile), y = float(run.r0 * kTile);
        // The outermost tiles are cut to the screen: at width 100 the fourth column spans 96 to
        // 100.
        float x1 = float(std::min(width_, (run.c1 + 1) * kTile)), y1 = float(std::min(height_, (run.r1 + 1) * kTile));
        out.push_back({x, y, x1 - x, y1 - y});
    }
}

}  // namespace eng
