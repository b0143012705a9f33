/*
 * Records the local position of each child from 1 up at start, and puts those children back when a
 * Player collider enters the trigger. Rotation is not recorded: each plank gets the same fixed
 * world angles.
 */
#include "game/stunt/Reset_Bridge.h"

#include "engine/scene/FieldCodec.h"
#include "engine/systems/physics/Collider.h"
#include "engine/systems/physics/Rigidbody.h"

namespace game {

void Reset_Bridge::OnStart() {
    child = transform().ChildCount();
    // Slot 0 stays empty so that list indices match child indices.
    _bridgePatches.assign(child, {});
    _bridgePatchPos.assign(child, eng::Vec3(0));
    _bridgePatchRigid.assign(child, {});
    for (int i = 1; i < child; ++i) {
        eng::Transform* t = transform().GetChild(i);
        _bridgePatches[i] = &t->gameObject();
        _bridgePatchPos[i] = t->LocalPosition();
        _bridgePatchRigid[i] = t->gameObject().GetComponent<eng::Rigidbody>();
    }
}

void Reset_Bridge::OnTriggerEnter(eng::Collider& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    for (int i = 1; i < child; ++i) {
        // Made kinematic before the move, so that physics no longer drives the plank.
        if (_bridgePatchRigid[i]) _bridgePatchRigid[i]->SetKinematic(true);
        if (_bridgePatches[i]) {
            eng::Transform& t = _bridgePatches[i]->transform();
            t.SetLocalPosition(_bridgePatchPos[i]);
            t.SetEulerAngles(eng::Vec3(0, -90, 0));
        }
    }
}

void Reset_Bridge::Describe(eng::ClassInfo<Reset_Bridge>& c) { c.Field("child", &Reset_Bridge::child); }

}  // namespace game
