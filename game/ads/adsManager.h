#pragma once
// adsManager: the one object that talks to the ad service and the analytics service. It keeps a
// positioned banner, a smart banner, a rectangle banner, two interstitial slots and a rewarded
// video loaded, shows them when the game asks, pays out watched videos through one reward
// dispatch keyed by the active scene, and forwards the game's analytics events. It lives for the
// whole run (a persistent object; a second copy destroys itself). Small devices get no ads and,
// at 700 MB or less, no analytics either.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/systems/ads/AdTypes.h"
#include "engine/systems/platform/analytics/AnalyticsService.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/state/NamedValues.h"
#include "game/state/RunState.h"

namespace eng {
class BannerView;
class InterstitialAd;
class RewardedAd;
}  // namespace eng

namespace game {

class adsManager : public eng::Component {
public:
    // The ad service's public test units and the application id that goes with them.
    static constexpr const char* kTestBannerId = "ca-app-pub-3940256099942544/6300978111";
    static constexpr const char* kTestInterstitialId = "ca-app-pub-3940256099942544/1033173712";
    static constexpr const char* kTestRewardedId = "ca-app-pub-3940256099942544/5224354917";
    static constexpr const char* kTestAppId = "ca-app-pub-3940256099942544~3347511713";
    static constexpr int kSmallMemoryMb = 700;   // at most this: no ads, no analytics
    static constexpr int kMediumMemoryMb = 1024; // at most this: no full-size ads

    // --- Settings (set in the scene) ---
    bool IsShowTestAds = false;
    bool ShowDebugLogs = false;
    std::string BannerAdID = kTestBannerId;
    std::string BannerIdGP = kTestBannerId;
    std::string RectBannerAdID = kTestBannerId;
    std::string InterstitialAdID = kTestInterstitialId;
    std::string InterstitialAdID2 = kTestInterstitialId;
    std::string RewardedVideoAdID = kTestRewardedId;
    eng::AdPosition BannerAdPosition = eng::AdPosition::Top;

    // --- State ---
    std::shared_ptr<eng::BannerView> myBannerView, tempBannerView;
    bool isBannerVisible = false;
    std::shared_ptr<eng::BannerView> BannerAdViewBottom, tempGpBannerView;
    bool isGPBannerVisible = true;
    bool isGPBannerLoaded = false;
    std::shared_ptr<eng::BannerView> myRectBannerView, tempRectBannerView;
    bool isRectBannerAdVisible = false;
    std::shared_ptr<eng::InterstitialAd> myInterstitialAd, myInterstitialAd2;
    std::shared_ptr<eng::RewardedAd> rewardBasedVideo;
    bool isRewardedVideoAdLoaded = false;
    eng::DependencyStatus dependencyStatus = eng::DependencyStatus::UnavailableOther;
    bool dependencyAnswered = false;
    std::function<void(bool)> showBannerBG;

    static inline eng::Ref<adsManager> Instance;
    // The start-of-run event's flag and the main menu's side of the reward dispatch (called in
    // "MainMenu" only) are the run's, in CurrentRun().ads (game/state/RunState.h).

    // Memory classes by the device's reported size.
    static bool isRam512MB();
    static bool isRam1GB();

    // --- Hooks ---
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    // --- Analytics ---
    void AnalyticsInitilization();
    eng::Sequence gameStartAnalyticsEvent();
    void LogEvent(const std::string& name);

    // --- Banners ---
    void RequestBannerAd(eng::AdPosition position);
    void ShowBannerAdTop();
    void ShowBannerAdLeft();
    void ShowBannerAdRight();
    void ShowBannerAdBottom();
    void ShowBannerAdBottomLeft();
    void ShowBannerAdBottomRight();
    void HideBannerAd();
    void RequestBannerAdBottom(eng::AdPosition position);
    void ShowSmartBanner();
    void ShowBannerGP();
    void HideBannerGP();
    void RequestRectBannerAd();
    void ShowRectBannerAd();
    void HideRectBannerAd();
    void RegisterBannerBG(std::function<void(bool)> callback) { showBannerBG = std::move(callback); }

    // --- Interstitials and the rewarded video ---
    void RequestInterstitialAd();
    void ShowInterstitialAd();
    void RequestInterstitialAd2();
    void ShowInterstitialAd2();
    void RequestRewardedVideoAd();
    void ShowRewardedVideoAd();

    // --- Rewards ---
    void GrantReward();
    void OnRewardedVideoComplete() { GrantReward(); }
    void Revive();
    // The gameplay scenes' side of the dispatch, by GameManager.Reward_type.
    void GrantGameplayReward();

    // These do nothing in this game.
    void ShowMediationTestSuite() {}
    void OnRewardedVideoSkipped() {}
    void DisplayAllKeys() {}
    void getData() {}
    void hideBannerBackground(eng::AdPosition) {}
    void showBannerBackground(eng::AdPosition) {}

    static void Describe(eng::ClassInfo<adsManager>& c);

private:
    static int MemoryMb();
    void DebugLog(const std::string& line) const;
    void RelayBannerBG(bool on);
    void ConnectOpenedClosed(eng::BannerView& view);
    void ConnectBanner(eng::BannerView& view);
    void ConnectSmartBanner(eng::BannerView& view);
    void ConnectRectBanner(eng::BannerView& view);
    void ConnectInterstitial(eng::InterstitialAd& ad, int slot);
    void ConnectRewarded(eng::RewardedAd& ad);

    // Checks for the settings lists: true when the list is missing or empty.
    static bool _isArrayNullOrEmpty(const std::vector<StringValues>* list) { return !list || list->empty(); }
    static bool _isArrayNullOrEmpty(const std::vector<FloatValues>* list) { return !list || list->empty(); }
    static bool _isArrayNullOrEmpty(const std::vector<BoleanValues>* list) { return !list || list->empty(); }

    bool duplicate_ = false;
};

}  // namespace game
