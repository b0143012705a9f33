/*
 * Dresses the car once, at its start, by finding its Body, Rims and Smoke children by name and
 * applying the choices kept in the run state; a missing child or an unset choice leaves that part
 * as it was.
 */
#include "game/vehicle/GarageLook.h"

#include "engine/scene/FieldCodec.h"
#include "engine/scene/GameObject.h"
#include "engine/systems/render/Material.h"
#include "engine/systems/render/MeshRenderer.h"
#include "engine/systems/render/ParticleSystem.h"
#include "game/state/RunState.h"
#include "game/vehicle/CarLooks.h"

namespace game {

void GarageLook::OnStart() {
    eng::Transform& t = transform();
    if (eng::Transform* body = t.Find("Body"))
        if (auto* mr = body->gameObject().GetComponent<eng::MeshRenderer>(); mr && mr->GetMaterial(0)) {
            // This car's own paint: the template and the other cars keep theirs.
            auto paint = mr->GetMaterial(0)->Clone();
            const auto& skins = BodyTextures(car);
            const int skin = CurrentRun().customizingGarage._currentTex;
            // An index outside the list keeps the texture the clone brought along.
            if (skin >= 0 && skin < int(skins.size())) paint->texture = skins[size_t(skin)];
            if (CurrentRun().customizingGarage.wornPaint) paint->color = *CurrentRun().customizingGarage.wornPaint;
            mr->SetMaterial(paint);
        }
    if (eng::Transform* rims = t.Find("Rims")) {
        const int set = CurrentRun().customizingGarage._currentRim;
        // The range is checked before the loop, since an index that matches no child would switch
        // every rim set off.
        if (set >= 0 && set < rims->ChildCount())
            for (int i = 0; i < rims->ChildCount(); ++i) rims->GetChild(i)->gameObject().SetActive(i == set);
    }
    // The colour goes to particle systems on the children of Smoke, not to one on Smoke itself.
    if (eng::Transform* smoke = t.Find("Smoke"); smoke && CurrentRun().customizingGarage.wornSmoke)
        for (eng::Transform* c : smoke->Children())
            if (auto* ps = c->gameObject().GetComponent<eng::ParticleSystem>())
                ps->startColor = *CurrentRun().customizingGarage.wornSmoke;
}

void GarageLook::Describe(eng::ClassInfo<GarageLook>& c) { c.Field("car", &GarageLook::car); }

}  // namespace game
