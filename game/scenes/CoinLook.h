#pragma once
// The course's coins as gold pieces: a lit, shiny body with a raised rim and a stamped face, and
// a glint that catches on the rim now and then.
#include <memory>

namespace eng {
class GameObject;
class Material;
class Scene;
}

namespace game {

std::shared_ptr<eng::Material> CoinGold();
// Adds the rim, the face and the glint under `coin` (the spinning coin model, its axis local y).
void DressCoin(eng::Scene& scene, eng::GameObject& coin);

}  // namespace game
