// Which parts of the screen's interface are drawn again: only the tiles whose widgets changed.
#include <gtest/gtest.h>

#include "engine/systems/render/OverlayTiles.h"

using namespace eng;

namespace {

constexpr int kW = 1280, kH = 720;

UiDrawList Hud(float timerX, uint32_t buttonColour) {
    UiDrawList l;
    l.AddRect({20, 600, 300, 90}, {0, 0, 0.1f, 0.1f}, 0xff202020);      // a plate, top left
    l.AddRect({timerX, 620, 40, 40}, {0.2f, 0.2f, 0.05f, 0.05f}, ~0u);  // a glyph of its timer
    l.AddRect({1100, 40, 150, 120}, {0, 0, 0.1f, 0.1f}, buttonColour);  // a button, bottom right
    return l;
}

float Area(const std::vector<Rect>& rects) {
    float a = 0;
    for (const Rect& r : rects) a += r.w * r.h;
    return a;
}

bool Inside(const std::vector<Rect>& rects, const Rect& what) {
    for (const Rect& r : rects)
        if (r.Intersect(what) == what) return true;
    return false;
}

}  // namespace

TEST(OverlayTiles, OnlyWhatChangedIsDrawnAgain) {
    OverlayTiles t;
    t.Update(Hud(200, 0xff00ff00), kW, kH, 1);
    EXPECT_EQ(Area(t.Changed()), float(kW * kH)) << "the first frame draws everything";
    // Covered: the plate and the button, nothing in between.
    EXPECT_TRUE(Inside(t.Covered(), {20, 600, 300, 90}));
    EXPECT_TRUE(Inside(t.Covered(), {1100, 40, 150, 120}));
    EXPECT_FALSE(Inside(t.Covered(), {600, 300, 10, 10}));
    EXPECT_LT(Area(t.Covered()), 0.15f * kW * kH);

    // What may be drawn again when a widget changes: its box grown by a tile on every side.
    auto around = [](float w, float h) { return (w + 2 * OverlayTiles::kTile) * (h + 2 * OverlayTiles::kTile); };
    struct Case {
        const char* what;
        float timerX;
        uint32_t button;
        uint64_t atlas;
        int width;
        float changedArea;  // at most; -1: the whole screen
        Rect mustRedraw;
    } cases[] = {
        {"nothing changed", 200, 0xff00ff00, 1, kW, 0, {}},
        {"the timer's glyph moved", 204, 0xff00ff00, 1, kW, around(44, 40), {200, 620, 44, 40}},
        {"the button's colour changed", 204, 0xff0000ff, 1, kW, around(150, 120), {1100, 40, 150, 120}},
        {"a new atlas", 204, 0xff0000ff, 2, kW, -1, {}},
        {"a resized window", 204, 0xff0000ff, 2, 1000, -1, {}},
    };
    for (auto& c : cases) {
        t.Update(Hud(c.timerX, c.button), c.width, kH, c.atlas);
        if (c.changedArea < 0) {
            EXPECT_EQ(Area(t.Changed()), float(c.width * kH)) << c.what;
            continue;
        }
        EXPECT_LE(Area(t.Changed()), c.changedArea + 1) << c.what;
        if (c.mustRedraw.w > 0) {
            EXPECT_TRUE(Inside(t.Changed(), c.mustRedraw)) << c.what;
        }
        EXPECT_FALSE(Inside(t.Changed(), {20, 600, 10, 10})) << c.what << ": the plate's far corner stays";
    }
}

TEST(OverlayTiles, AWidgetThatGoesAwayIsClearedAndClipsCount) {
    OverlayTiles t;
    UiDrawList a;
    a.AddRect({500, 300, 100, 100}, {0, 0, 1, 1}, ~0u);
    t.Update(a, kW, kH, 1);
    UiDrawList none;
    t.Update(none, kW, kH, 1);
    EXPECT_TRUE(Inside(t.Changed(), {500, 300, 100, 100})) << "its tiles are cleared";
    EXPECT_TRUE(t.Covered().empty());
    // A clip that hides the widget: nothing is covered; moving the clip changes its tiles.
    UiDrawList clipped;
    clipped.SetClip({0, 0, 100, 100});
    clipped.AddRect({500, 300, 100, 100}, {0, 0, 1, 1}, ~0u);
    t.Update(clipped, kW, kH, 1);
    EXPECT_TRUE(t.Covered().empty());
    UiDrawList shown;
    shown.SetClip({480, 280, 200, 200});
    shown.AddRect({500, 300, 100, 100}, {0, 0, 1, 1}, ~0u);
    t.Update(shown, kW, kH, 1);
    EXPECT_TRUE(Inside(t.Covered(), {500, 300, 100, 100}));
    EXPECT_TRUE(Inside(t.Changed(), {500, 300, 100, 100}));
}
