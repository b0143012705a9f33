#pragma once
// One car of the customizing garage: its factory colour, the shown model, the parent of its
// tyre-smoke emitters, the body renderer that takes paint and skins, and its spoiler and rim-set
// models (option index = list index).
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Ref.h"

namespace eng {
class GameObject;
class MeshRenderer;
class Texture;
}  // namespace eng

namespace game {

struct cars {
    std::string Name;
    eng::Color DefaultColor = eng::Color::White();
    eng::Ref<eng::GameObject> car;
    eng::Ref<eng::GameObject> Smoke;
    eng::Ref<eng::MeshRenderer> meshRenderer;
    std::vector<eng::Ref<eng::GameObject>> spoilers;
    std::vector<eng::Ref<eng::GameObject>> rims;
};

// The body skins of one car (option index = list index; 0 is the plain body).
struct CarTextures {
    std::string Name;
    std::vector<std::shared_ptr<eng::Texture>> _textures;
};

// The skins of every car, in vehicle-index order.
struct Textures {
    std::vector<CarTextures> _cars;
};

}  // namespace game
