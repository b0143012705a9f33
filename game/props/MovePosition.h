#pragma once
// An object that appears and slides into place when the player arrives: `targetObject` is hidden
// when this first runs; once the player's car enters the trigger volume it is shown and moves its
// local position toward `targetPosition` at `speed` units per second, for good.
#include "engine/scene/Component.h"

namespace game {

class MovePosition : public eng::Component {
public:
    eng::Ref<eng::GameObject> targetObject;
    eng::Vec3 targetPosition{0};
    float speed = 50;
    bool isTrigger = false;

    void OnStart() override;
    void OnUpdate() override;
    void OnTriggerEnter(eng::Collider& other) override;

    static void Describe(eng::ClassInfo<MovePosition>& c);
};

}  // namespace game
