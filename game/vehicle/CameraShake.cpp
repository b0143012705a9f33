/*
 * Two loops share x and y: the Shake sequence draws new random targets every 0.05 seconds, and
 * OnUpdate moves the camera towards them each frame. The strength comes from the component held in
 * instance, so whatever writes ShakeAmount or calls Kick there sets the size of the next draw.
 */
#include "game/vehicle/CameraShake.h"

#include "engine/base/Random.h"
#include "engine/runtime/Time.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/GameObject.h"

namespace game {

namespace math = eng::math;

void CameraShake::OnStart() {
    instance = this;
    StartSequence(Shake());
}

eng::Sequence CameraShake::Shake() {
    _originalPos = transform().LocalPosition();
    for (;;) {
        // Clearing isShake ends this sequence for good; only OnStart launches it.
        if (!isShake) {
            transform().SetLocalPosition(_originalPos);
            co_return;
        }
        const float amount = instance ? instance->ShakeAmount + instance->landingKick : 0.0f;
        // An amount of 0.4 gives targets between -0.2 and 0.2.
        y = eng::Random::Range(-0.5f, 0.5f) * amount;
        x = eng::Random::Range(-0.5f, 0.5f) * amount;
        co_await eng::Wait(0.05f);
    }
}

void CameraShake::OnUpdate() {
    const float step = 2 * eng::Time::DeltaTime();
    landingKick = math::MoveTowards(landingKick, 0, eng::Time::DeltaTime() * 2.0f);
    // Each move starts from the resting position, not the current one, so an axis strays at most 2
    // * DeltaTime from rest.
    transform().SetLocalPosition({math::MoveTowards(_originalPos.x, x, step),
                                  math::MoveTowards(_originalPos.y, y, step), _originalPos.z});
}

void CameraShake::Describe(eng::ClassInfo<CameraShake>& c) {
    c.Field("isShake", &CameraShake::isShake);
    c.Field("ShakeAmount", &CameraShake::ShakeAmount);
    c.Field("x", &CameraShake::x);
    c.Field("y", &CameraShake::y);
}

}  // namespace game
