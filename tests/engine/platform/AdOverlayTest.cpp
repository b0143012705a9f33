// The ad overlay follows the service: banner strips where the banners are, the full-screen page
// with its countdown, skip and close buttons.
#include <gtest/gtest.h>

#include "engine/runtime/Engine.h"
#include "engine/systems/ads/AdOverlay.h"
#include "engine/systems/ads/AdService.h"
#include "engine/systems/ads/BannerView.h"
#include "engine/systems/ads/RewardedAd.h"
#include "engine/systems/ui/RectTransform.h"
#include "engine/systems/ui/Text.h"

using namespace eng;

TEST(AdOverlay, FollowsTheService) {
    Engine engine;
    AdService ads(engine);
    // This viewer leaves the page open until the test presses a button; the default one closes it
    // by itself.
    ads.SetViewer(AdService::Viewer::Player);
    AdOverlay* overlay = AdOverlay::Create(engine.Scenes().Persistent());
    auto banner = BannerView::Create("banner", AdSize::Banner(), AdPosition::BottomRight);
    auto video = RewardedAd::Create("video");
    banner->LoadAd();
    video->LoadAd();
    engine.RunFor(1.0);
    ASSERT_EQ(overlay->banners.size(), 1u);
    EXPECT_TRUE(overlay->banners[0]->ActiveSelf());
    auto* rt = overlay->banners[0]->GetComponent<RectTransform>();
    // The screen is 1280 x 720 and the strip 640 x 100, so its corner is at x = 1280 - 640 and y =
    // 720 - 100, negated because UI y points up.
    EXPECT_EQ(rt->anchoredPosition, Vec2(640, -620)) << "bottom right, from the top-left corner";
    EXPECT_FALSE(overlay->page->ActiveSelf());

    ASSERT_TRUE(video->Show());
    // Called by hand because the game's frames stop under a full-screen ad, so no frame would
    // update the overlay.
    overlay->Refresh();
    EXPECT_TRUE(overlay->page->ActiveSelf());
    EXPECT_FALSE(overlay->banners[0]->ActiveSelf()) << "the page covers the banners";
    EXPECT_EQ(overlay->title->GetText(), "Rewarded video");
    EXPECT_EQ(overlay->countdown->GetText(), "Reward in 5");
    EXPECT_TRUE(overlay->skipButton->ActiveSelf());
    EXPECT_FALSE(overlay->closeButton->ActiveSelf());
    // Advances the service's clock, not the engine's, to just past the 5 s reward mark.
    ads.RunFor(5.1);
    overlay->Refresh();
    EXPECT_EQ(overlay->countdown->GetText(), "Reward earned!");
    EXPECT_TRUE(overlay->closeButton->ActiveSelf());
    EXPECT_FALSE(overlay->skipButton->ActiveSelf());
    AdRect close = AdService::CloseButtonRect();
    EXPECT_TRUE(ads.Click(close.x + 10, close.y + 10));
    // With the ad closed, an ordinary frame is enough to bring the overlay up to date.
    engine.Frame(1 / 60.f);
    EXPECT_FALSE(overlay->page->ActiveSelf());
    EXPECT_TRUE(overlay->banners[0]->ActiveSelf());
}
