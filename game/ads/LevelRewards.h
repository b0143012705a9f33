#pragma once
// The level's side of a rewarded video watched in a gameplay scene: which reward is pending
// ("skipLevel" or "Revive"), and paying it out. The level controller stands above the ad manager,
// implements this and publishes itself here, so the reward dispatch never includes it.
#include <string>

#include "game/state/PublishedAs.h"

namespace game {

class LevelRewards {
public:
    static inline PublishedAs<LevelRewards> current;

    // GameManager.Reward_type.
    virtual const std::string& PendingReward() const = 0;
    // The skip: the level counts as skipped, and the pending reward is cleared.
    virtual void SkipLevelRewarded() = 0;
    // The revive's level side: back to the last checkpoint, sound on, the gameplay panel alone,
    // the level in play, the pending reward cleared.
    virtual void ReviveRewarded() = 0;

protected:
    ~LevelRewards() = default;
};

}  // namespace game
