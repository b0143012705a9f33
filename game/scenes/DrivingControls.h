#pragma once
// The on-screen driving controls as a level HUD uses them: a screen canvas "DrivingHud" holding
// "mobileButtons" (vk::MobileControls): gas, brake and handbrake at the bottom right in both
// layouts; the touch-button layout adds steer left and right at the bottom left and a nitro
// button, the steering-wheel layout a draggable "SteeringWheel" with its own nitro "steeringNOS".
namespace eng {
class Scene;
class Transform;
}
namespace vk {
class MobileControls;
}

namespace game {

// Under `parent` when given (a HUD panel), else on a canvas of its own.
vk::MobileControls* CreateDrivingHud(eng::Scene& scene, eng::Transform* parent = nullptr);

}  // namespace game
