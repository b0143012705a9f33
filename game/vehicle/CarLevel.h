#pragma once
// What a stunt car asks of the level it drives in: whether the level is being played, the level's
// shared boost effect, and telling it when the car leaves and meets the ground. The level
// controller stands above the cars, implements this and publishes itself here; with none
// published (the test track, the garage) a car drives as in a level being played, without a
// boost effect.
#include "game/state/PublishedAs.h"

namespace eng {
class GameObject;
}

namespace game {

class CarLevel {
public:
    static inline PublishedAs<CarLevel> current;

    virtual bool LevelIsPlaying() const = 0;
    virtual eng::GameObject* LevelBoostEffect() const = 0;
    // The player's car left the ground (`grounded` false) or met it again.
    virtual void CarGrounded(bool grounded) = 0;

protected:
    ~CarLevel() = default;
};

}  // namespace game
