#pragma once
// UiSceneSystem: made by the first canvas of a scene; once per frame (after late update) it lets
// the event system turn pointer changes into widget presses, drags and clicks.
#include "engine/scene/SceneSystem.h"

namespace eng {

class UiSceneSystem : public SceneSystem {
public:
    void OnAnimate(float dt) override;
};

}  // namespace eng
