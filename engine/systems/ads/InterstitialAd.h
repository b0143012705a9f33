#pragma once
// InterstitialAd: a full-screen ad; its close button appears after 2 s. One showing per load.
#include <memory>
#include <string>

#include "engine/systems/ads/AdUnit.h"

namespace eng {

class InterstitialAd : public AdUnit {
public:
    static constexpr double kCloseAfterSeconds = 2.0;

    static std::shared_ptr<InterstitialAd> Create(const std::string& unitId);
    // Opens the ad when loaded; false otherwise (nothing happens then).
    bool Show() { return ShowFullScreen(); }

    explicit InterstitialAd(const std::string& unitId) : AdUnit(AdFormat::Interstitial, unitId) {}
};

}  // namespace eng
