#pragma once
// The kept run's car on the course: a see-through copy of the player's car made of its meshes
// only. It has no collider, no body, no sound and no script of the car, so it cannot touch a
// trigger, a coin or another car, and the rules never see it; it is only drawn where the run was.
#include "engine/scene/Component.h"
#include "game/ghost/GhostFile.h"

namespace eng {
class GameObject;
class Scene;
}  // namespace eng

namespace game {

class GhostCar : public eng::Component {
public:
    static constexpr float kOpacity = 0.4f;

    // A "GhostCar" object in `scene` that looks like `car` (its active meshes, see-through).
    static GhostCar* Build(eng::Scene& scene, const eng::GameObject& car);
    void Show(const GhostSample& pose);

};

}  // namespace game
