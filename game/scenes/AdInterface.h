#pragma once
// The ad-related interface a scene with a top banner carries: the background strip behind the
// smart banner (Adsbghandler) and the camera adjuster that keeps the banner off the game view
// (CheckIfBannerAvailable) for the given camera objects.
#include <vector>

namespace eng {
class GameObject;
class Scene;
}  // namespace eng

namespace game {

void BuildAdInterface(eng::Scene& scene, const std::vector<eng::GameObject*>& cameras);

}  // namespace game
