#pragma once
// The demo scene: a sunny platform over the sea with boxes, a ramp, a glowing gate, a camera
// and a panel whose button ("DemoButton") changes its text ("DemoText") to "Clicked".
namespace eng {
class Scene;
}

namespace game {

void BuildDemoScene(eng::Scene& scene);
// The same with `extraBoxes` more boxes in a grid (the renderer's benchmark).
void BuildDemoSceneWithBoxes(eng::Scene& scene, int extraBoxes);

}  // namespace game
