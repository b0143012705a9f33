// adsManager: the two interstitial slots and the rewarded video, with their event handlers.
#include "engine/base/Log.h"
#include "engine/systems/ads/InterstitialAd.h"
#include "engine/systems/ads/RewardedAd.h"
#include "game/ads/adsManager.h"

// --- Interstitials ---

namespace game {

// Replaces the ad in slot 1. Unlike the banners, no predecessor is kept, so nothing can be shown
// from this slot until the new load has finished.
void adsManager::RequestInterstitialAd() {
    if (MemoryMb() <= kMediumMemoryMb) return;
    if (myInterstitialAd) myInterstitialAd->Destroy();
    myInterstitialAd = eng::InterstitialAd::Create(InterstitialAdID);
    ConnectInterstitial(*myInterstitialAd, 1);
    myInterstitialAd->LoadAd();
}

// Slot 2 works on devices above 700 MB, while slot 1 needs more than 1024 MB. OnStart requests
// only slot 1, so this must be called before ShowInterstitialAd2 has anything to show.
void adsManager::RequestInterstitialAd2() {
    if (MemoryMb() <= kSmallMemoryMb) return;
    if (myInterstitialAd2) myInterstitialAd2->Destroy();
    myInterstitialAd2 = eng::InterstitialAd::Create(InterstitialAdID2);
    ConnectInterstitial(*myInterstitialAd2, 2);
    myInterstitialAd2->LoadAd();
}

void adsManager::ConnectInterstitial(eng::InterstitialAd& ad, int slot) {
    ad.onAdLoaded.Connect([this] { DebugLog("HandleAdLoaded event received"); });
    // A failed load leaves the slot empty until its next request.
    ad.onAdFailedToLoad.Connect([](const eng::AdError&) {});
    ad.onAdOpening.Connect([this] {
        DebugLog("HandleAdOpened event received");
        LogEvent("interstitial_clicked");
    });
    // Closing starts the next load, and `slot` selects which request to repeat, so a shown slot
    // refills itself.
    ad.onAdClosed.Connect([this, slot] {
        DebugLog("HandleAdClosed event received");
        if (slot == 1) RequestInterstitialAd();
        else RequestInterstitialAd2();
    });
}

void adsManager::ShowInterstitialAd() {
    if (MemoryMb() <= kMediumMemoryMb) return;
    if (myInterstitialAd && myInterstitialAd->IsLoaded()) myInterstitialAd->Show();
    LogEvent("interstitial_showed");
}

void adsManager::ShowInterstitialAd2() {
    if (MemoryMb() <= kSmallMemoryMb) return;
    if (myInterstitialAd2 && myInterstitialAd2->IsLoaded()) myInterstitialAd2->Show();
}

// --- Rewarded video ---

void adsManager::RequestRewardedVideoAd() {
    if (MemoryMb() <= kMediumMemoryMb) return;
    // Cleared before the old ad goes, so ShowRewardedVideoAd refuses until the new ad reports that
    // it has loaded.
    isRewardedVideoAdLoaded = false;
    if (rewardBasedVideo) rewardBasedVideo->Destroy();
    rewardBasedVideo = eng::RewardedAd::Create(RewardedVideoAdID);
    ConnectRewarded(*rewardBasedVideo);
    rewardBasedVideo->LoadAd();
}

void adsManager::ConnectRewarded(eng::RewardedAd& ad) {
    ad.onAdLoaded.Connect([this] {
        isRewardedVideoAdLoaded = true;
        DebugLog("HandleRewardBasedVideoLoaded event received");
    });
    // A failed load is not retried here; the video stays unavailable until RequestRewardedVideoAd
    // is called again.
    ad.onAdFailedToLoad.Connect([this](const eng::AdError&) { isRewardedVideoAdLoaded = false; });
    ad.onAdOpening.Connect([this] {
        DebugLog("HandleRewardBasedVideoOpened event received");
        LogEvent("rewarded_clicked");
    });
    // The amount and type from the ad service are only logged. What the player receives is decided
    // by GrantReward from the active scene.
    ad.onUserEarnedReward.Connect([this](const eng::AdReward& reward) {
        DebugLog(eng::Log::Str("HandleRewardBasedVideoRewarded event received for ", reward.amount, " ",
                               reward.type));
        GrantReward();
    });
    ad.onAdClosed.Connect([this] {
        isRewardedVideoAdLoaded = false;
        DebugLog("HandleRewardBasedVideoClosed event received");
        RequestRewardedVideoAd();
    });
}

void adsManager::ShowRewardedVideoAd() {
    if (MemoryMb() <= kMediumMemoryMb) return;
    if (!isRewardedVideoAdLoaded || !rewardBasedVideo) return;
    // The event is sent only when Show returns true.
    if (rewardBasedVideo->Show()) LogEvent("rewarded_showed");
}

}  // namespace game
