#pragma once
// Adds the level intro to a gameplay scene in one call: the intro controller (start_Ani) with
// its six intros built from the course (game/scenes/IntroFlights.h), each with its
// changeCamAngleDis, free flight camera and chase camera, plus the skip button, the position a
// skip puts the car at, and the fade of the hand-over. Call it after the level controller and
// the player's chase camera exist; it wires itself into the controller's `start_Ani`.
#include "game/scenes/IntroFlights.h"

namespace eng {
class Scene;
}
namespace vk {
class ChaseCamera;
}

namespace game {

class GameManager;
class start_Ani;
struct LevelFile;

// A stunt level's course in world coordinates, from its level file.
IntroCourse CourseOf(const LevelFile& lf);

start_Ani* BuildLevelIntro(eng::Scene& scene, GameManager& gm, vk::ChaseCamera* playerCamera,
                           const IntroCourse& course);

}  // namespace game
