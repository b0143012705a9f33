/*
 * Pairs each enable with a disable around one spawned copy; a set intentiated tells OnDisable that
 * there is something to undo.
 */
#include "game/props/disableAfterDelay.h"

#include "engine/scene/FieldCodec.h"

namespace game {

void disableAfterDelay::OnEnable() {
    if (!_Instantiate || !objectTemplate) return;
    const eng::Transform& t = objectTemplate->transform();
    intentiated = eng::Instantiate(*objectTemplate, t.Position(), t.Rotation());
    // Switched on explicitly, so a template kept hidden still gives an active copy.
    if (intentiated) intentiated->SetActive(true);
    StartSequence(_enable());
}

eng::Sequence disableAfterDelay::_enable() {
    co_await eng::WaitRealtime(DelayTime);
    if (TargetOject) TargetOject->SetActive(true);
}

void disableAfterDelay::OnDisable() {
    if (!intentiated) return;
    // Only the position is restored; rotation stays as it was.
    if (TargetOject && carStartPos) TargetOject->transform().SetPosition(carStartPos->transform().Position());
    eng::Destroy(intentiated.Get());
    // Cleared so that another disable without a new copy does nothing.
    intentiated.Reset();
}

void disableAfterDelay::Describe(eng::ClassInfo<disableAfterDelay>& c) {
    c.Field("_Instantiate", &disableAfterDelay::_Instantiate)
        .Field("intentiated", &disableAfterDelay::intentiated)
        .Field("DelayTime", &disableAfterDelay::DelayTime);
}

}  // namespace game
