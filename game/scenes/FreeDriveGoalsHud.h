#pragma once
// Free drive's goals on its HUD: the distance counter under the top bar, the bests beneath it,
// and the "NEW BEST" flash in the middle of the screen; the callout of the map's showpieces.
namespace eng {
class Transform;
}

namespace game {

class FreeDriveGoals;
class LandmarkCallout;

FreeDriveGoals* BuildFreeDriveGoals(eng::Transform& hud);
// The callout of the map's showpieces, just below the "NEW BEST" flash; its landmarks are the
// caller's to fill.
LandmarkCallout* BuildLandmarkCallout(eng::Transform& hud);

}  // namespace game
