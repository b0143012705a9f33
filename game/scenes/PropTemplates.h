#pragma once
// The templates of the level props (hazards, moving platforms, stunt effects, the day-night cycle
// and mesh groups), by the name a level file places them with. The course-template registry
// serves them next to the road pieces; docs/level-format.md lists each with its fields.
#include <functional>
#include <map>
#include <string>

namespace eng { class GameObject; }

namespace game {

using TemplateMaker = std::function<eng::GameObject*()>;
const std::map<std::string, TemplateMaker>& PropTemplateMakers();

// Timed hazards (HazardTemplates.cpp).
eng::GameObject* MakeCannon();
eng::GameObject* MakeBlastBody();
eng::GameObject* MakeStartLight();
// Moving platforms and rotators (PlatformTemplates.cpp).
eng::GameObject* MakePendulum();
eng::GameObject* MakeSlidingPlatform();
eng::GameObject* MakeSwingingBarrier();
eng::GameObject* MakeSpinningHammer();
eng::GameObject* MakeTurntable();
eng::GameObject* MakeSpinningBlock();
eng::GameObject* MakeBobbingPlatform();
eng::GameObject* MakeOrbitingBall();
eng::GameObject* MakeSlideInBridge();
eng::GameObject* MakeCollapsingPatch();
eng::GameObject* MakeRotationZone();
// Scripted stunt effects, the day-night cycle and mesh groups (EffectTemplates.cpp).
eng::GameObject* MakeStartPose();
eng::GameObject* MakeCarLift();
eng::GameObject* MakeCarrierStartLight();
eng::GameObject* MakeCrackMark();
eng::GameObject* MakeHiddenArrows();
eng::GameObject* MakeGhostArch();
eng::GameObject* MakeDustZone();
eng::GameObject* MakeDelayedSign();
eng::GameObject* MakeSparkles();
eng::GameObject* MakeSmokePuff();
eng::GameObject* MakeFacingSign();
eng::GameObject* MakeDayNight();
eng::GameObject* MakeCrateHeap();

}  // namespace game
