#pragma once
// A part shown while a wheel of the player's car is inside the trigger volume: a wheel entering
// shows `_renderer`, a wheel leaving hides it (the first to leave, whatever others are still in).
// The car's wheels are rays, not colliders, so besides colliders tagged "PlayerWheel" the zone
// watches the car's "PlayerWheel" objects against its trigger box every physics step.
#include <vector>

#include "engine/scene/Component.h"

namespace eng {
class BoxCollider;
class MeshRenderer;
}  // namespace eng

namespace game {

class meshDisabler : public eng::Component {
public:
    eng::Ref<eng::MeshRenderer> _renderer;

    void OnStart() override;
    void OnPhysicsStep() override;
    void OnTriggerEnter(eng::Collider& other) override;
    void OnTriggerExit(eng::Collider& other) override;

    static void Describe(eng::ClassInfo<meshDisabler>& c);

private:
    void WheelEntered();
    void WheelLeft();
    void FindWheels();
    eng::Ref<eng::BoxCollider> zone_;
    eng::Ref<eng::GameObject> car_;                  // the car whose wheels are watched
    std::vector<eng::Ref<eng::GameObject>> wheels_;  // its "PlayerWheel" objects
    std::vector<bool> inside_;                       // per watched wheel
};

}  // namespace game
