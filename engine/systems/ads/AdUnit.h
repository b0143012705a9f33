#pragma once
// AdUnit: one ad of the local ad service (a banner view, an interstitial or a rewarded video) with
// its life: LoadAd → loaded or failed to load → (shown) opening → closed. Every event reaches the
// game thread: the service queues it and delivers it at the start of a frame.
// Units are made through the Create functions of the subclasses and held by shared_ptr; a unit
// that is destroyed (or whose last owner lets go) gets no further events.
#include <memory>
#include <string>

#include "engine/base/Signal.h"
#include "engine/systems/ads/AdTypes.h"

namespace eng {

class AdService;

class AdUnit : public std::enable_shared_from_this<AdUnit> {
public:
    virtual ~AdUnit();
    AdUnit(const AdUnit&) = delete;
    AdUnit& operator=(const AdUnit&) = delete;

    AdFormat Format() const { return format_; }
    const std::string& UnitId() const { return unitId_; }
    AdState State() const { return state_; }
    bool IsLoaded() const { return state_ == AdState::Loaded; }
    bool IsDestroyed() const { return state_ == AdState::Destroyed; }

    // Asks the service for an ad; the answer arrives later as onAdLoaded or onAdFailedToLoad.
    // Without an ad service the request is never answered.
    void LoadAd();
    // Leaves the screen for good; queued events of this unit are dropped.
    void Destroy();

    Signal<> onAdLoaded;
    Signal<const AdError&> onAdFailedToLoad;
    Signal<> onAdOpening;
    Signal<> onAdClosed;

protected:
    AdUnit(AdFormat format, std::string unitId);
    // Joins the current ad service; called by the Create functions once the unit is owned.
    void Attach();
    // Puts a loaded full-screen unit on screen; false when it is not loaded or another is shown.
    bool ShowFullScreen();

private:
    friend class AdService;

    AdFormat format_;
    std::string unitId_;
    AdState state_ = AdState::Idle;
    AdService* service_ = nullptr;
    double loadDue_ = 0;       // service time at which the pending load is answered
    double shownAt_ = 0;       // service time at which the full-screen unit opened
    bool rewardGranted_ = false;
};

}  // namespace eng
