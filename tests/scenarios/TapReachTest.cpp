// Every button a player sees takes a tap at the centre of where it is drawn: no banner, panel
// or plate lies over it, and its hit area is where it is drawn — on every panel of the menu, the
// customizing garage with each bar open and the level's panels, with and without a top banner,
// at 1280x720 and 1920x1080. A tap goes the way a finger's does: an ad drawn on top takes it
// first, then the topmost interface target.
#include <string>
#include <vector>

#include "engine/base/ReferenceCanvas.h"
#include "engine/systems/ads/BannerView.h"
#include "engine/systems/ui/Button.h"
#include "engine/systems/ui/RectTransform.h"
#include "game/garage/carSelection.h"
#include "tests/scenarios/FreeDriveFixture.h"
#include "tests/scenarios/GarageFixture.h"
#include "tests/scenarios/MainMenuFixture.h"
#include "tests/scenarios/RaceFixture.h"
#include "tests/scenarios/StuntLevelFixture.h"

using namespace game;

namespace {

struct Size {
    int w, h;
};
const Size kSizes[] = {{1280, 720}, {1920, 1080}};

// What a tap on the button's drawn centre reaches: "" when the button itself, else what took it.
std::string TapTaker(eng::Button& b) {
    eng::Rect r;
    if (!eng::EventSystem::DrawnRect(b.gameObject(), r)) return "nothing drawn";
    const eng::Vec2 p = r.Center();
    const float w = float(eng::Screen::Width()), h = float(eng::Screen::Height());
    if (p.x < 0 || p.y < 0 || p.x >= w || p.y >= h) return "off the screen";
    if (auto* ads = eng::AdService::Current()) {
        const float ax = p.x / w * eng::ReferenceCanvas::kWidth, ay = (1 - p.y / h) * eng::ReferenceCanvas::kHeight;
        for (eng::BannerView* banner : ads->BannersOnScreen())
            if (eng::AdService::BannerRect(banner->Position(), banner->Size()).Contains(ax, ay)) return "the banner";
    }
    eng::Component* handler = eng::EventSystem::Get().HandlerAt(p);
    if (handler == &b) return "";
    eng::GameObject* top = eng::EventSystem::Get().RaycastTarget(p);
    return top ? "\"" + top->Name() + "\"" : "nothing";
}

// Wholly covered by something drawn over it (a dialog's backdrop, the card of a panel opened on
// top): the button is out of sight, and out of reach by design. Partly covered is a fault.
bool Covered(eng::Button& b) {
    eng::Rect r;
    if (!eng::EventSystem::DrawnRect(b.gameObject(), r)) return false;
    eng::GameObject* top = eng::EventSystem::Get().RaycastTarget(r.Center());
    if (!top || top == &b.gameObject() || top->transform().IsChildOf(b.transform())) return false;
    // The target on top, or a panel it belongs to, lies over the whole button.
    for (eng::Transform* t = &top->transform(); t; t = t->Parent()) {
        if (b.transform().IsChildOf(*t)) return false;  // the button's own panel
        eng::Rect c;
        if (eng::EventSystem::DrawnRect(t->gameObject(), c) && c.x <= r.x + 0.5f && c.y <= r.y + 0.5f &&
            c.XMax() >= r.XMax() - 0.5f && c.YMax() >= r.YMax() - 0.5f)
            return true;
    }
    return false;
}

// Every shown, interactable button of the active scene that is not wholly covered.
// Returns how many were checked; each failure names the button and what took its tap.
int CheckEveryButton(eng::Engine& engine, const std::string& where) {
    int checked = 0;
    for (eng::GameObject* root : engine.Scenes().Active()->RootObjects()) {
        if (!root->ActiveInHierarchy()) continue;
        for (eng::Button* b : root->GetComponentsInChildren<eng::Button>()) {
            if (!b->IsInteractable()) continue;
            eng::Rect r;
            if (!eng::EventSystem::DrawnRect(b->gameObject(), r)) continue;
            if (Covered(*b)) continue;
            // Cards scrolled out of a list's view are reached by scrolling, not by a tap now.
            bool clipped = false;
            for (eng::Transform* t = b->transform().Parent(); t; t = t->Parent())
                if (t->gameObject().Name() == "LevelView") {
                    eng::Rect view;
                    if (eng::EventSystem::DrawnRect(t->gameObject(), view) &&
                        (r.x < view.x - 0.5f || r.XMax() > view.XMax() + 0.5f))
                        clipped = true;
                }
            if (clipped) continue;
            ++checked;
            const std::string taker = TapTaker(*b);
            EXPECT_EQ(taker, "") << where << ": a tap on " << b->gameObject().Name() << " reaches " << taker;
        }
    }
    return checked;
}

// A top banner of the standard size, loaded and on screen.
std::shared_ptr<eng::BannerView> ShowBanner(eng::AdService& ads, const std::function<void(double)>& run) {
    auto banner = eng::BannerView::Create("test-banner", eng::AdSize::Banner(), eng::AdPosition::Top);
    ads.SetLoadDelay(0.1);
    banner->LoadAd();
    banner->Show();
    run(0.5);
    EXPECT_TRUE(banner->OnScreen());
    return banner;
}

}  // namespace

TEST(TapReach, EveryMenuPanelsButtonsTakeTheirTaps) {
    struct Panel {
        const char* name;
        int flag;                            // the panel switch's flag, -1: opened by the route
        std::vector<const char*> route;      // buttons pressed from the main menu
    };
    const Panel panels[] = {{"menu_panel", 0, {}},
                            {"modeSelection_panel", 1, {}},
                            {"levelSelection_panel", -1, {"PlayBtn_Menu", "ModeSelection_Btn_0"}},
                            {"setting_panel", 3, {}},
                            {"KeysPanel", -1, {"SettingBtn_menu", "OpenKeys"}},
                            {"quite_panel", 4, {}},
                            {"privacyPolicy_panel", 6, {}},
                            {"rateUs_panel", 7, {}},
                            {"ModeLock_Panel", 8, {}},
                            {"carSelectionPanel", -1, {"PlayBtn_Menu", "ModeSelection_Btn_0", "SelectLevelBtn_lvlSec_0"}},
                            {"morePanel", 11, {}},
                            {"AvatarPanel", -1, {"OnAvatarBtnClicked"}}};
    for (const Size& size : kSizes)
        for (bool banner : {false, true}) {
            eng::Screen::SetSize(size.w, size.h);
            MainMenu menu(MainMenu::Returning, true);
            menu.Run(0.2);
            std::shared_ptr<eng::BannerView> view;
            if (banner) view = ShowBanner(*menu.ads, [&](double s) { menu.Run(s); });
            for (const Panel& p : panels) {
                const std::string where = std::string(p.name) + " at " + std::to_string(size.w) + "x" +
                                          std::to_string(size.h) + (banner ? " under a banner" : "");
                bool flags[12] = {};
                flags[p.flag >= 0 ? p.flag : 0] = true;
                menu.mm->PanelActivity(flags[0], flags[1], flags[2], flags[3], flags[4], flags[5], flags[6],
                                       flags[7], flags[8], flags[9], flags[10], flags[11]);
                if (p.flag < 0) menu.mm->_CurrentPanel = CurrentStatus::MainMenu;
                for (const char* button : p.route) ASSERT_TRUE(menu.Click(button)) << where << ": " << button;
                menu.Run(0.6);  // slides and fades settle
                ASSERT_TRUE(menu.Shown(p.name)) << where;
                EXPECT_GT(CheckEveryButton(menu.engine, where), 0) << where;
            }
        }
    eng::Screen::SetSize(1280, 720);
}

TEST(TapReach, TheCustomizingGaragesButtonsTakeTheirTapsWithEveryBarOpen) {
    const char* const tabs[] = {"carColorsCustomizeBtn", "carRimsCustomizeBtn",    "carRimColorsCustomizeBtn",
                                "carSpoilersCustomizeBtn", "carTexturesCustomizeBtn", "carSmokeCustomizeBtn",
                                "carGlassColorsCustomizeBtn"};
    for (const Size& size : kSizes)
        for (bool banner : {false, true}) {
            eng::Screen::SetSize(size.w, size.h);
            Garage g({}, true);
            g.Run(0.2);
            std::shared_ptr<eng::BannerView> view;
            if (banner) view = ShowBanner(*g.ads, [&](double s) { g.Run(s); });
            const std::string at = " at " + std::to_string(size.w) + "x" + std::to_string(size.h) +
                                   (banner ? " under a banner" : "");
            EXPECT_GT(CheckEveryButton(g.engine, "the garage" + at), 7);
            for (const char* tab : tabs) {
                ASSERT_TRUE(g.Click(tab)) << tab;
                g.Run(0.2);
                EXPECT_GT(CheckEveryButton(g.engine, std::string(tab) + at), 8) << tab;
            }
        }
    eng::Screen::SetSize(1280, 720);
}

TEST(TapReach, TheLevelsPanelsButtonsTakeTheirTaps) {
    struct Panel {
        const char* name;
        bool gamePlay, complete, pause, fail, revive;
    };
    const Panel panels[] = {{"GamePlay_Panel", true, false, false, false, false},
                            {"Pasue_Panel", false, false, true, false, false},
                            {"Fail_Panel", false, false, false, true, false},
                            {"Revive_Panel", false, false, false, false, true}};
    for (const Size& size : kSizes)
        for (bool banner : {false, true}) {
            eng::Screen::SetSize(size.w, size.h);
            StuntLevel lv(0);
            eng::AdService ads(lv.engine);
            ads.SetNetworkCheck([] { return true; });
            ads.Initialize([] {});
            lv.Run(0.2);
            std::shared_ptr<eng::BannerView> view;
            if (banner) view = ShowBanner(ads, [&](double s) { ads.RunFor(s); });
            for (const Panel& p : panels) {
                const std::string where = std::string(p.name) + " at " + std::to_string(size.w) + "x" +
                                          std::to_string(size.h) + (banner ? " under a banner" : "");
                lv.gm->PanelActivity({p.gamePlay, p.complete, p.pause, p.fail, p.revive, false});
                ads.RunFor(0.3);
                EXPECT_GT(CheckEveryButton(lv.engine, where), 0) << where;
            }
        }
    eng::Screen::SetSize(1280, 720);
}

TEST(TapReach, TheRacesAndFreeDrivesPanelsButtonsTakeTheirTaps) {
    for (const Size& size : kSizes)
        for (bool banner : {false, true}) {
            eng::Screen::SetSize(size.w, size.h);
            const std::string at = " at " + std::to_string(size.w) + "x" + std::to_string(size.h) +
                                   (banner ? " under a banner" : "");
            {
                Race race(40);
                eng::AdService ads(race.engine);
                ads.SetNetworkCheck([] { return true; });
                ads.Initialize([] {});
                std::shared_ptr<eng::BannerView> view;
                if (banner) view = ShowBanner(ads, [&](double s) { ads.RunFor(s); });
                // The grid fills in row by row; START comes last.
                ASSERT_TRUE(race.RunUntil([&] {
                    eng::GameObject* start = race.engine.Scenes().Active()->Find("OnStartRaceBtn");
                    return start && start->ActiveInHierarchy();
                }, 10));
                ads.RunFor(0.3);
                EXPECT_GT(CheckEveryButton(race.engine, "the race's start panel" + at), 0);
                race.StartRace();
                ads.RunFor(0.3);
                EXPECT_GT(CheckEveryButton(race.engine, "a race under way" + at), 2);
            }
            {
                FreeDrive fd;
                eng::AdService ads(fd.engine);
                ads.SetNetworkCheck([] { return true; });
                ads.Initialize([] {});
                std::shared_ptr<eng::BannerView> view;
                if (banner) view = ShowBanner(ads, [&](double s) { ads.RunFor(s); });
                ads.RunFor(1);
                EXPECT_GT(CheckEveryButton(fd.engine, "free drive" + at), 2);
            }
        }
    eng::Screen::SetSize(1280, 720);
}

TEST(TapReach, TheCompletionCardsButtonsTakeTheirTaps) {
    for (const Size& size : kSizes)
        for (bool banner : {false, true}) {
            eng::Screen::SetSize(size.w, size.h);
            const std::string at = " at " + std::to_string(size.w) + "x" + std::to_string(size.h) +
                                   (banner ? " under a banner" : "");
            StuntLevel lv(0);
            eng::AdService ads(lv.engine);
            ads.SetNetworkCheck([] { return true; });
            ads.Initialize([] {});
            std::shared_ptr<eng::BannerView> view;
            if (banner) view = ShowBanner(ads, [&](double s) { ads.RunFor(s); });
            lv.gm->PanelActivity(LevelPanels::Only(LevelPanel::Complete));
            for (eng::GameObject* card : {lv.gm->success.Get(), lv.gm->Star.Get()}) {
                ASSERT_NE(card, nullptr);
                lv.gm->success->SetActive(card == lv.gm->success.Get());
                lv.gm->Star->SetActive(card == lv.gm->Star.Get());
                ads.RunFor(0.2);
                EXPECT_GT(CheckEveryButton(lv.engine, card->Name() + at), 0) << card->Name();
            }
        }
    eng::Screen::SetSize(1280, 720);
}
