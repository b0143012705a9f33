/*
 * Runs a small cycle held in _isTrigger: a player touch sets it and starts the delayed fall, and
 * water clears it and stops the body. While it is set, further player touches start no second
 * fall, and water is ignored until a player touch has set it.
 */
#include "game/props/patch_down.h"

#include "engine/scene/FieldCodec.h"
#include "engine/systems/physics/Collider.h"
#include "engine/systems/physics/Rigidbody.h"
#include "game/props/PropTargets.h"

namespace game {

namespace {
// How long the patch holds after the first touch: long enough to feel it give way.
constexpr float kGiveWay = 0.2f;
}  // namespace

void patch_down::OnStart() { _rigid = GetComponent<eng::Rigidbody>(); }

void patch_down::OnTriggerEnter(eng::Collider& other) {
    if (PropTargets::Tagged(other, "Player") && !_isTrigger) {
        _isTrigger = true;
        StartSequence(_down());
    } else if (PropTargets::Tagged(other, "water") && _isTrigger) {
        _isTrigger = false;
        if (_rigid) _rigid->SetKinematic(true);
        transform().SetEulerAngles({0, -90, 0});
    }
}

eng::Sequence patch_down::_down() {
    co_await eng::Wait(kGiveWay);
    if (_rigid) {
        _rigid->SetKinematic(false);
        _rigid->SetUseGravity(true);
        // Woken after the switch to dynamic, since a sleeping body would stay hanging in place.
        _rigid->WakeUp();
    }
}

void patch_down::Describe(eng::ClassInfo<patch_down>& c) {
    c.Field("_isTrigger", &patch_down::_isTrigger);
}

}  // namespace game
