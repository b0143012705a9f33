/*
 * Fires a single ball over and over. Fire waits, has ResetFire bring the ball back and _init shoot
 * it, then starts itself again. _temp holds the coming wait, first _startDelay and then _FireTime.
 */
#include "game/props/CannonFire.h"

#include "engine/scene/FieldCodec.h"
#include "engine/systems/anim/Animator.h"
#include "engine/systems/physics/Collider.h"
#include "engine/systems/physics/Rigidbody.h"
#include "engine/systems/render/MeshRenderer.h"

namespace game {

void CannonFire::OnStart() {
    _animator = GetComponent<eng::Animator>();
    // Stays null without a ball or a body; _init then only plays the animation.
    if (_FireBall) rigid = _FireBall->GetComponent<eng::Rigidbody>();
    _temp = _startDelay;
    StartSequence(Fire());
}

// One cycle: wait, reload, shoot, then the next cycle with the firing interval.
eng::Sequence CannonFire::Fire() {
    co_await eng::Wait(_temp);
    ResetFire();
    _init();
    // With a start delay of 2 and a _FireTime of 5, shots come at about 2, 7 and 12 s.
    _temp = _FireTime;
    StartSequence(Fire());
}

void CannonFire::ResetFire() {
    if (!_FireBall) return;
    // Takes the ball out of the simulation while it is moved back.
    if (rigid) rigid->SetKinematic(true);
    if (auto* col = _FireBall->GetComponent<eng::Collider>()) col->SetEnabled(true);
    if (auto* r = _FireBall->GetComponent<eng::MeshRenderer>()) r->SetEnabled(true);
    // Without a muzzle the ball flies again from wherever its last flight ended.
    if (_terminal)
        _FireBall->transform().SetPositionAndRotation(_terminal->transform().Position(), _terminal->transform().Rotation());
}

void CannonFire::_init() {
    if (_animator) {
        _animator->SetEnabled(true);
        _animator->Play(0);
    }
    if (!rigid) return;
    // Must come before the impulse, since forces do not move a kinematic body. The velocities are
    // zeroed so the last flight adds nothing to this shot.
    rigid->SetKinematic(false);
    rigid->SetVelocity(eng::Vec3(0));
    rigid->SetAngularVelocity(eng::Vec3(0));
    // The push is along the ball's own x axis, so the rotation copied from _terminal aims the
    // shot.
    rigid->AddRelativeForce(eng::Vec3(_force, 0, 0), eng::ForceMode::Impulse);
    rigid->SetUseGravity(true);
}

void CannonFire::Describe(eng::ClassInfo<CannonFire>& c) {
    c.Field("_FireBall", &CannonFire::_FireBall)
        .Field("_terminal", &CannonFire::_terminal)
        .Field("_force", &CannonFire::_force)
        .Field("_FireTime", &CannonFire::_FireTime)
        .Field("_startDelay", &CannonFire::_startDelay)
        .Field("_temp", &CannonFire::_temp);
}

}  // namespace game
