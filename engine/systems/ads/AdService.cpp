/*
 * Runs a simulated ad service on its own clock, now_. A load gets a due time, Pump advances the
 * clock, answers what has fallen due and moves the full-screen ad on, and the resulting events
 * wait in queue_ until Dispatch calls the handlers. OnFrameBegin pumps first and dispatches after,
 * so handlers hear of results from the same frame. Units are held by raw or weak pointers, so
 * their lifetime stays with their owners; shown_ and savedVolume_ together track the ad covering
 * the game.
 */
#include "engine/base/ReferenceCanvas.h"
#include "engine/systems/ads/AdService.h"

#include <algorithm>

#include "engine/systems/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/systems/ads/AdUnit.h"
#include "engine/systems/ads/BannerView.h"
#include "engine/systems/ads/InterstitialAd.h"
#include "engine/systems/ads/RewardedAd.h"

namespace eng {

static AdService* g_service = nullptr;

// Becomes the current service and remembers the one before, which the destructor puts back. Taking
// the engine's real time here keeps time that passed earlier out of the first Pump.
AdService::AdService(SceneContext& engine) : engine_(engine) {
    previous_ = g_service;
    g_service = this;
    lastEngineReal_ = engine_.GetClock().RealTime();
    engine_.AddModule(this);
}

AdService::~AdService() {
    engine_.RemoveModule(this);
    // Owners may keep units longer than the service lives, so their back pointers are cleared.
    for (auto* u : units_) u->service_ = nullptr;
    if (savedVolume_ >= 0) AudioListener::SetVolume(savedVolume_);
    if (g_service == this) g_service = previous_;
}

AdService* AdService::Current() { return g_service; }

void AdService::Initialize(std::function<void()> onComplete) {
    initialized_ = true;
    if (onComplete) PostGlobal(std::move(onComplete));
}

void AdService::Register(AdUnit* unit) {
    unit->service_ = this;
    units_.push_back(unit);
}

void AdService::Unregister(AdUnit* unit) {
    std::erase(units_, unit);
}

void AdService::StartLoad(AdUnit& unit) {
    ++loadRequests_[int(unit.format_)];
    // The due time is fixed here, so a later SetLoadDelay leaves pending loads alone: requested at
    // 10.0 with a delay of 0.8, the answer comes at the first Pump reaching 10.8.
    unit.loadDue_ = now_ + loadDelay_;
}

void AdService::Answer(AdUnit& unit) {
    AdFill fill = defaultFill_;
    auto& script = scripted_[int(unit.format_)];
    if (!script.empty()) {
        fill = script.front();
        script.pop_front();
    }
    AdError error;
    // Checked after the script, so being offline overrides a scripted outcome, which is used up
    // all the same.
    if (reachable_ && !reachable_()) {
        fill = AdFill::Fail;
        error = {2, "Network error"};
    } else if (fill == AdFill::None) {
        error = {3, "No fill"};
    } else if (fill == AdFill::Fail) {
        error = {0, "Internal error"};
    }
    if (unit.format_ == AdFormat::Banner) bannersFilling_ = fill == AdFill::Fill;
    if (fill == AdFill::Fill) {
        unit.state_ = AdState::Loaded;
        Post(unit, [](AdUnit& u) { u.onAdLoaded.Emit(); });
    } else {
        unit.state_ = AdState::Failed;
        Post(unit, [error](AdUnit& u) { u.onAdFailedToLoad.Emit(error); });
    }
}

void AdService::EndFullScreen() {
    shown_.reset();
    if (savedVolume_ >= 0) AudioListener::SetVolume(savedVolume_);
    // A negative value means no volume is saved; the destructor and Pump test for that.
    savedVolume_ = -1;
}

// Null once the owner has released the unit or its state has left Showing, so callers needn't tell
// the two apart.
AdUnit* AdService::Shown() const {
    auto u = shown_.lock();
    return u && u->state_ == AdState::Showing ? u.get() : nullptr;
}

bool AdService::FullScreenShown() const { return Shown() != nullptr; }

bool AdService::Show(AdUnit& unit) {
    if (unit.state_ != AdState::Loaded || Shown()) return false;
    unit.state_ = AdState::Showing;
    unit.shownAt_ = now_;
    unit.rewardGranted_ = false;
    shown_ = unit.weak_from_this();
    // The ad plays over a silent game, as on a phone; the game's volume returns when it closes.
    savedVolume_ = AudioListener::Volume();
    AudioListener::SetVolume(0);
    Post(unit, [](AdUnit& u) { u.onAdOpening.Emit(); });
    return true;
}

std::optional<FullScreenAdView> AdService::FullScreen() const {
    AdUnit* u = Shown();
    if (!u) return std::nullopt;
    FullScreenAdView v;
    v.format = u->format_;
    v.unitId = u->unitId_;
    v.secondsShown = now_ - u->shownAt_;
    if (u->format_ == AdFormat::Rewarded) {
        v.rewardEarned = u->rewardGranted_;
        v.countdown = std::max(0.0, RewardedAd::kRewardAfterSeconds - v.secondsShown);
        // Follows the granted flag, not the time, so the button can't show before Pump has queued
        // the reward.
        v.closeVisible = u->rewardGranted_;
    } else {
        // The small tolerance lets many summed frame steps that land a hair under 2.0 still count.
        v.closeVisible = v.secondsShown >= InterstitialAd::kCloseAfterSeconds - 1e-9;
    }
    return v;
}

bool AdService::CloseFullScreen(bool early) {
    AdUnit* u = Shown();
    if (!u) return false;
    if (!early && !FullScreen()->closeVisible) return false;
    u->state_ = AdState::Closed;
    EndFullScreen();
    Post(*u, [](AdUnit& x) { x.onAdClosed.Emit(); });
    return true;
}

void AdService::Pump(double realSeconds) {
    if (realSeconds > 0) now_ += realSeconds;
    // Index loop: units may be created or go away while answering.
    for (size_t i = 0; i < units_.size(); ++i) {
        AdUnit* u = units_[i];
        if (u->state_ == AdState::Loading && u->loadDue_ <= now_ + 1e-9) Answer(*u);
    }
    // A saved volume with no ad showing means the ad vanished without CloseFullScreen, so the
    // sound is restored here.
    if (savedVolume_ >= 0 && !Shown()) EndFullScreen();  // its owner let go of it on screen
    if (AdUnit* u = Shown()) {
        if (u->format_ == AdFormat::Rewarded && !u->rewardGranted_ &&
            now_ - u->shownAt_ >= RewardedAd::kRewardAfterSeconds - 1e-9) {
            u->rewardGranted_ = true;
            Post(*u, [](AdUnit& x) {
                auto& r = static_cast<RewardedAd&>(x);
                r.onUserEarnedReward.Emit(r.Reward());
            });
        }
        // Tried on each Pump and refused until the close button is visible. Coming after the
        // reward step, it queues onAdClosed behind onUserEarnedReward.
        if (viewer_ == Viewer::Patient) CloseFullScreen();
    }
}

void AdService::Post(AdUnit& unit, std::function<void(AdUnit&)> event) {
    Event e;
    e.unit = unit.weak_from_this();
    e.call = std::move(event);
    queue_.push_back(std::move(e));
}

void AdService::PostGlobal(std::function<void()> event) {
    Event e;
    e.global = true;
    e.globalCall = std::move(event);
    queue_.push_back(std::move(e));
}

// Each event leaves the queue before its handler runs, so a handler may post more; those go out in
// this same call. The locked pointer keeps the unit alive during its handler.
void AdService::Dispatch() {
    while (!queue_.empty()) {
        Event e = std::move(queue_.front());
        queue_.pop_front();
        if (e.global) {
            e.globalCall();
            continue;
        }
        auto u = e.unit.lock();
        if (u && u->state_ != AdState::Destroyed) e.call(*u);
    }
}

void AdService::OnFrameBegin() {
    double real = engine_.GetClock().RealTime();
    // Step has already pumped the owed time, so it is taken off here: after 3 s under an ad, a
    // 0.02 s frame moves the engine's real clock by 3.02 but now_ by only 0.02.
    Pump(real - lastEngineReal_ - owedReal_);
    owedReal_ = 0;
    lastEngineReal_ = real;
    Dispatch();
}

void AdService::Step(float seconds) {
    if (FullScreenShown()) {
        // Only the clock moves here; events queued under the ad wait for the next engine frame.
        Pump(seconds);
        owedReal_ += seconds;  // real time goes on under the ad; the game hears of it next frame
    } else {
        engine_.Frame(seconds, seconds + owedReal_);
    }
}

void AdService::RunFor(double seconds, float step) {
    double end = now_ + seconds - 1e-9;
    while (now_ < end && !engine_.QuitRequested()) Step(step);
}

std::vector<BannerView*> AdService::BannersOnScreen() const {
    std::vector<BannerView*> out;
    if (Shown()) return out;  // a full-screen ad covers everything
    for (auto* u : units_)
        if (u->format_ == AdFormat::Banner)
            if (auto* b = static_cast<BannerView*>(u); b->OnScreen()) out.push_back(b);
    return out;
}

std::vector<BannerView*> AdService::BannersExpected() const {
    // A full-screen ad hides the banners for a while only: the strips stay kept under it.
    std::vector<BannerView*> out;
    for (auto* u : units_)
        if (u->format_ == AdFormat::Banner)
            if (auto* b = static_cast<BannerView*>(u);
                b->IsShown() && (b->State() == AdState::Loaded || (b->State() == AdState::Loading && bannersFilling_)))
                out.push_back(b);
    return out;
}

AdRect AdService::BannerRect(AdPosition position, AdSize size) {
    float w = size.width * kPixelsPerPoint, h = size.height * kPixelsPerPoint;
    // Starts at the top left, so each case sets only what differs. A 320x50 banner becomes 640x100
    // pixels: Top gives x = 320, Bottom also y = 620.
    AdRect r{0, 0, w, h};
    switch (position) {
    case AdPosition::Top: r.x = (ReferenceCanvas::kWidth - w) / 2; break;
    case AdPosition::TopLeft: break;
    case AdPosition::TopRight: r.x = ReferenceCanvas::kWidth - w; break;
    case AdPosition::Bottom: r.x = (ReferenceCanvas::kWidth - w) / 2; r.y = ReferenceCanvas::kHeight - h; break;
    case AdPosition::BottomLeft: r.y = ReferenceCanvas::kHeight - h; break;
    case AdPosition::BottomRight: r.x = ReferenceCanvas::kWidth - w; r.y = ReferenceCanvas::kHeight - h; break;
    }
    return r;
}

AdRect AdService::CloseButtonRect() { return {ReferenceCanvas::kWidth - 96, 24, 72, 72}; }
AdRect AdService::SkipButtonRect() { return {ReferenceCanvas::kWidth - 216, ReferenceCanvas::kHeight - 96, 192, 64}; }

bool AdService::Click(float x, float y) {
    if (auto v = FullScreen()) {
        if (v->closeVisible && CloseButtonRect().Contains(x, y)) CloseFullScreen();
        else if (v->format == AdFormat::Rewarded && !v->rewardEarned && SkipButtonRect().Contains(x, y))
            CloseFullScreen(true);
        return true;  // the full-screen ad takes every press
    }
    auto banners = BannersOnScreen();
    // Walks from newest to oldest, so where banners overlap the newest takes the press.
    for (auto it = banners.rbegin(); it != banners.rend(); ++it)
        if (BannerRect((*it)->Position(), (*it)->Size()).Contains(x, y)) {
            ClickBanner(**it);
            return true;
        }
    return false;
}

// Both events are queued together and the state stays Loaded, so the banner remains on screen.
void AdService::ClickBanner(BannerView& banner) {
    if (!banner.OnScreen()) return;
    Post(banner, [](AdUnit& u) { u.onAdOpening.Emit(); });
    Post(banner, [](AdUnit& u) { u.onAdClosed.Emit(); });
}

}  // namespace eng
