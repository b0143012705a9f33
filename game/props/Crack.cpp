/*
 * Runs a fade whose progress lives in the mark's material: each physics step reads the colour
 * back, lowers its alpha and writes it again. isTrigger stays set for the length of the fade and
 * keeps a second sequence from starting.
 */
#include "game/props/Crack.h"

#include "engine/runtime/Time.h"
#include "engine/scene/FieldCodec.h"
#include "engine/systems/physics/Collider.h"
#include "engine/systems/render/MeshRenderer.h"
#include "game/props/PropTargets.h"

// Each mark fades on its own: it takes its own copy of the shared material once.

namespace game {

void Crack::OnCreate() {
    if (_sprite) _sprite->MaterialInstance(0);
}

eng::Color Crack::SpriteColor() const {
    const eng::Material* m = _sprite ? _sprite->GetMaterial(0) : nullptr;
    // Without a material the fade runs on clr itself, so its loop can still reach 0.
    return m ? m->color : clr;
}

void Crack::SetSpriteColor(const eng::Color& c) {
    if (eng::Material* m = _sprite ? _sprite->GetMaterial(0) : nullptr) m->color = c;
}

void Crack::OnTriggerEnter(eng::Collider& other) {
    if (!PropTargets::Tagged(other, "fire") || isTrigger) return;
    isTrigger = true;
    clr = {1, 1, 1, 1};
    SetSpriteColor(clr);
    StartSequence(setAlpha0());
}

eng::Sequence Crack::setAlpha0() {
    // The exact test works because MoveTowards stops on its target. At Speed 0.5 and a 0.02 s
    // step, alpha drops 0.01 a step and is gone in about 2 s.
    while (clr.a != 0) {
        clr = SpriteColor();
        const float a = eng::math::MoveTowards(clr.a, 0, eng::Time::FixedDeltaTime() * Speed);
        clr = {1, 1, 1, a};
        SetSpriteColor(clr);
        co_await eng::NextPhysicsStep();
    }
    isTrigger = false;
}

void Crack::Describe(eng::ClassInfo<Crack>& c) {
    c.Field("clr", &Crack::clr).Field("Speed", &Crack::Speed).Field("isTrigger", &Crack::isTrigger);
    c.Property("alpha", [](const Crack& k) { return k.SpriteColor().a; });
}

}  // namespace game
