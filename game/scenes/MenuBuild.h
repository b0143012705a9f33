#pragma once
// The builders of the menus' scenes: the splash, the loading screen that leads to "MainMenu",
// and "MainMenu" itself (its 3D backdrop, its panels, the mode and level lists, the menu garage).
// Each helper wires what it makes into the menu controller.
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace eng {
class GameObject;
class Material;
class Mesh;
class Scene;
class Transform;
}

namespace game {

class menu_manager;

// The garage's car prices in coins, by vehicle index: car 0 is free, then a ladder that the
// careers' rewards pay for (a stunt level pays several hundred coins).
const std::vector<int>& MenuVehiclePrices();

// A drawn piece of the menu's 3D set under `parent` (the scene's root when null).
eng::GameObject* MenuPiece(eng::Scene& scene, eng::Transform* parent, const std::string& name,
                           std::shared_ptr<eng::Mesh> mesh, std::shared_ptr<eng::Material> mat, const eng::Vec3& pos,
                           const eng::Vec3& euler = eng::Vec3(0));

// The showroom copy of roster car `index` (game/scenes/ShowroomCar.h) with its shadow, its tyres
// on the parent's plane at height `surface`.
eng::GameObject* DisplayCar(eng::Scene& scene, int index, eng::Transform* parent, float surface = 0);

void BuildSplashScene(eng::Scene& scene);
void BuildLoadingScene(eng::Scene& scene);
void BuildMainMenuScene(eng::Scene& scene);

// Pieces of "MainMenu".
void BuildMenuBackdrop(eng::Scene& scene, menu_manager& mm);
void BuildMenuPanels(eng::Transform& canvas, menu_manager& mm);
void BuildModeSelection(eng::Transform& canvas, menu_manager& mm);
void BuildLevelSelection(eng::Transform& canvas, menu_manager& mm);
// Settings, rating, thank-you and "more"; and the garage's not-enough-coins offer.
void BuildMenuSettings(eng::Transform& canvas, menu_manager& mm);
void BuildCoinOffer(eng::Transform& canvas, menu_manager& mm);
// The profile editor (the welcome panel) and the profile card of the main menu.
void BuildProfile(eng::Transform& canvas, menu_manager& mm);
void BuildMenuGarage(eng::Scene& scene, eng::Transform& canvas, menu_manager& mm);

}  // namespace game
