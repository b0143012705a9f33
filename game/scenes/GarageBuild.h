#pragma once
// The builders of the "garage" scene: the lit showroom with one garage copy of every roster car,
// the orbiting camera, and the customizing interface wired to carSelection.
namespace eng {
class Scene;
class Transform;
}  // namespace eng

namespace game {

class carSelection;

void BuildGarageScene(eng::Scene& scene);
// The interface: top bar of kinds, option bars, roster buttons, drag surface, loading panel.
void BuildGaragePanels(eng::Scene& scene, carSelection& cs);

}  // namespace game
