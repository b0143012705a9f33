#pragma once
// On a computer car: while the player's car is inside the car's trigger volume, the car is drawn
// see-through (so the player sees past a car it is overtaking); it gets its own materials back
// when the player leaves. Entry i of each material list belongs to renderer i.
#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace eng {
class Material;
class MeshRenderer;
}  // namespace eng

namespace game {

class AICar_Transparent : public eng::Component {
public:
    std::vector<eng::Ref<eng::MeshRenderer>> meshRenderer;
    std::vector<std::shared_ptr<eng::Material>> mainMaterial;
    std::vector<std::shared_ptr<eng::Material>> transparentMat;

    // Fills the three lists from the renderers under `root`: each renderer's first material and
    // a see-through copy of it.
    void CollectRenderers(eng::GameObject& root, float opacity);

    void OnTriggerEnter(eng::Collider& other) override;
    void OnTriggerExit(eng::Collider& other) override;

private:
    void Apply(const std::vector<std::shared_ptr<eng::Material>>& materials);
};

}  // namespace game
