#pragma once
// What a game mode adds to the level controller's rules. The race and free drive stand above the
// level rules (they use GameManager), so their controllers derive from this and publish
// themselves here; the level controller, the checkpoints and the water call them through it and
// never include them. Every hook does nothing unless the mode fills it in.
#include "engine/scene/Component.h"
#include "engine/scene/Published.h"
#include "engine/scene/Ref.h"

namespace game {

class CheckPoint;

class LevelMode : public eng::Component {
public:
    // The scene's mode controller, published when it is created; none in a stunt level.
    static inline eng::Ref<LevelMode> Active;

    // Free drive spawns its own car when the level controller is created: the index of the car
    // it put in PlayerCars (`chosen` when it spawns none).
    virtual int SpawnCar(int chosen) { return chosen; }
    // A race takes the level and the player's car for its set-up, once both are made.
    virtual void SetUpLevel(int level, eng::GameObject* levelObject, eng::GameObject* playerCar) {}
    // The player's car is being put back after a loss.
    virtual void OnPlayerRespawn(eng::GameObject& playerCar) {}
    // The player's car passed `checkpoint` (after the checkpoint's own rules).
    virtual void OnPlayerCheckpoint(CheckPoint& checkpoint, eng::GameObject& playerCar) {}
    // A computer car passed `checkpoint` / fell into the water.
    virtual void OnAiCheckpoint(CheckPoint& checkpoint, eng::GameObject& aiCar) {}
    virtual void OnAiInWater(eng::GameObject& aiCar) {}

protected:
    void Publish() {
        if (!Active) Active = this;
    }
    void Unpublish() { eng::Unpublish(Active, this); }
};

}  // namespace game
