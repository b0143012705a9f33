// With a banner at the top of the screen, no plate of the in-play interface lies under it, in a
// wide, a 4:3 and a portrait window; without a banner the plates keep their places.
#include "tests/scenarios/StuntLevelFixture.h"

#include "engine/systems/ads/AdService.h"
#include "engine/systems/ads/BannerView.h"
#include "engine/systems/platform/Screen.h"
#include "engine/systems/ui/Canvas.h"
#include "engine/systems/ui/RectTransform.h"
#include "game/ads/HudBannerInset.h"

using namespace game;

namespace {
const char* const kPlates[] = {"InfoPlate", "levelNumText", "counterText", "Life0", "Life3", "CoinPlate",
                               "CoinEndPoint", "_coinsCount", "pauseBtn", "SpwanBtn", "ChangeControl"};

// A missing name fails the test but returns an empty rectangle, so the caller can go on and report
// the remaining plates as well.
eng::Rect PlateRect(StuntLevel& lv, const char* name) {
    eng::GameObject* o = lv.gm->GamePlay_Panel->transform().FindDeep(name) ? &lv.gm->GamePlay_Panel->transform().FindDeep(name)->gameObject() : nullptr;
    EXPECT_NE(o, nullptr) << name;
    return o ? o->GetComponent<eng::RectTransform>()->CanvasRect() : eng::Rect{};
}
}  // namespace

TEST(HudBanner, NoPlateLiesUnderATopBannerAtAnyWindowShape) {
    struct Case {
        int w, h;
    };
    const Case cases[] = {{1280, 720}, {800, 600}, {720, 1280}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        // Set before the level is built, so that its interface is laid out for this window from
        // the start.
        eng::Screen::SetSize(c.w, c.h);
        StuntLevel lv(0);
        eng::AdService ads(lv.engine);
        // Reports a network as present, so the banner's request doesn't depend on the machine
        // running the test.
        ads.SetNetworkCheck([] { return true; });
        ads.Initialize([] {});
        lv.Run(0.1);
        // Read before any banner exists, as the place the plate must return to at the end.
        const eng::Rect infoBefore = PlateRect(lv, "InfoPlate");
        auto banner = eng::BannerView::Create("test-banner", eng::AdSize::Banner(), eng::AdPosition::Top);
        ads.SetLoadDelay(0.1);
        banner->LoadAd();
        banner->Show();
        // Longer than the load delay of 0.1 s, leaving time for the banner to arrive and the
        // plates to move.
        ads.RunFor(0.5);
        // Without a banner on screen the overlap checks would test nothing, so the test stops
        // here.
        ASSERT_TRUE(banner->OnScreen()) << int(banner->State());
        const float canvasHeight = lv.gm->GamePlay_Panel->GetComponent<eng::RectTransform>()->GetCanvas()->Size().y;
        const eng::AdRect r = eng::AdService::BannerRect(eng::AdPosition::Top, eng::AdSize::Banner());
        // The ad rectangle measures y from the top and the widgets from the bottom. On a canvas
        // 720 high, a strip 50 high at the very top (r.y = 0) starts at 720 - 0 - 50 = 670.
        const eng::Rect strip{r.x, canvasHeight - r.y - r.h, r.w, r.h};  // y up, like the widgets
        for (const char* name : kPlates) {
            const eng::Rect p = PlateRect(lv, name);
            const eng::Rect both = p.Intersect(strip);
            // A width or height of zero is allowed, so a plate may touch the strip's edge but not
            // reach into it.
            EXPECT_TRUE(both.w <= 0 || both.h <= 0) << name << " lies under the banner";
            // Guards against the other extreme: plates pushed so far down that they leave the
            // bottom of the screen.
            EXPECT_GT(p.y, 0) << name << " stays on screen";
        }
        // The nitro effect's glow lies over the 3D view only, never on the banner's strip.
        ASSERT_NE(lv.gm->BoostEffect, nullptr);
        for (const char* glow : {"BoostEffect", "Glow0", "Glow1", "Glow3"}) {
            // The effect's root is taken directly, and its glows are looked up beneath it.
            eng::Transform* t = glow == std::string("BoostEffect") ? &lv.gm->BoostEffect->transform()
                                                                   : lv.gm->BoostEffect->transform().FindDeep(glow);
            ASSERT_NE(t, nullptr) << glow;
            const eng::Rect g = t->gameObject().GetComponent<eng::RectTransform>()->CanvasRect();
            // Compares the glow's top edge with the strip's bottom edge, with half a unit to spare
            // for rounding.
            EXPECT_LE(g.y + g.h, strip.y + 0.5f) << glow << " reaches into the banner's strip";
        }
        banner->Hide();
        // The plates move back while frames run, not within Hide itself, so some time must pass
        // before the second reading.
        ads.RunFor(0.2);
        const eng::Rect infoAfter = PlateRect(lv, "InfoPlate");
        EXPECT_FLOAT_EQ(infoAfter.y, infoBefore.y) << "without the banner the plates go back";
    }
    // The screen size outlives the level, so it is put back for the tests that follow.
    eng::Screen::SetSize(1280, 720);
}

// The plates and the on-screen controls never cover one another, whatever the window's shape.
TEST(HudLayout, PlatesAndControlsDoNotOverlapAtAnyWindowShape) {
    const char* const controls[] = {"Left", "Right", "Brake", "Gas", "Nitro", "Handbrake"};
    const char* const readouts[] = {"speedText", "NitroGauge"};
    struct Case {
        int w, h;
    };
    // Adds a very wide window to the banner test's three shapes.
    const Case cases[] = {{1280, 720}, {800, 600}, {2520, 1080}, {720, 1280}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        eng::Screen::SetSize(c.w, c.h);
        StuntLevel lv(0);
        lv.Run(0.1);
        std::vector<std::pair<std::string, eng::Rect>> all;
        for (const char* n : kPlates) all.emplace_back(n, PlateRect(lv, n));
        for (const char* n : readouts) all.emplace_back(n, PlateRect(lv, n));
        for (const char* n : controls) {
            // The controls hang under the steering panel, so PlateRect, which searches the
            // gameplay panel, can't be used for them.
            eng::Transform* t = lv.gm->SteeringWheel_Panel->transform().FindDeep(n);
            ASSERT_NE(t, nullptr) << n;
            all.emplace_back(n, t->gameObject().GetComponent<eng::RectTransform>()->CanvasRect());
        }
        // Texts sit on their own plates: only pairs from different groups count.
        auto group = [](const std::string& n) {
            // A text takes the name of its plate, so "counterText" and "InfoPlate" both give
            // "InfoPlate" and that pair is skipped. A name not listed here is its own group and is
            // checked against all the others.
            if (n == "levelNumText" || n == "counterText") return std::string("InfoPlate");
            if (n == "CoinEndPoint" || n == "_coinsCount") return std::string("CoinPlate");
            return n;
        };
        for (size_t i = 0; i < all.size(); ++i)
            for (size_t j = i + 1; j < all.size(); ++j) {
                // Starting j at i + 1 visits each pair once and never compares a widget with
                // itself.
                if (group(all[i].first) == group(all[j].first)) continue;
                const eng::Rect both = all[i].second.Intersect(all[j].second);
                EXPECT_TRUE(both.w <= 0 || both.h <= 0) << all[i].first << " overlaps " << all[j].first;
            }
    }
    eng::Screen::SetSize(1280, 720);
}
