#pragma once
// A part that turns see-through while the player's car is near: a collider tagged "Player"
// entering the trigger volume gives `_renderer` the material `_transparentMat`; one leaving gives
// it `_mainMaterial` back.
#include <memory>

#include "engine/scene/Component.h"

namespace eng {
class Material;
class MeshRenderer;
}  // namespace eng

namespace game {

class turn_transparent : public eng::Component {
public:
    eng::Ref<eng::MeshRenderer> _renderer;
    std::shared_ptr<eng::Material> _mainMaterial, _transparentMat;

    void OnTriggerEnter(eng::Collider& other) override;
    void OnTriggerExit(eng::Collider& other) override;

    static void Describe(eng::ClassInfo<turn_transparent>& c);
};

}  // namespace game
