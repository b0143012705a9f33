/*
 * Prepares a see-through copy of each material in advance, so the trigger events only swap one
 * list for the other through Apply. CollectRenderers has to run first; until then the lists are
 * empty and the events change nothing.
 */
#include "game/race/AICar_Transparent.h"

#include "engine/systems/physics/Collider.h"
#include "engine/systems/render/Material.h"
#include "engine/systems/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace game {

void AICar_Transparent::CollectRenderers(eng::GameObject& root, float opacity) {
    meshRenderer.clear();
    mainMaterial.clear();
    transparentMat.clear();
    for (eng::MeshRenderer* r : root.GetComponentsInChildren<eng::MeshRenderer>(true)) {
        // Skipped before anything is added, which keeps the three lists aligned.
        if (r->Materials().empty() || !r->Materials()[0]) continue;
        const std::shared_ptr<eng::Material>& main = r->Materials()[0];
        // Copied because a material can be shared: fading the original would fade its other users
        // too.
        auto see = std::make_shared<eng::Material>(*main);
        // Scales the existing alpha: 0.8 with an opacity of 0.5 gives 0.4.
        see->color.a *= opacity;
        see->blend = eng::BlendMode::Transparent;
        meshRenderer.emplace_back(r);
        mainMaterial.push_back(main);
        transparentMat.push_back(see);
    }
}

void AICar_Transparent::Apply(const std::vector<std::shared_ptr<eng::Material>>& materials) {
    for (size_t i = 0; i < meshRenderer.size() && i < materials.size(); ++i)
        if (meshRenderer[i] && materials[i]) meshRenderer[i]->SetMaterial(materials[i], 0);
}

void AICar_Transparent::OnTriggerEnter(eng::Collider& other) {
    if (other.gameObject().CompareTag("Player")) Apply(transparentMat);
}

void AICar_Transparent::OnTriggerExit(eng::Collider& other) {
    if (other.gameObject().CompareTag("Player")) Apply(mainMaterial);
}

}  // namespace game
