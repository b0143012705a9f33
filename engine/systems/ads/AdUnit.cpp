/*
 * Moves ad units between their states and hands loading and showing to the service they joined.
 * Create first puts the unit in a shared_ptr and then attaches it, because shared_from_this has no
 * owner to find while the constructor runs.
 */
#include "engine/systems/ads/AdUnit.h"

#include "engine/systems/ads/AdService.h"
#include "engine/systems/ads/BannerView.h"
#include "engine/systems/ads/InterstitialAd.h"
#include "engine/systems/ads/RewardedAd.h"

namespace eng {

AdUnit::AdUnit(AdFormat format, std::string unitId) : format_(format), unitId_(std::move(unitId)) {}

AdUnit::~AdUnit() {
    if (service_) service_->Unregister(this);
}

void AdUnit::Attach() {
    if (auto* s = AdService::Current()) s->Register(this);
}

void AdUnit::LoadAd() {
    // A unit already loaded may load again: it falls back to Loading, so a visible banner leaves
    // the screen until it is loaded anew.
    if (state_ == AdState::Destroyed || state_ == AdState::Showing) return;
    state_ = AdState::Loading;
    if (service_) service_->StartLoad(*this);
}

void AdUnit::Destroy() {
    if (state_ == AdState::Destroyed) return;
    // Remembered before the state is overwritten, since only a showing unit has a full-screen
    // display to end.
    bool wasShown = state_ == AdState::Showing;
    state_ = AdState::Destroyed;
    if (wasShown && service_) service_->EndFullScreen();
}

bool AdUnit::ShowFullScreen() { return service_ && service_->Show(*this); }

std::shared_ptr<BannerView> BannerView::Create(const std::string& unitId, AdSize size, AdPosition position) {
    auto b = std::make_shared<BannerView>(unitId, size, position);
    b->Attach();
    return b;
}

std::shared_ptr<InterstitialAd> InterstitialAd::Create(const std::string& unitId) {
    auto a = std::make_shared<InterstitialAd>(unitId);
    a->Attach();
    return a;
}

std::shared_ptr<RewardedAd> RewardedAd::Create(const std::string& unitId) {
    auto a = std::make_shared<RewardedAd>(unitId);
    a->Attach();
    return a;
}

}  // namespace eng
