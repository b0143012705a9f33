#include "game/freedrive/WorldOriginShift.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/runtime/Time.h"
#include "engine/scene/FieldCodec.h"
#include "engine/systems/physics/Rigidbody.h"
#include "engine/scene/Scene.h"
#include "engine/systems/ui/Canvas.h"
#include "engine/systems/ui/RectTransform.h"
#include "game/freedrive/LevelLayoutGenerator.h"
#include "game/vehicle/PlayerCar.h"

namespace game {

void WorldOriginShift::Check() {
    eng::GameObject* player = PlayerCar::Object();
    if (!player) return;
    const eng::Vec3 p = player->transform().Position();
    // Where the coming step takes the car: the world moves before the car would cross the line.
    eng::Vec3 next = p;
    if (const eng::Rigidbody* body = PlayerCar::Body()) next += body->Velocity() * eng::Time::FixedDeltaTime();
    if (next.x * next.x + next.z * next.z <= maxDistance * maxDistance) return;
    if (!std::isfinite(p.x) || !std::isfinite(p.z)) {
        // A car whose physics has broken down must not take the whole world with it.
        if (!saidNotFinite_) eng::Log::Error("WorldOriginShift: the car's position is not a number; the world stays");
        saidNotFinite_ = true;
        return;
    }
    ShiftWorld({-p.x, 0, -p.z});
}

void WorldOriginShift::ShiftWorld(const eng::Vec3& delta) {
    auto keep = [this](const eng::GameObject* o) {
        return std::any_of(stayInPlace.begin(), stayInPlace.end(),
                           [o](const eng::Ref<eng::GameObject>& r) { return r.Get() == o; });
    };
    for (eng::GameObject* root : gameObject().GetScene()->RootObjects()) {
        if (root->IsDestroyed() || keep(root)) continue;
        // The interface lives in canvas space, not in the world.
        if (root->GetComponent<eng::Canvas>() || root->GetComponent<eng::RectTransform>()) continue;
        eng::Transform& t = root->transform();
        t.SetPosition(t.Position() + delta);
    }
    if (generator) generator->UpdateSpawnOrigin(delta);
    ++shifts_;
    total_ += glm::dvec3(delta);
}

void WorldOriginShift::Describe(eng::ClassInfo<WorldOriginShift>& c) {
    c.Field("maxDistance", &WorldOriginShift::maxDistance);
    c.Property("shifts", [](const WorldOriginShift& s) { return s.Shifts(); });
}

}  // namespace game
