#pragma once
// RewardedAd: a full-screen video; after a 5-s countdown the reward is earned and the close
// button appears. Closing it earlier forfeits the reward. One showing per load.
#include <memory>
#include <string>

#include "engine/systems/ads/AdUnit.h"

namespace eng {

class RewardedAd : public AdUnit {
public:
    static constexpr double kRewardAfterSeconds = 5.0;

    static std::shared_ptr<RewardedAd> Create(const std::string& unitId);
    bool Show() { return ShowFullScreen(); }

    const AdReward& Reward() const { return reward_; }
    Signal<const AdReward&> onUserEarnedReward;

    explicit RewardedAd(const std::string& unitId) : AdUnit(AdFormat::Rewarded, unitId) {}

private:
    AdReward reward_;
};

}  // namespace eng
