#pragma once
// On every computer car: where it goes back on the track after falling off. Checkpoints write the
// pose and the car's waypoint number as the car passes them; the water puts the car back there,
// holds it still for a second, and lets it drive on.
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace game {

class TrackAIPositions : public eng::Component {
public:
    // How far below a recorded pose the car is put back: checkpoints stand this high over the
    // road (the same drop puts the player's car back on the road).
    static constexpr float kDropBelowPose = 5.0f;
    static constexpr float kHoldSeconds = 1.0f;
    // A computer car that is stuck (slower than kStuckKmh) or faces away from its route (more than
    // kWrongWayDegrees off) this long is put back the same way, so no car is lost for the race.
    static constexpr float kStuckSeconds = 5.0f;
    static constexpr float kStuckKmh = 3.0f;
    static constexpr float kWrongWayDegrees = 120.0f;

    eng::Vec3 TempPlayerPosition{0};
    eng::Vec3 TempPlayerRotation{0};  // Euler angles, degrees
    int waypointIndex = 0;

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
