#pragma once
// Free drive's goals on its HUD: the distance counter under the top bar, the bests beneath it,
// and the "NEW BEST" flash in the middle of the screen.
namespace eng {
class Transform;
}

namespace game {

class FreeDriveGoals;

FreeDriveGoals* BuildFreeDriveGoals(eng::Transform& hud);

}  // namespace game
