#pragma once
// AdService: the local ad network of one engine. It answers ad requests after a short delay as
// over a network (fill, no fill or failure, by the --ads setting, by outcomes a test scripts, and
// "network error" while the device is offline), keeps the ads on screen (banner strips and at most
// one full-screen ad) and queues every ad event for the game thread, which receives them at the
// start of a frame.
//
// While a full-screen ad is open the game's frame loop is suspended, as on a phone: runners call
// Step(dt), which runs Engine::Frame only while no full-screen ad is open and otherwise only
// advances the ad on screen. Plain Engine::Frame / RunFor keep the game running under the ad
// (the service's own clock still follows the engine's real time).
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/SceneContext.h"
#include "engine/systems/ads/AdTypes.h"

namespace eng {

class AdUnit;
class BannerView;

// A rectangle in pixels of the 1280x720 canvas, origin at the top left.
struct AdRect {
    float x = 0, y = 0, w = 0, h = 0;
    bool Contains(float px, float py) const { return px >= x && px < x + w && py >= y && py < y + h; }
};

// What the full-screen ad on screen shows.
struct FullScreenAdView {
    AdFormat format = AdFormat::Interstitial;
    std::string unitId;
    double secondsShown = 0;
    double countdown = 0;      // rewarded: seconds until the reward, 0 once earned
    bool rewardEarned = false;
    bool closeVisible = false; // the close button is on screen
};

class AdService : public EngineModule {
public:
    // Who looks at full-screen ads: a Player closes them with the close button; a Patient
    // viewer (headless runs, scripts, tests) watches each to its end and closes it then.
    enum class Viewer { Player, Patient };

    static constexpr double kDefaultLoadDelay = 0.8;
    static constexpr float kPixelsPerPoint = 2;

    explicit AdService(SceneContext& engine);
    ~AdService() override;
    AdService(const AdService&) = delete;
    AdService& operator=(const AdService&) = delete;

    // The service of the running game, or null when there is none.
    static AdService* Current();

    // Starts the service; `onComplete` is queued for the game thread.
    void Initialize(std::function<void()> onComplete);
    bool IsInitialized() const { return initialized_; }

    // --- Settings ---
    void SetDefaultFill(AdFill fill) { defaultFill_ = fill; }
    AdFill DefaultFill() const { return defaultFill_; }
    // The next loads of `format` yield these outcomes in order, then the default again.
    void ScriptFill(AdFormat format, AdFill fill) { scripted_[int(format)].push_back(fill); }
    void SetLoadDelay(double seconds) { loadDelay_ = seconds; }
    double LoadDelay() const { return loadDelay_; }
    // Whether the device has a network connection; loads answered while offline fail.
    void SetNetworkCheck(std::function<bool()> reachable) { reachable_ = std::move(reachable); }
    void SetViewer(Viewer v) { viewer_ = v; }
    Viewer GetViewer() const { return viewer_; }

    // --- Clock and delivery ---
    // Advances the service's clock: answers due loads, runs the full-screen ad's countdown.
    void Pump(double realSeconds);
    // Delivers the queued events in the order they happened (the game thread, frame start).
    void Dispatch();
    size_t PendingEvents() const { return queue_.size(); }
    double Now() const { return now_; }

    // One iteration of a runner's loop: a frame of the game, or, under a full-screen ad, the ad
    // alone. The real time spent under the ad reaches the engine's real clock with the next frame
    // (real-time waits of the game then see it, as on a phone).
    void Step(float seconds);
    // Steps for `seconds` of real time (the ad's time counts, the game's frames may not).
    void RunFor(double seconds, float step = 1.0f / 60.0f);

    // --- The screen ---
    bool FullScreenShown() const;
    std::optional<FullScreenAdView> FullScreen() const;
    // The close button. `early` closes a rewarded video before its reward (forfeiting it) or an
    // interstitial before its close button shows. False when nothing could be closed.
    bool CloseFullScreen(bool early = false);
    // The banners drawn now, oldest first.
    std::vector<BannerView*> BannersOnScreen() const;
    // The banners on screen, and those asked to show that are still loading while banners have
    // been filling (the last banner load of the run was filled): the strips an interface keeps
    // free, so it takes its place once instead of moving when the ad arrives. Offline, or while
    // no banner fills, a loading banner keeps no strip (it would be given back a moment later).
    // Under a full-screen ad the banners still count: they are back when it closes.
    std::vector<BannerView*> BannersExpected() const;
    static AdRect BannerRect(AdPosition position, AdSize size);
    static AdRect CloseButtonRect();
    static AdRect SkipButtonRect();
    // A press on the canvas: the close or skip button of the full-screen ad, or a banner (which
    // opens the advertiser's page and returns). True when it hit an ad.
    bool Click(float canvasX, float canvasY);
    // The player follows a banner away and comes back: opening, then closed.
    void ClickBanner(BannerView& banner);

    // Loads requested so far, by format (tests).
    int LoadRequests(AdFormat format) const { return loadRequests_[int(format)]; }

    // EngineModule: the service's clock follows the engine's real time; events go out here.
    void OnFrameBegin() override;

private:
    friend class AdUnit;

    void Register(AdUnit* unit);
    void Unregister(AdUnit* unit);
    void StartLoad(AdUnit& unit);
    bool Show(AdUnit& unit);
    void Post(AdUnit& unit, std::function<void(AdUnit&)> event);
    void PostGlobal(std::function<void()> event);
    void Answer(AdUnit& unit);
    AdUnit* Shown() const;
    void EndFullScreen();  // the full-screen ad leaves the screen

    SceneContext& engine_;
    AdService* previous_ = nullptr;
    bool initialized_ = false;
    bool bannersFilling_ = false;  // the last banner load was filled
    AdFill defaultFill_ = AdFill::Fill;
    std::deque<AdFill> scripted_[3];
    double loadDelay_ = kDefaultLoadDelay;
    std::function<bool()> reachable_;
    Viewer viewer_ = Viewer::Patient;
    double now_ = 0;
    double lastEngineReal_ = 0;
    double owedReal_ = 0;  // real time spent under a full-screen ad, not yet in the engine's clock
    int loadRequests_[3] = {0, 0, 0};

    std::vector<AdUnit*> units_;          // every live unit, in creation order
    std::weak_ptr<AdUnit> shown_;          // the full-screen unit on screen
    float savedVolume_ = -1;               // the game's volume while an ad plays over it
    struct Event {
        std::weak_ptr<AdUnit> unit;        // empty for service events
        bool global = false;
        std::function<void(AdUnit&)> call;
        std::function<void()> globalCall;
    };
    std::deque<Event> queue_;
};

}  // namespace eng
