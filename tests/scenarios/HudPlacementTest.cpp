// Where the in-play interface sits on a desktop: the plates take their places once (a banner
// still loading already has its strip), the touch controls step aside while keys or a pad drive
// and come back on a touch, the RESET button stays off the car, and F3's frame-rate line keeps
// clear of the plates.
#include "tests/scenarios/StuntLevelFixture.h"

#include "engine/base/ReferenceCanvas.h"
#include "engine/systems/ads/AdService.h"
#include "engine/systems/ads/BannerView.h"
#include "engine/systems/input/Input.h"
#include "engine/systems/platform/Screen.h"
#include "engine/systems/render/Camera.h"
#include "engine/systems/ui/CanvasGroup.h"
#include "engine/systems/ui/RectTransform.h"
#include "game/ads/HudBannerInset.h"
#include "game/camera/FPSParent.h"
#include "game/vehicle/TouchControlsAutoHide.h"
#include "vehiclekit/MobileControls.h"

using namespace game;

namespace {
// Searches the whole tree under the play panel by name and gives null when nothing matches.
// Callers that dereference the result directly rely on the plate being there.
eng::GameObject* HudObject(StuntLevel& lv, const char* name) {
    eng::Transform* t = lv.gm->GamePlay_Panel->transform().FindDeep(name);
    return t ? &t->gameObject() : nullptr;
}
eng::Rect ScreenRectOf(eng::GameObject& o) { return o.GetComponent<eng::RectTransform>()->ScreenRect(); }
// Two rectangles that merely share an edge have an intersection without width or height and don't
// count as overlapping.
bool Overlap(const eng::Rect& a, const eng::Rect& b) {
    const eng::Rect i = a.Intersect(b);
    return i.w > 0 && i.h > 0;
}
}  // namespace

// Measures the pause button three times: without a banner, while one loads, and once it is on
// screen. The second and third must agree, and both must lie below the first.
TEST(HudPlacement, ThePlatesTakeTheBannersStripBeforeTheBannerHasLoaded) {
    StuntLevel lv(0);
    eng::AdService ads(lv.engine);
    ads.SetNetworkCheck([] { return true; });
    ads.Initialize([] {});
    // The menu's banner filled before the level: banners are filling in this run.
    {
        auto menuBanner = eng::BannerView::Create("menu-banner", eng::AdSize::Banner(), eng::AdPosition::Top);
        // The 0.1 s delay is well inside the 0.3 s run, so this banner has filled by the
        // assertion. That success is what lets the next banner claim its strip early; the test
        // after this one has no such fill and expects no strip.
        ads.SetLoadDelay(0.1);
        menuBanner->LoadAd();
        ads.RunFor(0.3);
        ASSERT_TRUE(menuBanner->OnScreen());
        // Destroyed and given a moment to go, so that the position measured next is the one
        // without any banner.
        menuBanner->Destroy();
        ads.RunFor(0.1);
    }
    eng::GameObject* pauseBtn = HudObject(lv, "pauseBtn");
    ASSERT_NE(pauseBtn, nullptr);
    const float bare = ScreenRectOf(*pauseBtn).y;
    // With a 1 s delay the check after 0.1 s falls while the banner is loading, and the one after
    // 1.6 s in total falls when it has arrived.
    ads.SetLoadDelay(1.0);
    auto banner = eng::BannerView::Create("test-banner", eng::AdSize::Banner(), eng::AdPosition::Top);
    banner->LoadAd();
    banner->Show();
    ads.RunFor(0.1);
    ASSERT_FALSE(banner->OnScreen()) << "still loading";
    eng::GameObject* pause = HudObject(lv, "pauseBtn");
    ASSERT_NE(pause, nullptr);
    const float loading = ScreenRectOf(*pause).y;
    ads.RunFor(1.5);
    ASSERT_TRUE(banner->OnScreen());
    // Screen y grows upwards, so a button pushed down by the strip has the smaller y.
    EXPECT_LT(loading, bare) << "the strip is kept while the banner loads";
    EXPECT_FLOAT_EQ(ScreenRectOf(*pause).y, loading) << "the plates do not move when the banner arrives";
}

TEST(HudPlacement, WhileNoBannerFillsALoadingOneKeepsNoStrip) {
    StuntLevel lv(0);
    eng::AdService ads(lv.engine);
    ads.SetNetworkCheck([] { return true; });
    ads.Initialize([] {});
    // Set before LoadAd, so the load runs its full second and then ends in failure. The checks at
    // 0.5 s and 1.5 s fall on either side of that.
    ads.SetDefaultFill(eng::AdFill::None);
    eng::GameObject* pause = HudObject(lv, "pauseBtn");
    ASSERT_NE(pause, nullptr);
    const float bare = ScreenRectOf(*pause).y;
    ads.SetLoadDelay(1.0);
    auto banner = eng::BannerView::Create("test-banner", eng::AdSize::Banner(), eng::AdPosition::Top);
    banner->LoadAd();
    banner->Show();
    ads.RunFor(0.5);
    EXPECT_FLOAT_EQ(ScreenRectOf(*pause).y, bare) << "the first load of the run: nothing to wait for yet";
    ads.RunFor(1.0);
    ASSERT_EQ(banner->State(), eng::AdState::Failed);
    EXPECT_FLOAT_EQ(ScreenRectOf(*pause).y, bare) << "and nothing jumps when it fails";
}

TEST(HudPlacement, TheTouchControlsStepAsideForKeysAndPadsAndComeBackOnATouch) {
    StuntLevel lv(0);
    lv.Run(0.2);
    eng::GameObject& controls = lv.gm->mobileButtons->gameObject();
    auto* hide = controls.GetComponent<TouchControlsAutoHide>();
    ASSERT_NE(hide, nullptr);
    auto* group = controls.GetComponent<eng::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->alpha, 1.0f) << "shown at the start";
    // The steps share one level and run in order, each starting from what the one before left. "F3
    // alone" follows the touch, when the controls are visible, so it would show up if F3 counted
    // as driving; the click follows the W key for the opposite reason.
    struct Step {
        const char* what;
        std::function<void()> act, undo;
        bool hidden;
    } steps[] = {
        {"the Up key", [] { eng::Input::SetKey(eng::Key::Up, true); }, [] { eng::Input::SetKey(eng::Key::Up, false); }, true},
        {"a touch", [] { eng::Input::SetTouch(3, eng::TouchAction::Down, {640, 360}); },
         [] { eng::Input::SetTouch(3, eng::TouchAction::Up, {640, 360}); }, false},
        {"F3 alone", [] { eng::Input::SetKey(eng::Key::F3, true); }, [] { eng::Input::SetKey(eng::Key::F3, false); }, false},
        {"the W key", [] { eng::Input::SetKey(eng::Key::W, true); }, [] { eng::Input::SetKey(eng::Key::W, false); }, true},
        {"a mouse click", [] { eng::Input::SetMouseButton(0, true); }, [] { eng::Input::SetMouseButton(0, false); }, false},
    };
    for (const Step& s : steps) {
        s.act();
        lv.Run(2 / 60.0);
        // The input is released before the check, so what is tested is that the choice lasts after
        // the key or finger is gone.
        s.undo();
        lv.Run(2 / 60.0);
        EXPECT_EQ(hide->hidden, s.hidden) << s.what;
        // Exactly 0 or 1: four frames after the press no half-faded value may be left.
        EXPECT_EQ(group->alpha, s.hidden ? 0.0f : 1.0f) << s.what;
    }
}

TEST(HudPlacement, TheResetButtonStaysOffTheCar) {
    for (const auto& size : {std::pair{1280, 720}, std::pair{1920, 1080}}) {
        // The size is set before the level is built, so the interface is laid out for it from the
        // start.
        eng::Screen::SetSize(size.first, size.second);
        StuntLevel lv(0);
        lv.Run(1);
        eng::GameObject* reset = HudObject(lv, "ResetButton");
        ASSERT_NE(reset, nullptr);
        reset->SetActive(true);  // as a reset zone shows it
        lv.Run(0.1);
        eng::Camera* cam = eng::Camera::Main();
        ASSERT_NE(cam, nullptr);
        // The car's box on screen, from the corners of a box around it.
        const eng::Vec3 c = lv.CarPosition();
        // The bounds start inside out, so the first corner replaces all four of them.
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        // Eight corners of a box 2.4 wide, 1.6 high and 4.8 long, standing on the car's position.
        // In perspective the outermost point can be any corner, so all of them are projected and
        // the smallest rectangle around them is kept.
        for (float dx : {-1.2f, 1.2f})
            for (float dy : {0.0f, 1.6f})
                for (float dz : {-2.4f, 2.4f}) {
                    const eng::Vec3 p = cam->WorldToScreenPoint(c + eng::Vec3(dx, dy, dz));
                    x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
                }
        const eng::Rect car{x0, y0, x1 - x0, y1 - y0};
        // An empty car box would overlap nothing and let the next check pass without testing
        // anything.
        EXPECT_GT(car.w, 0);
        EXPECT_FALSE(Overlap(ScreenRectOf(*reset), car)) << size.first << "x" << size.second;
        for (const char* plate : {"pauseBtn", "CoinPlate", "SpwanBtn", "ChangeControl"})
            EXPECT_FALSE(Overlap(ScreenRectOf(*reset), ScreenRectOf(*HudObject(lv, plate)))) << plate;
    }
    // The screen size isn't tied to the level, so it is put back for the tests that follow.
    eng::Screen::SetSize(1280, 720);
}

TEST(HudPlacement, TheFrameRateLineKeepsClearOfThePlates) {
    for (bool withBanner : {false, true}) {
        SCOPED_TRACE(withBanner ? "under a banner" : "no banner");
        StuntLevel lv(0);
        eng::AdService ads(lv.engine);
        ads.SetNetworkCheck([] { return true; });
        ads.Initialize([] {});
        // Declared outside the branch so the banner is still held while the positions are checked.
        std::shared_ptr<eng::BannerView> banner;
        if (withBanner) {
            banner = eng::BannerView::Create("test-banner", eng::AdSize::Banner(), eng::AdPosition::Top);
            ads.SetLoadDelay(0.1);
            banner->LoadAd();
            banner->Show();
        }
        ASSERT_TRUE(FPSParent::_Instance);
        // The first toggle shows the line and the one at the end of the pass hides it again.
        FPSParent::_Instance->Toggle();
        // Long enough for the banner's 0.1 s load, so its final place is the one measured.
        ads.RunFor(0.5);
        eng::GameObject* line = FPSParent::_Instance->display.Get();
        ASSERT_TRUE(line && line->ActiveInHierarchy());
        const eng::Rect fps = ScreenRectOf(*line);
        for (const char* plate : {"InfoPlate", "levelNumText", "counterText", "Life0", "Life3", "CoinPlate", "pauseBtn", "SpwanBtn"})
            EXPECT_FALSE(Overlap(fps, ScreenRectOf(*HudObject(lv, plate)))) << plate;
        if (withBanner) {
            const eng::AdRect b = eng::AdService::BannerRect(eng::AdPosition::Top, eng::AdSize::Banner());
            // The banner rectangle is in canvas units counted from the top, while the line's is in
            // pixels counted from the bottom. A banner ending at 60 units with a scale of 1.5
            // reaches 90 pixels down, so the line's top may be at most the screen height less 90,
            // plus half a pixel for rounding.
            const float scale = float(eng::Screen::Height()) / eng::ReferenceCanvas::kHeight;
            EXPECT_LE(fps.YMax(), float(eng::Screen::Height()) - (b.y + b.h) * scale + 0.5f) << "below the banner";
        }
        FPSParent::_Instance->Toggle();
    }
}
