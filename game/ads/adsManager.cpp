// adsManager: creation, first run, memory classes, analytics and the field description.
#include "engine/scene/Published.h"
#include "engine/scene/FieldCodec.h"
#include "game/ads/adsManager.h"

#include "engine/base/Log.h"
#include "engine/systems/platform/Platform.h"
#include "engine/systems/ads/AdService.h"
#include "engine/systems/ads/BannerView.h"
#include "engine/systems/ads/InterstitialAd.h"
#include "engine/systems/ads/RewardedAd.h"
#include "engine/scene/GameObject.h"
#include "game/state/RunState.h"

namespace game {

// Brings ads and analytics up for the run, with the reported device memory deciding how far to go.
// OnCreate claims Instance and settles the ad unit ids; OnStart then begins analytics, requests
// the interstitial and the rewarded video, and queues the start event. duplicate_ carries the
// outcome of the claim from the first hook to the second. Analytics setup finishes later, in a
// callback.
int adsManager::MemoryMb() { return eng::Platform::DeviceMemoryMb(); }
bool adsManager::isRam512MB() { return MemoryMb() <= kSmallMemoryMb; }
// The two classes never overlap: 700 MB is small, 701 to 1024 MB falls here, and 1025 MB is in
// neither.
bool adsManager::isRam1GB() { return MemoryMb() > kSmallMemoryMb && MemoryMb() <= kMediumMemoryMb; }

void adsManager::DebugLog(const std::string& line) const {
    if (ShowDebugLogs) eng::Log::Info(line);
}

void adsManager::OnCreate() {
    // A later copy stops here with duplicate_ set, so OnStart, should it still run on that copy,
    // requests no ads and logs no event.
    if (!eng::KeepFirstCopy(Instance, this)) {
        duplicate_ = true;
        return;
    }

    // Overwrites all six ids, whatever the scene set, and does so before OnStart makes its first
    // requests.
    if (IsShowTestAds) {
        BannerAdID = kTestBannerId;
        BannerIdGP = kTestBannerId;
        RectBannerAdID = kTestBannerId;
        InterstitialAdID = kTestInterstitialId;
        InterstitialAdID2 = kTestInterstitialId;
        RewardedVideoAdID = kTestRewardedId;
    }
    // Exactly 1024 MB does not initialize the service here. The completion callback is empty, so
    // nothing in this class waits for it.
    if (MemoryMb() > kMediumMemoryMb)
        if (auto* service = eng::AdService::Current()) service->Initialize([] {});
}

void adsManager::OnStart() {
    if (duplicate_) return;
    if (MemoryMb() > kSmallMemoryMb) {
        // An exception from analytics must not keep the ad requests below from being made.
        try {
            AnalyticsInitilization();
        } catch (...) {
        }
    }
    RequestInterstitialAd();
    RequestRewardedVideoAd();
    // The flag belongs to the run, not to this object, so a recreated manager does not log the
    // event again. It is set as soon as the sequence starts, not after its five-second wait.
    if (!CurrentRun().ads.gameStartedLogged) {
        StartSequence(gameStartAnalyticsEvent());
        CurrentRun().ads.gameStartedLogged = true;
    }
}

void adsManager::OnDestroy() {
    eng::Unpublish(Instance, this);
}

void adsManager::AnalyticsInitilization() {
    auto* analytics = eng::AnalyticsService::Current();
    if (!analytics) return;
    // The answer may come after this object is gone, so the callback holds a Ref and checks it,
    // and looks the service up again, instead of using the raw pointers.
    eng::Ref<adsManager> self(this);
    analytics->CheckAndFixDependenciesAsync([self](eng::DependencyStatus status) {
        adsManager* m = self.Get();
        auto* a = eng::AnalyticsService::Current();
        if (!m || !a) return;
        m->dependencyStatus = status;
        // dependencyStatus starts as UnavailableOther, so this flag is what tells a real answer of
        // that value from no answer yet.
        m->dependencyAnswered = true;
        if (status == eng::DependencyStatus::Available) {
            a->SetAnalyticsCollectionEnabled(true);
            a->SetUserProperty("sign_up_method", "Google");
            a->SetUserId("qszn_ipkt_928");
            a->SetSessionTimeoutDuration(30 * 60);
        } else if (m->ShowDebugLogs) {
            eng::Log::Error("Could not resolve all analytics dependencies: ", eng::DependencyStatusName(status));
        }
    });
}

eng::Sequence adsManager::gameStartAnalyticsEvent() {
    // Counts real seconds, so a paused or slowed game does not hold the event back.
    co_await eng::WaitRealtime(5.0f);
    LogEvent("game_started");
}

void adsManager::LogEvent(const std::string& name) {
    // Callers need no memory check of their own: at 700 MB or less the event is dropped before the
    // service is touched.
    if (MemoryMb() <= kSmallMemoryMb) return;
    try {
        if (auto* analytics = eng::AnalyticsService::Current()) analytics->LogEvent(name);
        DebugLog("Logging an Event: " + name);
    } catch (...) {
    }
}

void adsManager::Describe(eng::ClassInfo<adsManager>& c) {
    c.Field("IsShowTestAds", &adsManager::IsShowTestAds)
        .Field("ShowDebugLogs", &adsManager::ShowDebugLogs)
        .Field("BannerAdID", &adsManager::BannerAdID)
        .Field("BannerIdGP", &adsManager::BannerIdGP)
        .Field("RectBannerAdID", &adsManager::RectBannerAdID)
        .Field("InterstitialAdID", &adsManager::InterstitialAdID)
        .Field("InterstitialAdID2", &adsManager::InterstitialAdID2)
        .Field("RewardedVideoAdID", &adsManager::RewardedVideoAdID)
        .Field("BannerAdPosition", &adsManager::BannerAdPosition)
        .Field("isBannerVisible", &adsManager::isBannerVisible)
        .Field("isGPBannerVisible", &adsManager::isGPBannerVisible)
        .Field("isGPBannerLoaded", &adsManager::isGPBannerLoaded)
        .Field("isRectBannerAdVisible", &adsManager::isRectBannerAdVisible)
        .Field("isRewardedVideoAdLoaded", &adsManager::isRewardedVideoAdLoaded)
        .Property("dependencyStatus", [](const adsManager& m) {
            // Exposed through a getter as the status name in text, unlike the plain fields above.
            return std::string(eng::DependencyStatusName(m.dependencyStatus));
        });
    c.Method("ShowSmartBanner", &adsManager::ShowSmartBanner)
        .Method("ShowBannerGP", &adsManager::ShowBannerGP)
        .Method("HideBannerGP", &adsManager::HideBannerGP)
        .Method("ShowBannerAdTop", &adsManager::ShowBannerAdTop)
        .Method("ShowBannerAdLeft", &adsManager::ShowBannerAdLeft)
        .Method("ShowBannerAdRight", &adsManager::ShowBannerAdRight)
        .Method("ShowBannerAdBottom", &adsManager::ShowBannerAdBottom)
        .Method("ShowBannerAdBottomLeft", &adsManager::ShowBannerAdBottomLeft)
        .Method("ShowBannerAdBottomRight", &adsManager::ShowBannerAdBottomRight)
        .Method("HideBannerAd", &adsManager::HideBannerAd)
        .Method("ShowRectBannerAd", &adsManager::ShowRectBannerAd)
        .Method("HideRectBannerAd", &adsManager::HideRectBannerAd)
        .Method("RequestRectBannerAd", &adsManager::RequestRectBannerAd)
        .Method("RequestInterstitialAd", &adsManager::RequestInterstitialAd)
        .Method("ShowInterstitialAd", &adsManager::ShowInterstitialAd)
        .Method("RequestInterstitialAd2", &adsManager::RequestInterstitialAd2)
        .Method("ShowInterstitialAd2", &adsManager::ShowInterstitialAd2)
        .Method("RequestRewardedVideoAd", &adsManager::RequestRewardedVideoAd)
        .Method("ShowRewardedVideoAd", &adsManager::ShowRewardedVideoAd)
        .Method("OnRewardedVideoComplete", &adsManager::OnRewardedVideoComplete)
        .Method("Revive", &adsManager::Revive)
        .Method("LogEvent", &adsManager::LogEvent);
}

}  // namespace game
