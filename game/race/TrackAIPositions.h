#pragma once
// On every computer car: where it goes back on the track after falling off. Checkpoints write the
// pose and the car's waypoint number as the car passes them; the water puts the car back there,
// holds it still for a second, and lets it drive on.
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace game {

class TrackAIPositions : public eng::Component {
public:
    // How far below a recorded pose the car is put back, in world units: a race's checkpoints
    // stand 5 level units over the road, and the race level is laid out at 1.2 times its size.
    static constexpr float kDropBelowPose = 6.0f;
    static constexpr float kHoldSeconds = 1.0f;
    // A computer car that is stuck (slower than kStuckKmh) or faces away from its route (more than
    // kWrongWayDegrees off) this long is put back the same way, so no car is lost for the race and
    // the field stays together (a car tangled with another against a rail loses seconds, not the
    // race).
    static constexpr float kStuckSeconds = 3.0f;
    static constexpr float kStuckKmh = 3.0f;
    static constexpr float kWrongWayDegrees = 120.0f;

    eng::Vec3 TempPlayerPosition{0};
    eng::Vec3 TempPlayerRotation{0};  // Euler angles, degrees
    int waypointIndex = 0;
    // Set when the car has crossed the finish: it is done racing, and the watch for a stuck car
    // no longer puts it back on the track (it would drive the route and cross again).
    bool finished = false;

    // Records a checkpoint the car has passed.
    void Record(const eng::Vec3& position, const eng::Vec3& euler, int waypoint);
    // The car `other` (this car's root) touched the water: back to the recorded pose, frozen.
    void UpdateAIPosition(eng::GameObject* other);
    void UnFreezeConstraints();

    void OnStart() override;
    void OnUpdate() override;

    static void Describe(eng::ClassInfo<TrackAIPositions>& c);

private:
    bool OffTrack() const;
    float stuckFor_ = 0;
};

}  // namespace game
