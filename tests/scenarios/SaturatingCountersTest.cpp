// Coins and counters stop at the top of the int range: a full purse plus a level's reward stays
// full, where plain int arithmetic would wrap it to a debt of two billion.
#include "game/state/RunState.h"
#include "tests/scenarios/MainMenuFixture.h"
#include "tests/scenarios/StuntLevelFixture.h"

#include <climits>

#include "engine/systems/ui/Text.h"
#include "game/ads/adsManager.h"
#include "game/state/SaveKeys.h"

using namespace game;

TEST(SaturatingCounters, CashAtTheTopStaysThereAfterALevelsReward) {
    struct Case { int cashBefore; bool topped; } cases[] = {{INT_MAX, true}, {INT_MAX - 50, true}, {100, false}};
    for (auto& c : cases) {
        StuntLevel lv(0);
        eng::Prefs::SetInt(SaveKeys::TotalCash, c.cashBefore);
        lv.gm->GameComplete();
        const int reward = std::stoi(lv.gm->totalTxt->GetText());
        ASSERT_GT(reward, 50);
        EXPECT_EQ(eng::Prefs::GetInt(SaveKeys::TotalCash), c.topped ? INT_MAX : c.cashBefore + reward) << c.cashBefore;
    }
}

TEST(SaturatingCounters, ScoreOfAHugeCheckpointCountStopsAtTheTop) {
    StuntLevel lv(0);
    eng::Prefs::SetInt(SaveKeys::TotalCash, 0);
    CurrentRun().level.CheckPoints = INT_MAX - 1;
    lv.gm->GameComplete();
    EXPECT_EQ(lv.gm->checkPointTxt->GetText(), std::to_string(INT_MAX));
    EXPECT_EQ(lv.gm->totalTxt->GetText(), std::to_string(INT_MAX));
    EXPECT_EQ(eng::Prefs::GetInt(SaveKeys::TotalCash), INT_MAX);
    CurrentRun().level.CheckPoints = 0;
}

// The menu's free-coins video on a full purse: the balance stays at the top.
TEST(SaturatingCounters, AFreeCoinsVideoOnAFullPurseKeepsItFull) {
    MainMenu menu(MainMenu::Returning, true);
    menu.Run(1.0);
    eng::Prefs::SetInt(SaveKeys::TotalCash, INT_MAX - 10);
    ASSERT_TRUE(adsManager::Instance->isRewardedVideoAdLoaded);
    ASSERT_TRUE(menu.Click("GetFreeCoins"));
    menu.Run(40);
    EXPECT_TRUE(menu.Shown("rewarded_panel")) << "the reward was paid";
    EXPECT_EQ(eng::Prefs::GetInt(SaveKeys::TotalCash), INT_MAX);
}
