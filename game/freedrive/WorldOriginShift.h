#pragma once
// Keeps the car near the world origin on an endless drive. Single-precision positions step by
// about a millimetre 8 km from the origin and by 8 mm at 100 km (contacts and the camera jitter),
// so whenever the coming physics step would take the car more than `maxDistance` metres out along
// the ground, the whole world moves back by the car's ground position: every object of the scene
// but the interface and the objects in `stayInPlace`, and the generator's later placements
// (UpdateSpawnOrigin). It runs as a physics-step hook, so the move lands between two physics
// steps and the next step sees the car, the road under it and the camera already moved together.
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

class LevelLayoutGenerator;

class WorldOriginShift : public eng::Component {
public:
    float maxDistance = 2000;
    eng::Ref<LevelLayoutGenerator> generator;
    // Objects that keep their place (the water, which covers every place the car can reach).
    std::vector<eng::Ref<eng::GameObject>> stayInPlace;

    void OnPhysicsStep() override { Check(); }
    // Also after the frame's delayed calls: a respawn far out is brought back before anything
    // is drawn or the next step runs.
    void OnLateUpdate() override { Check(); }
    // Moves the world by `delta` now.
    void ShiftWorld(const eng::Vec3& delta);

    int Shifts() const { return shifts_; }
    // The sum of every shift, in double precision: a world position before all shifts is the
    // position now minus this.
    const glm::dvec3& TotalShift() const { return total_; }

    static void Describe(eng::ClassInfo<WorldOriginShift>& c);

private:
    void Check();
    int shifts_ = 0;
    glm::dvec3 total_{0};
    bool saidNotFinite_ = false;
};

}  // namespace game
