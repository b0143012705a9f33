#pragma once
// The kept run's car on the course: a see-through copy of the player's car made of its meshes
// only. It has no collider, no body, no sound and no script of the car, so it cannot touch a
// trigger, a coin or another car, and the rules never see it; it is only drawn where the run was.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/ghost/GhostFile.h"

namespace eng {
class GameObject;
class Scene;
}  // namespace eng

namespace game {

class GhostCar : public eng::Component {
public:
    static constexpr float kOpacity = 0.4f;
    static constexpr float kSteerLockDeg = 30;    // the wheels' turn at full steer
    static constexpr float kWheelRadius = 0.36f;  // for the wheels' spin from the run's speed

    // A "GhostCar" object in `scene` that looks like `car` (its active meshes, see-through).
    static GhostCar* Build(eng::Scene& scene, const eng::GameObject& car);
    // Puts the car at `pose`; the wheels turn with its steer and roll on `seconds` at its speed.
    void Show(const GhostSample& pose, float seconds = 0);

    // The wheels' pose objects (front left, front right, rear right, rear left), when the car
    // had them; their rest rotations.
    std::vector<eng::Ref<eng::GameObject>> wheels;
    std::vector<eng::Quat> wheelRest;
    // The exhaust's glow, shown while the run used nitro (when the car has one).
    eng::Ref<eng::GameObject> nitro;

private:
    float spinDeg_ = 0;

};

}  // namespace game
