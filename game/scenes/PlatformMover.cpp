/*
 * Sets the object's place afresh at each physics step from its start position and the summed time,
 * so position errors don't build up.
 */
#include "game/scenes/PlatformMover.h"

#include <cmath>

#include "engine/runtime/Time.h"
#include "engine/scene/FieldCodec.h"
#include "engine/systems/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"

namespace game {

void PlatformMover::OnPhysicsStep() {
    time_ += eng::Time::DeltaTime();
    // Periods below 0.1 count as 0.1, so zero can't divide; with period 6, s peaks at 1 after 1.5
    // s.
    const float s = std::sin(float(time_) * 2 * eng::math::kPi / std::max(0.1f, period));
    const eng::Vec3 p = origin_ + axis * (amplitude * s);
    if (auto* body = GetComponent<eng::Rigidbody>()) body->MovePosition(p);
    else transform().SetPosition(p);
}

void PlatformMover::Describe(eng::ClassInfo<PlatformMover>& c) {
    c.Field("amplitude", &PlatformMover::amplitude);
    c.Field("period", &PlatformMover::period);
}

}  // namespace game
