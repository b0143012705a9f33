/*
 * Swaps a renderer's material as the player's car comes and goes, keeping no state of its own: the
 * reported property is read back from the renderer.
 */
#include "game/props/turn_transparent.h"

#include "engine/scene/FieldCodec.h"
#include "engine/systems/render/MeshRenderer.h"
#include "game/props/PropTargets.h"

namespace game {

void turn_transparent::OnTriggerEnter(eng::Collider& other) {
    if (PropTargets::Tagged(other, "Player") && _renderer) _renderer->SetMaterial(_transparentMat);
}

void turn_transparent::OnTriggerExit(eng::Collider& other) {
    if (PropTargets::Tagged(other, "Player") && _renderer) _renderer->SetMaterial(_mainMaterial);
}

void turn_transparent::Describe(eng::ClassInfo<turn_transparent>& c) {
    c.Property("transparent", [](const turn_transparent& t) {
        // The last test keeps a null material from matching an unset _transparentMat and reporting
        // true.
        return t._renderer && t._renderer->GetMaterial(0) == t._transparentMat.get() && t._transparentMat;
    });
}

}  // namespace game
